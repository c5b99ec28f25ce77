// The contour plot item 'O': slot 0 its grid, children 1-4 the point expression, the range
// equations of the two variables (rows, then columns) and the function (or f = low...high,
// which also fixes the span of levels); after them a settings record with the spacing,
// colour, line-style, resolution and labels buttons and the unpacked colour.
#pragma once
#include <cstdint>

#include "core/handle.h"
#include "core/nodes/menu_button.h"
#include "ports/ports/color.h"

namespace calvora {

inline constexpr int kMenuContourSpacing = 90;
inline constexpr int kMenuContourLineStyle = 89;
inline constexpr int kMenuContourLabels = 91;
inline constexpr int kMenuPlotResolution = 92;

enum ContourSpacing : std::int32_t {
  kSpacingZeroOnly = 1,
  kSpacingVeryCoarse = 2,
  kSpacingCoarse = 3,
  kSpacingNormal = 4,
  kSpacingFine = 5,
  kSpacingVeryFine = 6,
};
inline constexpr std::int32_t kContourLabelsOn = 1;
inline constexpr std::int32_t kContourLabelsOff = 2;
inline constexpr std::int32_t kResolutionMatching = 1;

enum ContourChild : int {
  kContourPoint = 1,
  kContourFirstRange = 2,
  kContourSecondRange = 3,
  kContourFunction = 4,
};

struct ContourSettings {
  MenuButton spacing;
  MenuButton colour;
  MenuButton lineStyle;
  MenuButton resolution;
  MenuButton labels;
  Rgba colourBytes{0, 0, 0, 255};
};

// A new 'O' owning the four expressions, with a grid of (2^exponent + 1)^2 cells (none yet
// for kGridWhenDrawn) and the
// default buttons; k is the item's index in the graph command that adds it and picks the
// colour (red, green, blue, yellow, cyan, orange, dark green for k = 0..6, then again).
ObjHandle NewContourPlot(ObjHandle point, ObjHandle firstRange, ObjHandle secondRange,
                         ObjHandle function, int exponent, int k = 0);

// The settings record of a contour (null for another node). Good until the node grows.
ContourSettings* ContourSettingsOf(ObjHandle contour);
// Sets the colour button to the item of the colour menu and unpacks its colour.
void SetContourColourItem(ObjHandle contour, int item);

// The contour's grid follows a change of the graph's sampling exponent by delta when its
// resolution is "matching"; with its own resolution it stays as it is.
void ContourFollowGraphResolution(ObjHandle contour, int delta);

}  // namespace calvora
