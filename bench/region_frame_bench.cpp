// Frames a region with pens of growing width, the widest far past the region's size: the
// frame must cover the whole region once the pen is wider than half of it, and the time
// must stop growing there. Prints the time and the erosion passes of each width. No other
// program frames our regions, so there is no peer to compare with.
#include <chrono>
#include <climits>
#include <cstdio>

#include "platform/surfaces/bitmap.h"
#include "platform/surfaces/painter_pool.h"
#include "platform/surfaces/region.h"
#include "platform/surfaces/surface.h"
#include "platform/windows/test_application.h"

int main(int argc, char** argv) {
  using namespace calvora;
  using namespace calvora::platform;
  using Clock = std::chrono::steady_clock;
  EnsureTestApplication(argc, argv);
  const Rgba black{0, 0, 0, 255}, white{255, 255, 255, 255};
  Bitmap image(400, 300, BitmapFormat::kRgb32);
  Surface* s = AcquireBitmapSurface(image);
  int failures = 0;
  for (int width : {1, 10, 100, 1000, INT_MAX}) {
    image.fill(white);
    const long passes = ErosionPassCount();
    const auto start = Clock::now();
    s->frameRegion(Region(Zone{10, 10, 390, 290, 0, 0}), width, width, black);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    const bool whole = image.pixel(200, 150) == black;
    if (width >= 1000 && !whole) ++failures;
    std::printf("width %10d: %8.2f ms, %ld passes%s\n", width, ms, ErosionPassCount() - passes,
                whole ? ", the whole region" : "");
  }
  ReleaseSurface(s);
  return failures == 0 ? 0 : 1;
}
