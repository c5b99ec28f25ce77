// What the program learns of the screen: resolution, physical size, colour depth, and the
// system colours.
#pragma once
#include "platform/surfaces/surface.h"

namespace calvora::platform {

struct ScreenInfo {
  int logicalDpiX = 96;
  int logicalDpiY = 96;
  int widthPx = 1024;       // HORZRES
  int heightPx = 768;       // VERTRES
  int widthMm = 260;        // HORZSIZE
  int heightMm = 195;       // VERTSIZE
  int bitsPerPixel = 32;
  int planes = 1;
};

// The primary screen (or the pinned values, when a test has pinned them).
ScreenInfo QueryScreen();
// Pins the values QueryScreen answers (null: the real screen again).
void PinScreenForTesting(const ScreenInfo* info);

// System colour by its Windows index (COLOR_SCROLLBAR 0 ... COLOR_GRADIENTINACTIVECAPTION
// 28): from the application palette where it has a role, else the classic default. Alpha 0.
Rgba SystemColour(int index);

}  // namespace calvora::platform
