#include "platform/windows/clipboard.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace calvora::platform {
namespace {

bool Offers(const std::vector<std::string>& types, const std::string& t) {
  return std::find(types.begin(), types.end(), t) != types.end();
}

TEST(QtClipboard, PublishedEntriesAndTheImageReadBack) {
  ClipboardBackend& cb = Clipboard();
  Bitmap image(3, 2, BitmapFormat::kRgb32);
  image.fill(Rgba{0, 128, 255, 255});
  const std::string binary("a\0b\xff", 4);
  ASSERT_TRUE(cb.publish({{kMimeText, "첫째"},
                          {"application/x-qt-windows-mime;value=\"Calvora Zeziv Expression\"", binary},
                          {kMimeText, "second of a type is dropped"}},
                         &image));
  std::vector<std::string> types = cb.mimeTypes();
  EXPECT_TRUE(Offers(types, kMimeText));
  EXPECT_TRUE(Offers(types, kMimeImage));
  EXPECT_EQ(cb.data(kMimeText).value_or(""), "첫째");
  EXPECT_EQ(cb.data("application/x-qt-windows-mime;value=\"Calvora Zeziv Expression\"").value_or(""),
            binary);
  EXPECT_FALSE(cb.data("image/x-emf").has_value());
  auto back = cb.image();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width(), 3);
  EXPECT_EQ(back->pixel(2, 1), (Rgba{0, 128, 255, 255}));

  ASSERT_TRUE(cb.publish({{"image/x-emf", "EMF"}}, nullptr));
  EXPECT_FALSE(cb.data(kMimeText).has_value()) << "a publication replaces everything";
  EXPECT_FALSE(cb.image());
}

TEST(MemoryClipboard, StandsInForTheSystemClipboard) {
  MemoryClipboard memory;
  SetClipboardBackend(&memory);
  Clipboard().publish({{kMimeText, "x"}, {kMimeText, "y"}}, nullptr);
  EXPECT_EQ(memory.publishCount, 1);
  EXPECT_EQ(Clipboard().data(kMimeText).value_or(""), "x");
  EXPECT_EQ(Clipboard().mimeTypes().size(), 1u);
  SetClipboardBackend(nullptr);
  EXPECT_NE(&Clipboard(), &memory);
}

}  // namespace
}  // namespace calvora::platform
