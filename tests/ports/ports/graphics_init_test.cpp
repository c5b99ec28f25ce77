#include "ports/ports/graphics_init.h"

#include <gtest/gtest.h>

#include "ports/ports/fonts.h"
#include "ports/ports/port.h"

namespace calvora {
namespace {

TEST(DisplayMetricsTable, FromTheScreenValues) {
  platform::ScreenInfo s;
  s.logicalDpiX = s.logicalDpiY = 96;
  s.widthPx = 1000, s.widthMm = 254;  // 100 dpi
  s.heightPx = 500, s.heightMm = 127;
  s.bitsPerPixel = 24;
  DisplayMetrics m = ComputeDisplayMetrics(s);
  EXPECT_EQ(m.logScaleX, 21);
  EXPECT_EQ(m.logRoundX, 1);
  EXPECT_EQ(m.physDpiX, 100);
  EXPECT_EQ(m.physDpiAvg, 100);
  EXPECT_EQ(m.screenScale, 22);
  EXPECT_EQ(m.screenRoundAvg, 1);
  EXPECT_EQ(m.colorDepthClass, 255);
  s.bitsPerPixel = 8;
  EXPECT_EQ(ComputeDisplayMetrics(s).colorDepthClass, 32);
  s.bitsPerPixel = 1;
  EXPECT_EQ(ComputeDisplayMetrics(s).colorDepthClass, 2);
  s.logicalDpiX = 120;
  EXPECT_EQ(ComputeDisplayMetrics(s).logScaleAvg, (27 + 21 + 1) / 2);
}

TEST(GraphicsStartUp, PinnedScreenGivesTheScalesColoursAndMeasuringPort) {
  platform::ScreenInfo pinned;
  pinned.logicalDpiX = pinned.logicalDpiY = 96;
  pinned.widthPx = 1000, pinned.widthMm = 254;
  pinned.heightPx = 800, pinned.heightMm = 203;
  platform::PinScreenForTesting(&pinned);
  static int screenScaleAtStart = 0, shutdowns = 0;
  SetGraphicsStartHook([] { screenScaleAtStart = Display().screenScale; });
  SetGraphicsShutdownHook([] { ++shutdowns; });
  InitGraphics();
  EXPECT_EQ(screenScaleAtStart, 22);  // the display is measured before the hook runs
  EXPECT_EQ(Display().logScaleX, 21);
  EXPECT_EQ(Display().screenScale, 22);
  ASSERT_NE(Ports().measurePort, nullptr);
  EXPECT_EQ(Ports().measurePort->scale, 22);
  EXPECT_EQ(Ports().measurePort->roundScale, 1);
  EXPECT_EQ(Ports().measurePort->portdc, nullptr);
  EXPECT_EQ(Ports().defaultFont, FontForKind('d'));
  EXPECT_EQ(Ports().defaultLineHeight, SyntheticFontMetrics(12, 22).lineHeight);
  Rgba h = platform::SystemColour(kColorHighlight);
  EXPECT_EQ(SysColor(kColorHighlight), h);
  EXPECT_EQ(SysColor(kColorHighlight).a, 0);
  EXPECT_NE(SysColor(5), SysColor(8));  // window and window text differ
  Rgba white{255, 255, 255, 255};
  EXPECT_EQ(HighlightColor(white).r, 255 - h.r);
  EXPECT_EQ(RealizeAppPalette(), 0);
  ShutdownGraphics();
  EXPECT_EQ(shutdowns, 1);
  SetGraphicsStartHook(nullptr);
  SetGraphicsShutdownHook(nullptr);
  EXPECT_EQ(Ports().measurePort, nullptr);
  EXPECT_EQ(RealizeAppPalette(), 0);
  platform::PinScreenForTesting(nullptr);
  MakeFontTable();
  InitFontCache();
}

}  // namespace
}  // namespace calvora
