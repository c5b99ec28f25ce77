#include "dialogs/dialogs/small_dialogs.h"

#include <gtest/gtest.h>

#include <string>

#include "dialogs/framework/dialog_bitmap.h"
#include "dialogs/dialog_fixture.h"
#include "dialogs/framework/dialog_state.h"

namespace calvora {
namespace {

using platform::DialogHandle;

struct SmallDialogsTest : testing::DialogFixture {
  void SetUp() override {
    DialogFixture::SetUp();
    SetDialogTemplateLoader([](int id, platform::DialogTemplate& out) { return platform::LoadDialogTemplate(id, out); });
  }
};

TEST_F(SmallDialogsTest, AcknowledgementsCloseOnlyThroughOk) {
  Answer([](DialogHandle d) {
    platform::SimulateEscape(d);
    EXPECT_EQ(Dialogs().result, -1);
    platform::SimulateButton(d, 1);
  });
  EXPECT_EQ(AcknowledgementsDialog(nullptr), 1);
}

TEST_F(SmallDialogsTest, CopyAddressShowsTheAddressAndIgnoresEscape) {
  char address[kDialogTextSize] = "http://example.org/help/faq";
  std::string shown;
  Answer([&](DialogHandle d) {
    shown = platform::ItemText(d, kItemAddressField);
    platform::SimulateEscape(d);
    EXPECT_EQ(Dialogs().result, -1);
    platform::SimulateTyping(d, kItemAddressField, "http://example.org/x");
    EXPECT_EQ(Dialogs().result, -1);
    platform::SimulateButton(d, 1);
  });
  EXPECT_EQ(CopyAddressDialog(address), 1);
  EXPECT_EQ(shown, "http://example.org/help/faq");
  EXPECT_STREQ(address, "http://example.org/x");
}

TEST_F(SmallDialogsTest, RenameGivesTheNewNameOnOkAndKeepsTheOldOnCancel) {
  char name[kDialogTextSize] = "Palette";
  Answer([](DialogHandle d) {
    EXPECT_EQ(platform::ItemText(d, kItemToolbarName), "Palette");
    platform::SimulateTyping(d, kItemToolbarName, "Mine");
    platform::SimulateButton(d, 2);
  });
  EXPECT_EQ(RenameToolbarDialog(name), 0);
  EXPECT_STREQ(name, "Palette");
  Answer([](DialogHandle d) {
    platform::SimulateTyping(d, kItemToolbarName, "Mine");
    platform::SimulateButton(d, 1);
  });
  EXPECT_EQ(RenameToolbarDialog(name), 1);
  EXPECT_STREQ(name, "Mine");
}

TEST_F(SmallDialogsTest, RenameCopyIsBoundedToTheBuffer) {
  char name[4] = "ab";
  Answer([](DialogHandle d) {
    platform::SimulateTyping(d, kItemToolbarName, "abcdef");
    platform::SimulateButton(d, 1);
  });
  EXPECT_EQ(RenameToolbarDialog(name, sizeof name), 1);
  EXPECT_STREQ(name, "abc");
}

}  // namespace
}  // namespace calvora
