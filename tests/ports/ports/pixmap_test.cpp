#include "ports/ports/pixmap.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/errors.h"
#include "ports/check_log.h"
#include "ports/ports/pixel_format.h"

namespace calvora {
namespace {

const Rgba kRed{255, 0, 0, 255};

std::unique_ptr<oPixMap> Make(int w, int h, std::uint32_t format = kFormatXrgb32) {
  return std::unique_ptr<oPixMap>(NewPixMap(Zone{0, 0, w, h, 0, 0}, 16, format));
}

TEST(PixMaps, FactoryFormatsAndFields) {
  auto p = std::unique_ptr<oPixMap>(NewPixMap(Zone{10, 20, 40, 30, 0, 0}, 21, kFormatRgb24));
  EXPECT_EQ(p->pixelFormat, kFormatXrgbBytes);  // 280 becomes 876
  EXPECT_EQ(p->width, 30);
  EXPECT_EQ(p->height, 10);
  EXPECT_EQ(p->originX, -10);
  EXPECT_EQ(p->originY, -20);
  EXPECT_EQ(p->roundScale, 1);
  EXPECT_EQ(Make(2, 2, kFormatScreen)->pixelFormat, 0x8100u);
  EXPECT_EQ(Make(2, 2, kFormatMono)->pixelFormat, 0u);
  EXPECT_EQ(RunGuarded([] { NewPixMap(Zone{0, 0, 0, 5, 0, 0}, 16, 912); }), kMsgTooMuchMemory);
  EXPECT_EQ(TryNewPixMap(Zone{0, 0, -1, 5, 0, 0}), nullptr);
  EXPECT_TRUE(p->isAreaVisible(10, 20, 30, 10));
  EXPECT_FALSE(p->isAreaVisible(9, 20, 30, 10));
}

TEST(PixMaps, PlaceAtMovesFrameClipAndOrigin) {
  auto p = Make(8, 6);
  p->clip = Zone{1, 1, 4, 4, 0, 0};
  p->placeAt(100, 50);
  EXPECT_EQ(p->frame.left, 100);
  EXPECT_EQ(p->frame.bottom, 56);
  EXPECT_EQ(p->clip.left, 101);
  EXPECT_EQ(p->originX, -100);
  p->paintZone(Zone{100, 50, 101, 51, 0, 0}, kRed);
  EXPECT_EQ(p->bitmap()->pixel(0, 0), kRed);
}

TEST(PixMaps, BitsInTheirFormatRoundTrip) {
  struct Case {
    std::uint32_t format;
    int stride;
  } cases[] = {{kFormatXrgb32, 12}, {kFormatRgba32, 12}, {kFormatXrgbBytes, 12}};
  for (const Case& c : cases) {
    auto p = Make(3, 2, c.format);
    p->paintZone(Zone{1, 0, 2, 1, 0, 0}, Rgba{1, 2, 3, 255});
    int stride = 0;
    std::uint8_t* bits = p->getBits(&stride);
    ASSERT_NE(bits, nullptr);
    EXPECT_EQ(stride, c.stride);
    std::uint32_t word;
    std::memcpy(&word, bits + 4, 4);
    Rgba got = occUnpackPixel(word, c.format);
    EXPECT_EQ(got.r, 1) << c.format;
    EXPECT_EQ(got.b, 3) << c.format;
    std::uint32_t red = occPackPixel(kRed, c.format);
    std::memcpy(bits + stride, &red, 4);  // pixel (0, 1)
    p->setBits(bits, true);
    EXPECT_EQ(p->bitmap()->pixel(0, 1).r, 255) << c.format;
    EXPECT_EQ(p->bitmap()->pixel(0, 1).g, 0) << c.format;
  }
  int stride = 0;
  EXPECT_EQ(Make(3, 2, kFormatMono)->getBits(&stride), nullptr);
  EXPECT_EQ(stride, 4);
}

TEST(PixMaps, MaskTextSixPixelsACharacter) {
  auto p = Make(10, 2);
  p->paintZone(Zone{0, 0, 6, 1, 0, 0}, kOpaqueBlack);
  p->paintZone(Zone{9, 1, 10, 2, 0, 0}, kOpaqueBlack);
  std::string mask = p->maskText();
  ASSERT_EQ(mask.size(), 6u);  // 16 pixels a row: 8 pairs, three a character
  EXPECT_EQ(mask[0], 95);      // six black pixels
  EXPECT_EQ(mask[1], 32);
  EXPECT_EQ(mask[4], 32 + 4 * 2);  // pixel 9: second pixel of the fifth pair
  auto q = Make(10, 2);
  q->setMaskText(mask);
  EXPECT_EQ(q->maskText(), mask);
  EXPECT_EQ(q->bitmap()->pixel(5, 0), kOpaqueBlack);
  EXPECT_EQ(q->bitmap()->pixel(6, 0), kOpaqueWhite);
  auto r = Make(10, 2);
  r->setMaskText("_");  // too short: the rest stays as it is
  EXPECT_EQ(r->bitmap()->pixel(0, 0), kOpaqueBlack);
  EXPECT_EQ(r->bitmap()->pixel(0, 1), kOpaqueWhite);
}

TEST(PixMaps, HexImageText) {
  auto p = Make(1, 1);
  p->paintZone(Zone{0, 0, 1, 1, 0, 0}, Rgba{200, 100, 50, 255});
  EXPECT_EQ(HexImageText(*p, false), "c86432");
  EXPECT_EQ(HexImageText(*p, true), "379bcd");
  auto mono = Make(20, 2, kFormatMono);
  mono->paintZone(Zone{0, 0, 4, 1, 0, 0}, kOpaqueBlack);
  std::string hex = HexImageText(*mono, false);
  ASSERT_EQ(hex.size(), 12u);  // 3 bytes, 6 digits a row
  EXPECT_EQ(hex.substr(0, 6), "0ffff0");
  EXPECT_EQ(hex.substr(6), "fffff0");
}

TEST(PixMaps, RotationByQuarterTurns) {
  auto p = Make(3, 2);
  p->bitmap()->setPixel(0, 0, kRed);
  p->bitmap()->setPixel(2, 1, kOpaqueBlack);
  struct Case {
    int angle, w, h;
    Point red, black;
  } cases[] = {{0, 3, 2, {0, 0}, {2, 1}},     {9000, 2, 3, {0, 2}, {1, 0}},
               {-9000, 2, 3, {1, 0}, {0, 2}}, {18000, 3, 2, {2, 1}, {0, 0}},
               {-18000, 3, 2, {2, 1}, {0, 0}}};
  for (const Case& c : cases) {
    std::unique_ptr<oPixMap> r(RotatePixMap(*p, c.angle));
    EXPECT_EQ(r->width, c.w) << c.angle;
    EXPECT_EQ(r->height, c.h) << c.angle;
    EXPECT_EQ(r->frame.left, 0);
    EXPECT_EQ(r->bitmap()->pixel(c.red.x, c.red.y), kRed) << c.angle;
    EXPECT_EQ(r->bitmap()->pixel(c.black.x, c.black.y), kOpaqueBlack) << c.angle;
  }
  testing::CheckLog log;
  std::unique_ptr<oPixMap> odd(RotatePixMap(*p, 4500));
  EXPECT_EQ(log.all().size(), 1u);
  EXPECT_EQ(odd->bitmap()->pixel(0, 0), kRed);  // an upright copy
}

TEST(PixMaps, SaveRestoreStretchAndColourise) {
  auto screen = Make(20, 20);
  screen->paintZone(Zone{2, 2, 6, 6, 0, 0}, kRed);
  auto saved = Make(4, 4);
  screen->savePix(2, 2, saved.get());
  EXPECT_EQ(saved->bitmap()->pixel(0, 0), kRed);
  EXPECT_EQ(saved->bitmap()->pixel(3, 3), kRed);
  screen->restorePix(10, 10, saved.get());
  EXPECT_EQ(screen->bitmap()->pixel(10, 10), kRed);
  EXPECT_EQ(screen->bitmap()->pixel(14, 14), kOpaqueWhite);
  screen->restoreStretch(Zone{0, 12, 8, 20, 0, 0}, saved.get(), 0);
  EXPECT_EQ(screen->bitmap()->pixel(7, 19), kRed);
  auto two = Make(2, 1);
  two->paintZone(Zone{0, 0, 1, 1, 0, 0}, kRed);  // red counts as black
  Rgba blue{0, 0, 255, 255}, green{0, 255, 0, 255};
  screen->restoreColorize(16, 0, two.get(), blue, green);
  EXPECT_EQ(screen->bitmap()->pixel(16, 0), blue);
  EXPECT_EQ(screen->bitmap()->pixel(17, 0), green);
}

TEST(PixMaps, CopiesOwnTheirPixelsAndTheLiveSetCounts) {
  int live = LivePixMapCount();
  auto p = Make(2, 2);
  std::unique_ptr<oPixMap> q(static_cast<oPixMap*>(p->clone()));
  EXPECT_EQ(LivePixMapCount(), live + 2);
  q->paintZone(Zone{0, 0, 2, 2, 0, 0}, kRed);
  EXPECT_EQ(p->bitmap()->pixel(0, 0), kOpaqueWhite);
  q.reset();
  p.reset();
  EXPECT_EQ(LivePixMapCount(), live);
}

}  // namespace
}  // namespace calvora

namespace calvora {
namespace {

TEST(PortCopies, BlitFromOnePortToAnotherAndWithinOne) {
  auto a = Make(10, 10);
  auto b = Make(10, 10);
  a->paintZone(Zone{0, 0, 2, 2, 0, 0}, kRed);
  BlitFromPort(*b, Zone{5, 5, 9, 9, 0, 0}, *a, Zone{0, 0, 2, 2, 0, 0});  // doubled
  EXPECT_EQ(b->bitmap()->pixel(5, 5), kRed);
  EXPECT_EQ(b->bitmap()->pixel(8, 8), kRed);
  EXPECT_EQ(b->bitmap()->pixel(9, 9), kOpaqueWhite);
  BlitFromPort(*a, Zone{1, 0, 3, 2, 0, 0}, *a, Zone{0, 0, 2, 2, 0, 0});  // overlapping, one image
  EXPECT_EQ(a->bitmap()->pixel(2, 1), kRed);
  EXPECT_EQ(a->bitmap()->pixel(3, 1), kOpaqueWhite);
}

}  // namespace
}  // namespace calvora
