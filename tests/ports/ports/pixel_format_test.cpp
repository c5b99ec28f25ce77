#include "ports/ports/pixel_format.h"

#include <gtest/gtest.h>

#include "ports/ports/color.h"

namespace calvora {
namespace {

TEST(PixelFormat, BitsPerPixelFollowTheSizeBitsInOrder) {
  struct Case {
    std::uint32_t format;
    int bits;
  } cases[] = {{0, 1},        {kFormatBgr24, 24}, {kFormatXrgb32, 32}, {kFormat8, 8},
               {kFormat16, 16}, {0x300, 32},      {0x900, 8},          {kFormatScreen, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(FormatBitsPerPixel(c.format), c.bits) << c.format;
    EXPECT_EQ(FormatBytesPerPixel(c.format), (c.bits + 7) / 8) << c.format;
  }
}

TEST(PixelFormat, SameFormatComparesTheLowThirteenBits) {
  EXPECT_TRUE(SameFormat(0x8000, 0));
  EXPECT_TRUE(SameFormat(kFormatXrgb32 | 0x2000, kFormatXrgb32));
  EXPECT_FALSE(SameFormat(kFormatXrgb32, kFormatBgr24));
}

TEST(PixelFormat, Format912UnpacksAndPacksWordsOf0x00RRGGBB) {
  Rgba c = occUnpackPixel(0x00112233, kFormatXrgb32);
  EXPECT_EQ(c, (Rgba{0x11, 0x22, 0x33, 0xFF}));
  EXPECT_EQ(occPackPixel(Rgba{0x11, 0x22, 0x33, 0x44}, kFormatXrgb32), 0x00112233u);
  // With alpha (1819: R, G, B, A at bytes 0-3) the alpha byte takes part.
  EXPECT_EQ(occPackPixel(Rgba{1, 2, 3, 4}, kFormatRgba32), 0x04030201u);
  EXPECT_EQ(occUnpackPixel(0x04030201, kFormatRgba32), (Rgba{1, 2, 3, 4}));
}

TEST(PixelFormat, ChannelShiftMovesEveryIndexUpByOne) {
  // 280: red 0, green 1, blue 2 becomes 876: red 1, green 2, blue 3.
  EXPECT_EQ(ShiftChannelsUp(kFormatRgb24) | kFormat32, kFormatXrgbBytes);
  EXPECT_EQ(ShiftChannelsUp(kFormatRgb24) & 0xFF00, kFormat24);
  // Alpha moves only when the format has one.
  EXPECT_EQ(ShiftChannelsUp(0x400 | 0x1B) & 3, 0u);
  EXPECT_EQ(ShiftChannelsUp(0x400 | 0x1B) & 0xFF, static_cast<std::uint32_t>(0x6C));
}

TEST(PixelFormat, ThreeThreeTwoPixels) {
  EXPECT_EQ(occPack332(Rgba{0xFF, 0xFF, 0xFF, 0}), 0xFF);
  EXPECT_EQ(occPack332(Rgba{0xE0, 0, 0, 0}), 0xE0);
  EXPECT_EQ(occPack332(Rgba{0, 0x1C << 3, 0, 0}), 0x1C);
  EXPECT_EQ(occExpand332(0xFF), (Rgba{255, 255, 255, 255}));
  EXPECT_EQ(occExpand332(0x25), (Rgba{36, 36, 73, 255}));
}

TEST(ColourRecord, ColorRefSetsThePaletteFlag) {
  EXPECT_EQ(ColorRef(Rgba{1, 2, 3, 0}), 0x2030201u);
}

}  // namespace
}  // namespace calvora
