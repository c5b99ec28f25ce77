#include "ports/ports/graphics_init.h"

#include <cmath>

#include "core/nodes/numsupport.h"
#include "ports/ports/dc_pool.h"
#include "ports/ports/fonts.h"
#include "ports/ports/port.h"

namespace calvora {

namespace {

struct GraphicsState {
  DisplayMetrics display;
  Rgba colours[29] = {};
  void (*startHook)() = nullptr;
  void (*shutdownHook)() = nullptr;
  bool shutDown = false;
};

GraphicsState& State() {
  static GraphicsState state;
  return state;
}

int Avg(int a, int b) { return (a + b + 1) / 2; }
int RoundOf(int scale) { return std::max(1, (scale + 8) / 16); }

int DepthClass(int bits) {
  if (bits <= 1) return 2;
  if (bits <= 4) return 4;
  if (bits <= 8) return 32;
  return 255;
}

int PhysDpi(int pixels, int mm) {
  if (mm <= 0) return 0;
  return static_cast<int>(std::floor(pixels * 254.0 / (mm * 10.0) + 0.5));
}

}  // namespace

DisplayMetrics ComputeDisplayMetrics(const platform::ScreenInfo& s) {
  DisplayMetrics m;
  m.bitsPerPixel = s.bitsPerPixel;
  m.colorPlanes = s.planes;
  m.colorDepthClass = DepthClass(s.bitsPerPixel * s.planes);
  m.logPixelsX = s.logicalDpiX;
  m.logPixelsY = s.logicalDpiY;
  m.logPixelsAvg = Avg(m.logPixelsX, m.logPixelsY);
  m.physDpiX = PhysDpi(s.widthPx, s.widthMm);
  m.physDpiY = PhysDpi(s.heightPx, s.heightMm);
  m.physDpiAvg = Avg(m.physDpiX, m.physDpiY);
  m.logScaleX = ScaleFromDpi(m.logPixelsX);
  m.logScaleY = ScaleFromDpi(m.logPixelsY);
  m.logScaleAvg = Avg(m.logScaleX, m.logScaleY);
  m.logRoundX = RoundOf(m.logScaleX);
  m.logRoundY = RoundOf(m.logScaleY);
  m.logRoundAvg = Avg(m.logRoundX, m.logRoundY);
  m.screenScaleX = ScaleFromDpi(m.physDpiX);
  m.screenScaleY = ScaleFromDpi(m.physDpiY);
  m.screenScale = (m.screenScaleX + m.screenScaleY) / 2;
  m.screenRoundX = RoundOf(m.screenScaleX);
  m.screenRoundY = RoundOf(m.screenScaleY);
  m.screenRoundAvg = Avg(m.screenRoundX, m.screenRoundY);
  m.horzRes = s.widthPx;
  m.vertRes = s.heightPx;
  return m;
}

DisplayMetrics& Display() { return State().display; }

Rgba SysColor(int index) {
  if (index < 0 || index >= 29) return Rgba{0, 0, 0, 0};
  return State().colours[index];
}

Rgba HighlightColor(const Rgba& c) {
  Rgba h = SysColor(kColorHighlight);
  return Rgba{static_cast<std::uint8_t>(h.r ^ c.r), static_cast<std::uint8_t>(h.g ^ c.g),
              static_cast<std::uint8_t>(h.b ^ c.b), 255};
}

void InitGraphics() {
  GraphicsState& s = State();
  InitDcPool();
  for (int i = 0; i < 29; ++i) s.colours[i] = platform::SystemColour(i);
  s.display = ComputeDisplayMetrics(platform::QueryScreen());
  s.shutDown = false;
  if (s.startHook) s.startHook();
  MakeFontTable();
  InitFontCache();
  PortGlobals& g = Ports();
  delete g.measurePort;
  g.measurePort = new oMeasurePort(nullptr, s.display.screenScale, 0);
}

void ShutdownGraphics() {
  GraphicsState& s = State();
  ShutdownDcPool();
  s.shutDown = true;
  if (s.shutdownHook) s.shutdownHook();
  PortGlobals& g = Ports();
  delete g.measurePort;
  g.measurePort = nullptr;
  DestroyFontTable();
}

void SetGraphicsStartHook(void (*hook)()) { State().startHook = hook; }
void SetGraphicsShutdownHook(void (*hook)()) { State().shutdownHook = hook; }

int RealizeAppPalette() { return 0; }

}  // namespace calvora
