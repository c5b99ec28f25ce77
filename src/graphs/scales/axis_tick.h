// Tick marks and their numbers along the samples of the current axis context.
#pragma once
#include "core/zone.h"
#include "graphs/scales/tick_label.h"
#include "ports/ports/color.h"

namespace calvora {

struct AxisStyle {
  Rgba colour = kOpaqueBlack;  // already resolved with AxisColour
  bool otherSide = false;      // the sides button set to the other side
  int lineWidth = 1;           // the hairline width of plot lines
  TickLabelFont font;
};

// The item's colour where the output can show colour (a screen of more than one bit per
// pixel, or a recorded picture); the default foreground otherwise.
Rgba AxisColour(const Rgba& itemColour, bool colourOutput);

// Draws the tick mark of value and its number beyond it on the outward side (the other
// side when chosen). A value below 1e-5 of a non-zero scale is labelled 0. False when the
// tick falls outside the samples and is skipped.
bool DrawTick(const GraphDrawContext& ctx, const AxisStyle& style, double value, double scale,
              int precision);

// Where the name of the axis goes for the value (the half-step value after the first tick):
// two normals beyond the axis, with its alignment (-1, 0, 1 in x and y). False when the
// value is off the samples.
bool FindAxisNamePlace(double value, bool otherSide, Point* at, int* ax, int* ay);

}  // namespace calvora
