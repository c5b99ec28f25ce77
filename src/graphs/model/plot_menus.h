// The value menus of plot items that curves and scatter plots use: the line style (89), the
// scatter marker (95) and the colour (101), with the values that the drawing reads and the
// default items of new items.
#pragma once
#include <cstdint>

#include "core/nodes/menu_button.h"
#include "ports/ports/color.h"

namespace calvora {

inline constexpr int kMenuLineStyle = 89;
inline constexpr int kMenuMarker = 95;
inline constexpr int kMenuPlotColour = 101;

// Line styles: the values of menu 89, and those grid lines use for major and minor lines.
enum LineStyle : int {
  kLineNormal = 1,
  kLineThick = 2,
  kLineDotted = 3,
  kLineDashed = 4,
  kLineGridMajor = 5,
  kLineGridMinor = 6,
  kLineHairline = 7,
  kLineExtraHeavy = 8,
  kLinePointsOnly = 9,
};

// Markers: the values of menu 95. Values with bit 0x10 are filled shapes.
enum MarkerStyle : int {
  kMarkerOctagon = 1,
  kMarkerCross = 2,
  kMarkerX = 3,
  kMarkerTriangle = 4,
  kMarkerSquare = 5,
  kMarkerDiamond = 6,
  kMarkerFilled = 0x10,
  kMarkerPoint = 17,
  kMarkerSolidSquares = 21,
};

// Packed colour values of menu 101 (0xRRGGBB).
inline constexpr std::int32_t kColourBlackValue = 0;
inline constexpr std::int32_t kColourBlueValue = 0x0000FF;

// The buttons of new items: line style normal (22785), marker triangle (24324), the
// colours black (25860) and blue (25868), and the solid squares of "points only" (24329).
MenuButton DefaultLineStyleButton();
MenuButton DefaultMarkerButton();
MenuButton SolidSquaresMarkerButton();
MenuButton BlackColourButton();
MenuButton BlueColourButton();

// The colour bytes of a packed colour value: opaque red, green, blue.
Rgba UnpackColourValue(std::int32_t value);

}  // namespace calvora
