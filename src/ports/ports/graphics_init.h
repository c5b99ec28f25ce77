// Graphics start-up and shutdown, the system colours and the display metrics.
#pragma once
#include "core/nodes/numsupport.h"  // ScaleFromDpi
#include "platform/surfaces/screen.h"
#include "ports/ports/color.h"

namespace calvora {

struct DisplayMetrics {
  int bitsPerPixel = 32, colorPlanes = 1, colorDepthClass = 255;
  int logPixelsX = 96, logPixelsY = 96, logPixelsAvg = 96;
  int physDpiX = 96, physDpiY = 96, physDpiAvg = 96;
  int logScaleX = 21, logScaleY = 21, logScaleAvg = 21;
  int logRoundX = 1, logRoundY = 1, logRoundAvg = 1;
  int screenScaleX = 21, screenScaleY = 21, screenScale = 21;
  int screenRoundX = 1, screenRoundY = 1, screenRoundAvg = 1;
  int horzRes = 1024, vertRes = 768;
};

// The metrics a screen gives.
DisplayMetrics ComputeDisplayMetrics(const platform::ScreenInfo& screen);
// The metrics of this run (set by InitGraphics; defaults of a 96-dpi screen before).
DisplayMetrics& Display();

// System colours by their Windows index (0-28), read at start-up; alpha 0.
inline constexpr int kColorHighlight = 13;
Rgba SysColor(int index);

// The colour of a highlight over `colour`: the highlight colour XOR the colour.
Rgba HighlightColor(const Rgba& colour);

// Reads the colours, measures the display, makes the font table and cache and the global
// measuring port.
void InitGraphics();
// Empties the device pool, forgets the colours and the measuring port, runs the shutdown
// hook (the display's picture cache), destroys the font table.
void ShutdownGraphics();
// Run by InitGraphics once the display is measured, before the fonts are made (the window
// layer makes its root pane here).
void SetGraphicsStartHook(void (*hook)());
// Run by ShutdownGraphics (the typeset display empties its picture cache here).
void SetGraphicsShutdownHook(void (*hook)());
// Displays are true-colour: there is no palette to realise. 0.
int RealizeAppPalette();

}  // namespace calvora
