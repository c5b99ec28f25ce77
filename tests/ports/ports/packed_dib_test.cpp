#include "ports/ports/packed_dib.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/surfaces/bitmap.h"
#include "ports/ports/color.h"
#include "ports/ports/dib_colors.h"
#include "ports/picture_samples.h"

namespace calvora {
namespace {

using testing::Bytes;
using testing::kBlue;
using testing::kRed;
using testing::Put32;
using testing::Same;

TEST(PackedDib, SizesByBitCount) {
  struct Case {
    int bits, width, height;
    std::size_t size;
  } cases[] = {{1, 9, 2, 40 + 2 * 2}, {4, 3, 2, 40 + 2 * 2}, {8, 5, 1, 45}, {24, 2, 2, 40 + 2 * 8},
               {32, 3, 1, 40 + 15}};
  for (const Case& c : cases) {
    Bytes d;
    Put32(d, 40);
    Put32(d, static_cast<std::uint32_t>(c.width));
    Put32(d, static_cast<std::uint32_t>(c.height));
    d.insert(d.end(), {1, 0, static_cast<std::uint8_t>(c.bits), 0});
    for (int i = 0; i < 6; ++i) Put32(d, 0);
    EXPECT_EQ(PackedDibSize(d), c.size) << c.bits;
  }
}

TEST(PackedDib, BitmapsBecomeBottomUpDibsAndBack) {
  platform::Bitmap b(3, 2, platform::BitmapFormat::kRgb32);
  b.fill(kBlue);
  b.setPixel(0, 0, kRed);
  Bytes dib = BitmapToPackedDib(b, 120);
  DibHeader h;
  ASSERT_TRUE(ReadDibHeader(dib, &h));
  EXPECT_EQ(dib.size(), 40u + 3 * 4 * 2);
  EXPECT_EQ(DibResolution(h), 119) << "pixels per metre are truncated";
  EXPECT_EQ(dib[40 + 3 * 4 + 2], 255) << "the top row is stored last";
  auto back = PackedDibToBitmap(dib);
  ASSERT_TRUE(back);
  EXPECT_TRUE(Same(back->pixel(0, 0), kRed));
  EXPECT_TRUE(Same(back->pixel(2, 1), kBlue));
}

TEST(DibColors, CountAndTableSizeFromTheHeader) {
  auto core = [](unsigned bits) {
    std::vector<unsigned char> h(12, 0);
    h[0] = 12;
    h[10] = static_cast<unsigned char>(bits);
    return h;
  };
  auto info = [](unsigned bits, unsigned used) {
    std::vector<unsigned char> h(40, 0);
    h[0] = 40;
    h[14] = static_cast<unsigned char>(bits);
    h[32] = static_cast<unsigned char>(used);
    h[33] = static_cast<unsigned char>(used >> 8);
    return h;
  };
  struct Case {
    std::vector<unsigned char> header;
    unsigned count, tableSize;
  };
  const Case cases[] = {{core(1), 2, 6},       {core(8), 256, 768},   {core(24), 0, 0},
                        {info(4, 0), 16, 64},  {info(8, 100), 100, 400}, {info(32, 0), 0, 0},
                        {std::vector<unsigned char>(8, 0), 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(DibColorCount(c.header.data(), c.header.size()), c.count);
    EXPECT_EQ(DibColorTableSize(c.header.data(), c.header.size()), c.tableSize);
  }
}

}  // namespace
}  // namespace calvora
