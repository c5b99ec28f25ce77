#include "platform/surfaces/painter_pool.h"

#include <gtest/gtest.h>

#include "platform/surfaces/bitmap.h"

namespace calvora::platform {
namespace {

TEST(PainterPool, NestedUsesOfOneDeviceShareOnePainterEndedAtTheLastRelease) {
  Bitmap image(10, 10, BitmapFormat::kRgb32);
  int begun = PainterBeginCount();
  int active = ActivePainterCount();
  Surface* outer = AcquireBitmapSurface(image);
  Surface* inner = AcquireBitmapSurface(image);
  EXPECT_EQ(outer, inner);
  EXPECT_EQ(PainterBeginCount(), begun + 1);
  ReleaseSurface(inner);
  EXPECT_EQ(ActivePainterCount(), active + 1);
  outer->fillRect(Zone{0, 0, 2, 2, 0, 0}, Rgba{0, 0, 0, 255});  // still usable
  ReleaseSurface(outer);
  EXPECT_EQ(ActivePainterCount(), active);
  EXPECT_EQ(image.pixel(1, 1), (Rgba{0, 0, 0, 255}));
}

TEST(PainterPool, WindowsDrawIntoTheirBackingImage) {
  const WindowId window = 0x51;
  EXPECT_FALSE(HasWindowImage(window));
  RegisterWindowImage(window, 20, 10);
  ASSERT_TRUE(HasWindowImage(window));
  Surface* s = AcquireWindowSurface(window);
  EXPECT_EQ(s->width(), 20);
  s->fillRect(Zone{0, 0, 5, 5, 0, 0}, Rgba{0, 0, 255, 255});
  ReleaseSurface(s);
  EXPECT_EQ(WindowImage(window)->pixel(4, 4), (Rgba{0, 0, 255, 255}));
  RegisterWindowImage(window, 30, 12);  // a resize keeps what fits
  EXPECT_EQ(WindowImage(window)->width(), 30);
  EXPECT_EQ(WindowImage(window)->pixel(4, 4), (Rgba{0, 0, 255, 255}));
  UnregisterWindowImage(window);
  EXPECT_FALSE(HasWindowImage(window));
}

TEST(PainterPool, NoWindowGivesTheScreenSurfaceAndTheNullSurfaceDrawsNothing) {
  Surface* screen = AcquireWindowSurface(0);
  EXPECT_TRUE(screen->valid());
  ReleaseSurface(screen);
  Surface* none = AcquireNullSurface();
  EXPECT_FALSE(none->valid());
  none->fillRect(Zone{0, 0, 5, 5, 0, 0}, Rgba{});
  ReleaseSurface(none);
}

}  // namespace
}  // namespace calvora::platform

namespace calvora::platform {
namespace {

TEST(PainterPool, ABackingImageReplacedWhileInUseLivesUntilItsLastRelease) {
  const WindowId window = 0x52;
  RegisterWindowImage(window, 10, 10);
  Surface* s = AcquireWindowSurface(window);
  RegisterWindowImage(window, 20, 20);  // resized while drawn on
  s->fillRect(Zone{0, 0, 10, 10, 0, 0}, Rgba{0, 0, 0, 255});  // still a live image
  ReleaseSurface(s);
  Surface* again = AcquireWindowSurface(window);
  EXPECT_EQ(again->width(), 20);
  ReleaseSurface(again);
  Surface* held = AcquireWindowSurface(window);
  UnregisterWindowImage(window);
  held->fillRect(Zone{0, 0, 2, 2, 0, 0}, Rgba{0, 0, 0, 255});
  ReleaseSurface(held);
  EXPECT_FALSE(HasWindowImage(window));
}

}  // namespace
}  // namespace calvora::platform
