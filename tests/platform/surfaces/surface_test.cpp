// The pixel rules of the painter surface, checked on images.
#include <gtest/gtest.h>

#include "platform/surfaces/bitmap.h"
#include "platform/surfaces/painter_pool.h"
#include "platform/surfaces/region.h"

namespace calvora::platform {
namespace {

const Rgba kBlack{0, 0, 0, 255};
const Rgba kWhite{255, 255, 255, 255};
const Rgba kRed{255, 0, 0, 255};

struct Canvas {
  Bitmap image;
  Surface* s;
  Canvas(int w, int h) : image(w, h, BitmapFormat::kRgb32), s(AcquireBitmapSurface(image)) {}
  ~Canvas() { ReleaseSurface(s); }
  int count(Rgba c) const {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == c;
    return n;
  }
};

TEST(Surface, FillsCoverLeftTopInclusiveRightBottomExclusive) {
  Canvas c(12, 12);
  c.s->fillRect(Zone{1, 2, 4, 6, 0, 0}, kBlack);
  EXPECT_EQ(c.count(kBlack), 3 * 4);
  Point quad[4] = {{1, 1}, {11, 1}, {11, 4}, {1, 4}};
  Canvas p(12, 12);
  p.s->fillPolygon(quad, 4, kBlack, nullptr);
  EXPECT_EQ(p.count(kBlack), 10 * 3);
}

TEST(Surface, ExclusiveOrFlipsTheSourceBitsAndTwiceRestores) {
  Canvas c(8, 8);
  c.s->fillRect(Zone{0, 0, 8, 8, 0, 0}, kRed);
  c.s->setRasterMode(RasterMode::kXor);
  c.s->fillRect(Zone{0, 0, 4, 8, 0, 0}, Rgba{255, 255, 0, 255});
  EXPECT_EQ(c.image.pixel(0, 0), (Rgba{0, 255, 0, 255}));
  c.s->fillRect(Zone{0, 0, 4, 8, 0, 0}, Rgba{255, 255, 0, 255});
  EXPECT_EQ(c.count(kRed), 64);
}

TEST(Surface, InversionTwiceRestoresAndClipsLimitDrawing) {
  Canvas c(10, 10);
  c.s->fillRect(Zone{0, 0, 5, 10, 0, 0}, kRed);
  Region clip(Zone{2, 2, 8, 8, 0, 0});
  c.s->setClip(&clip);
  c.s->invertRect(Zone{0, 0, 10, 10, 0, 0});
  EXPECT_EQ(c.image.pixel(3, 3), (Rgba{0, 255, 255, 255}));
  EXPECT_EQ(c.image.pixel(1, 1), kRed);
  EXPECT_EQ(c.image.pixel(8, 8), kWhite);
  c.s->invertRect(Zone{0, 0, 10, 10, 0, 0});
  c.s->setClip(nullptr);
  EXPECT_EQ(c.count(kRed), 50);
  EXPECT_EQ(c.count(kWhite), 50);
}

TEST(Surface, FramesOfDotsAndDashesBreakTheEdge) {
  for (FrameStyle style : {FrameStyle::kDot, FrameStyle::kDash}) {
    Canvas c(40, 30);
    c.s->frameRect(Zone{0, 0, 40, 30, 0, 0}, 1, style, kBlack);
    int edge = 2 * 40 + 2 * 28;
    EXPECT_GT(c.count(kBlack), edge / 3);
    EXPECT_LT(c.count(kBlack), edge);
  }
}

TEST(Surface, PatternsAreAnchoredAtTheDeviceOrigin) {
  Canvas c(16, 8);
  Pattern8 columns;
  for (auto& row : columns.rows) row = 0xAA;  // every other column, starting with column 0
  Point box[4] = {{1, 0}, {16, 0}, {16, 8}, {1, 8}};
  c.s->fillPatternPolygon(box, 4, columns, kBlack);
  EXPECT_EQ(c.image.pixel(1, 3), kWhite);
  EXPECT_EQ(c.image.pixel(2, 3), kBlack);
  EXPECT_EQ(c.image.pixel(10, 3), kBlack);
  EXPECT_EQ(c.count(kBlack), 7 * 8);
}

TEST(Surface, ReadingIntoABitmapAndDrawingItBack) {
  Canvas c(10, 10);
  c.s->fillRect(Zone{2, 2, 4, 4, 0, 0}, kRed);
  Bitmap copy(3, 3, BitmapFormat::kRgb32);
  c.s->readInto(copy, 0, 0, 2, 2, 3, 3);
  EXPECT_EQ(copy.pixel(1, 1), kRed);
  EXPECT_EQ(copy.pixel(2, 2), kWhite);
  c.s->drawBitmap(Zone{6, 6, 9, 9, 0, 0}, copy, 0, 0, 3, 3, StretchQuality::kNearest);
  EXPECT_EQ(c.image.pixel(7, 7), kRed);
  EXPECT_EQ(c.image.pixel(8, 8), kWhite);
}

}  // namespace
}  // namespace calvora::platform
