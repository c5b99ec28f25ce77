#include "ports/ports/transparent_copy.h"

#include <gtest/gtest.h>

#include "platform/surfaces/bitmap.h"
#include "platform/surfaces/painter_pool.h"

namespace calvora {
namespace {

using platform::Rgba;

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kMagenta{255, 0, 255, 255};  // the transparent colour

bool Same(Rgba a, Rgba b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

TEST(TransparentStretchCopy, TheTransparentColourLeavesTheDestinationAndTheRestIsStretched) {
  platform::Bitmap source(2, 2, platform::BitmapFormat::kRgb32);
  source.setPixel(0, 0, kRed);
  source.setPixel(1, 0, kMagenta);
  source.setPixel(0, 1, kMagenta);
  source.setPixel(1, 1, kRed);
  platform::Bitmap target(6, 6, platform::BitmapFormat::kRgb32);
  target.fill(kBlue);
  platform::Surface* from = platform::AcquireBitmapSurface(source);
  platform::Surface* to = platform::AcquireBitmapSurface(target);
  TransparentStretchCopy(*to, 1, 1, 4, 4, *from, 0, 0, 2, 2, kMagenta);
  platform::ReleaseSurface(to);
  platform::ReleaseSurface(from);
  const char* expected[6] = {"bbbbbb", "brrbbb", "brrbbb", "bbbrrb", "bbbrrb", "bbbbbb"};
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x)
      EXPECT_TRUE(Same(target.pixel(x, y), expected[y][x] == 'r' ? kRed : kBlue)) << x << "," << y;
  EXPECT_TRUE(Same(source.pixel(1, 0), kMagenta)) << "the source stays as it was";
}

TEST(TransparentStretchCopy, AnEmptyRectangleDrawsNothing) {
  platform::Bitmap bitmap(3, 3, platform::BitmapFormat::kRgb32);
  platform::Surface* s = platform::AcquireBitmapSurface(bitmap);
  TransparentStretchCopy(*s, 0, 0, 0, 3, *s, 0, 0, 3, 3, kMagenta);
  platform::ReleaseSurface(s);
  EXPECT_TRUE(Same(bitmap.pixel(1, 1), kWhite));
}

}  // namespace
}  // namespace calvora
