// The painter surface takes any coordinate, pen width and text angle a picture names: what
// lies far outside is clamped, what is visible stays as it was.
#include "platform/surfaces/surface_limits.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "platform/surfaces/bitmap.h"
#include "platform/surfaces/fonts.h"
#include "platform/surfaces/painter_pool.h"
#include "platform/surfaces/region.h"

namespace calvora::platform {
namespace {

const Rgba kBlack{0, 0, 0, 255};
const Rgba kWhite{255, 255, 255, 255};

struct Canvas {
  Bitmap image;
  Surface* s;
  Canvas(int w, int h) : image(w, h, BitmapFormat::kRgb32), s(AcquireBitmapSurface(image)) {
    image.fill(kWhite);
  }
  ~Canvas() { ReleaseSurface(s); }
  int count(Rgba c) const {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == c;
    return n;
  }
};

TEST(SurfaceLimits, ValuesAreBroughtIntoTheRange) {
  struct Case {
    double value;
    int clamped;
  } cases[] = {{12.4, 12},
               {-7.6, -8},
               {1e300, kMaxSurfaceCoordinate},
               {-1e300, -kMaxSurfaceCoordinate},
               {std::numeric_limits<double>::infinity(), kMaxSurfaceCoordinate},
               {std::nan(""), 0}};
  for (const Case& c : cases) EXPECT_EQ(ClampCoordinate(c.value), c.clamped) << c.value;
  EXPECT_EQ(ClampCoordinate(INT_MIN), -kMaxSurfaceCoordinate);
  EXPECT_EQ(ClampPenWidth(INT_MAX), kMaxPenWidth);
  EXPECT_EQ(ClampPenWidth(-3), 1);
  EXPECT_EQ(ClampFontPixels(1e12), kMaxFontPixels);
  EXPECT_EQ(NormalAngleTenths(INT_MIN), INT_MIN % 3600);
  EXPECT_EQ(NormalAngleTenths(3700), 100);
}

TEST(SurfaceLimits, ExtremeZonesFillWhatIsVisible) {
  Canvas c(10, 8);
  c.s->fillRect(Zone{INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 0}, kBlack);
  EXPECT_EQ(c.count(kBlack), 80);
  Canvas f(10, 8);
  f.s->frameRect(Zone{INT_MIN, 2, INT_MAX, 6, 0, 0}, INT_MAX, FrameStyle::kSolid, kBlack);
  EXPECT_EQ(f.count(kBlack), 40) << "a frame wider than the box fills it";
  Canvas e(10, 8);
  e.s->ellipse(Zone{INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 0}, true, kBlack);
  EXPECT_EQ(e.count(kBlack), 80);
}

TEST(SurfaceLimits, ExtremePointsWidthsAndAnglesDrawWithoutOverflow) {
  Canvas c(10, 8);
  Point line[2] = {{INT_MIN, 4}, {INT_MAX, 4}};
  c.s->polyline(line, 2, 1, kBlack);
  EXPECT_EQ(c.count(kBlack), 10);
  Point far[3] = {{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {INT_MAX, INT_MAX}};
  c.s->polyline(far, 3, INT_MAX, kBlack);
  c.s->strokeBezier(far, 3, INT_MAX, kBlack);
  c.s->fillPolygon(far, 3, kBlack, &kBlack);
  c.s->arc(Zone{INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 0}, far[0], far[2], INT_MAX, kBlack);
  c.s->setPixel(INT_MAX, INT_MIN, kBlack);
  FontRequest request;
  request.pixelSize = 12;
  RealFont font(request);
  c.s->drawText(font, "ab", INT_MAX, INT_MIN, kBlack, nullptr, false, INT_MIN);
  c.s->drawText(font, "ab", 1, 7, kBlack, nullptr, false, INT_MIN);
  EXPECT_GT(c.count(kBlack), 10) << "the text at an extreme angle is drawn";
}

TEST(SurfaceLimits, BitmapPartsOutsideTheSourceAreLeftOut) {
  Bitmap source(4, 4, BitmapFormat::kRgb32);
  source.fill(kBlack);
  Canvas c(8, 8);
  c.s->drawBitmap(Zone{0, 0, 8, 8, 0, 0}, source, INT_MAX, INT_MAX, INT_MAX, INT_MAX,
                  StretchQuality::kNearest);
  EXPECT_EQ(c.count(kBlack), 0);
  // The source rectangle runs past the right half of the image: its left half lands where it
  // would have, on the left half of the destination.
  c.s->drawBitmap(Zone{0, 0, 8, 8, 0, 0}, source, 2, 0, 4, 4, StretchQuality::kNearest);
  EXPECT_EQ(c.image.pixel(1, 1), kBlack);
  EXPECT_EQ(c.image.pixel(3, 7), kBlack);
  EXPECT_EQ(c.image.pixel(4, 1), kWhite);
  EXPECT_EQ(c.count(kBlack), 32);
  c.s->drawBitmap(Zone{INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 0}, source, 0, 0, 4, 4,
                  StretchQuality::kNearest);
  EXPECT_EQ(c.count(kBlack), 64);
  Bitmap target(3, 3, BitmapFormat::kRgb32);
  c.s->readInto(target, 0, 0, INT_MAX, INT_MAX, INT_MAX, INT_MAX);
  EXPECT_EQ(target.width(), 3);
}

TEST(SurfaceLimits, RegionsOfExtremeZonesAndFramesOfAnyWidth) {
  Region all(Zone{INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 0});
  EXPECT_TRUE(all.contains(0, 0));
  EXPECT_EQ(all.bounds().right, kMaxSurfaceCoordinate);
  Canvas c(10, 8);
  // The erosion stops past half the region's size: a handful of passes, not INT_MAX.
  const long passesBefore = ErosionPassCount();
  c.s->frameRegion(Region(Zone{1, 1, 9, 7, 0, 0}), INT_MAX, INT_MAX, kBlack);
  EXPECT_LE(ErosionPassCount() - passesBefore, (8 / 2 + 1) + (6 / 2 + 1));
  EXPECT_EQ(c.count(kBlack), 8 * 6) << "a frame wider than the region is all of it";
  EXPECT_TRUE(Region(Zone{0, 0, 9, 7, 0, 0}).eroded(INT_MAX, 1).isEmpty());
}

}  // namespace
}  // namespace calvora::platform
