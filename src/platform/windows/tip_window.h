// The hover-tip window: a small pale-yellow window with a black border and a wrapped help
// text, shown without taking the focus. One at a time.
#pragma once
#include <string>

#include "core/zone.h"

namespace calvora::platform {

// The size the tip needs for the text (code page) wrapped at words within maxWidth: the
// text's bounding box plus 4 in each direction.
Point MeasureTipText(const std::string& text, int maxWidth);
// Shows the tip at (x, y) of the screen with that size; a tip shown before goes.
void ShowTipWindow(const std::string& text, int x, int y, int width, int height);
void HideTipWindow();
bool TipWindowShown();
// Where the tip is and what it says (tests).
Zone TipWindowZone();
std::string TipWindowText();
// The tip's picture as the screen would show it (tests).
bool GrabTipToPng(const std::string& path);

}  // namespace calvora::platform
