// The dialogs' pictures come from the program's bitmap resources: read once, kept, and none
// for an id the program has no picture of.
#include "dialogs/framework/dialog_bitmap_loader.h"

#include <gtest/gtest.h>

namespace calvora {
namespace {

TEST(DialogBitmapLoader, ReadsTheProgramsPictureOnceAndHasNoneForAnUnknownId) {
  const platform::Bitmap* key = LoadDialogBitmap(25184);  // the key cap "1" of the lessons
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->width(), 26);
  EXPECT_EQ(key->height(), 27);
  EXPECT_EQ(LoadDialogBitmap(25184), key);
  EXPECT_EQ(LoadDialogBitmap(1), nullptr);
  EXPECT_EQ(LoadDialogBitmap(1), nullptr);
}

}  // namespace
}  // namespace calvora
