#include "ports/writers/colour_quantizer.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace calvora {
namespace {

using Colour = std::array<int, 3>;

// Pixels of 32 bits: a filler byte, then the three colour bytes; rows without padding.
std::vector<std::uint8_t> Pixels32(const std::vector<Colour>& colours) {
  std::vector<std::uint8_t> bytes;
  for (const Colour& c : colours)
    bytes.insert(bytes.end(), {0xAA, static_cast<std::uint8_t>(c[0]), static_cast<std::uint8_t>(c[1]),
                               static_cast<std::uint8_t>(c[2])});
  return bytes;
}

std::vector<Colour> Palette(const CQuantizer& q) {
  std::vector<std::uint8_t> rgb(3 * 256);
  const int n = q.fillPalette(rgb.data());
  std::vector<Colour> out;
  for (int i = 0; i < n; ++i) out.push_back({rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]});
  return out;
}

struct Case {
  const char* name;
  int target;
  int width;
  std::vector<Colour> pixels;
  std::vector<Colour> palette;      // in the order of the 15-bit cells that remain
  std::vector<std::uint8_t> index;  // expected index image
};

TEST(ColourQuantizer, PalettesOfSmallFrames) {
  const Colour black{0, 0, 0}, white{255, 255, 255}, grey{16, 16, 16}, light{232, 232, 232};
  const Colour red{255, 1, 0}, odd{133, 77, 9};
  const Case cases[] = {
      // Few colours: no merging, the palette is the exact colours (odd red values included).
      {"exact", 256, 3, {white, red, odd, odd, black, white}, {black, odd, red, white}, {3, 2, 1, 1, 0, 3}},
      // A uniform frame: one colour, every index 0.
      {"uniform", 256, 2, {odd, odd, odd, odd}, {odd}, {0, 0, 0, 0}},
      // Black and dark grey merge (the cheapest pair); white moves into the freed first slot.
      {"merge moves the last cell", 2, 4, {black, black, grey, grey, white, white, white, white},
       {white, {8, 8, 8}}, {1, 1, 1, 1, 0, 0, 0, 0}},
      // Light grey merges with white, the last cell: the merged cell takes the second slot.
      {"merge into the last cell", 2, 3, {black, black, black, black, light, white},
       {black, {243, 244, 244}}, {0, 0, 0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    CQuantizer q(c.target);
    const int height = static_cast<int>(c.pixels.size()) / c.width;
    std::vector<std::uint8_t> bytes = Pixels32(c.pixels);
    ASSERT_TRUE(q.quantize(c.width, height, 32, c.width * 4, bytes.data())) << c.name;
    EXPECT_EQ(Palette(q), c.palette) << c.name;
    EXPECT_EQ(q.indexImage(), c.index) << c.name;
  }
}

TEST(ColourQuantizer, TwentyFourAndThirtyTwoBitPixelsAgreeAndStrideIsHonoured) {
  std::vector<Colour> colours;
  for (int i = 0; i < 12; ++i) colours.push_back({i * 20, 255 - i * 20, (i * 77) % 256});
  std::vector<std::uint8_t> wide = Pixels32(colours);
  std::vector<std::uint8_t> rows(3 * 20, 0xEE);  // rows of 4 pixels, 20 bytes apart
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x)
      for (int ch = 0; ch < 3; ++ch) rows[y * 20 + x * 3 + ch] = wide[(y * 4 + x) * 4 + 1 + ch];
  CQuantizer a(4), b(4);
  ASSERT_TRUE(a.quantize(4, 3, 32, 16, wide.data()));
  ASSERT_TRUE(b.quantize(4, 3, 24, 20, rows.data()));
  EXPECT_EQ(a.colourCount(), 4);
  EXPECT_EQ(Palette(a), Palette(b));
  EXPECT_EQ(a.indexImage(), b.indexImage());
}

TEST(ColourQuantizer, ManyColoursMergeToTheTargetAndDitherKeepsTheMean) {
  const int w = 64, h = 48;
  std::vector<Colour> colours;
  long sum[3] = {0, 0, 0};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Colour c{x * 4, y * 5, (x * y) % 256};
      colours.push_back(c);
      for (int ch = 0; ch < 3; ++ch) sum[ch] += c[ch];
    }
  std::vector<std::uint8_t> bytes = Pixels32(colours);
  for (int target : {256, 16}) {
    CQuantizer q(target);
    ASSERT_TRUE(q.quantize(w, h, 32, w * 4, bytes.data()));
    EXPECT_EQ(q.colourCount(), target);
    const std::vector<Colour> palette = Palette(q);
    long got[3] = {0, 0, 0};
    for (std::uint8_t i : q.indexImage()) {
      ASSERT_LT(i, target);
      for (int ch = 0; ch < 3; ++ch) got[ch] += palette[i][ch];
    }
    if (target < 256) continue;  // with a coarse palette the limited errors no longer keep the mean
    for (int ch = 0; ch < 3; ++ch)  // error diffusion keeps each channel's average within a few levels
      EXPECT_NEAR(static_cast<double>(got[ch]) / (w * h), static_cast<double>(sum[ch]) / (w * h), 3.0)
          << "channel " << ch;
  }
}

TEST(ColourQuantizer, ErrorsAreLimitedPerChannel) {
  // Palette black and white; a row of mid grey 100 after a white start. Unlimited errors of
  // -100 would spread 7/16 of it and push the following pixels far; limited to 20, only the
  // grey decides: 100 is nearer black, and the dithered value never passes the half-way mark.
  std::vector<Colour> colours;
  for (int i = 0; i < 40; ++i) colours.push_back({0, 0, 0});
  for (int i = 0; i < 40; ++i) colours.push_back({255, 255, 255});
  for (int i = 0; i < 8; ++i) colours.push_back({100, 100, 100});
  CQuantizer q(2);
  std::vector<std::uint8_t> bytes = Pixels32(colours);
  ASSERT_TRUE(q.quantize(88, 1, 32, 88 * 4, bytes.data()));
  const std::vector<Colour> palette = Palette(q);
  ASSERT_EQ(palette.size(), 2u);
  // The grey cells merged into black (the nearer cluster), which stays almost black.
  for (int x = 80; x < 88; ++x) EXPECT_LT(palette[q.indexImage()[x]][0], 20) << x;
}

TEST(ColourQuantizer, RefusesFramesItCannotRead) {
  std::vector<std::uint8_t> bytes(64, 0);
  CQuantizer q(256);
  EXPECT_FALSE(q.quantize(0, 2, 32, 8, bytes.data()));
  EXPECT_FALSE(q.quantize(2, 2, 16, 8, bytes.data()));
  EXPECT_FALSE(q.quantize(2, 2, 32, 7, bytes.data()));  // stride shorter than a row
  EXPECT_FALSE(q.quantize(2, 2, 32, 8, nullptr));
  EXPECT_EQ(CQuantizer(1000).targetCount(), 256);
  EXPECT_EQ(CQuantizer(0).targetCount(), 1);
}

}  // namespace
}  // namespace calvora
