// The axes item 'X': one axis of a graph. Slot 0 holds the samples of the axis line; the
// operands are the line (a point expression in the axis variable), the range equation
// "v = a...b" (or "log(v) = a...b" for a logarithmic axis, a and b decimal exponents) and
// the label expression (the number printed at each tick, and the axis name drawn typeset).
// The tail holds the sides button (menu 82), the colour button (menu 101) and the colour.
#pragma once
#include "core/handle.h"
#include "core/nodes/menu_button.h"
#include "core/zone.h"
#include "ports/ports/color.h"

namespace calvora {

struct GraphDrawContext;

inline constexpr int kAxesLineSlot = 1;
inline constexpr int kAxesRangeSlot = 2;
inline constexpr int kAxesLabelSlot = 3;

inline constexpr int kMenuAxisSides = 82;
enum AxisSide : int {
  kAxisThisSide = 1,   // item 20993
  kAxisOtherSide = 2,  // item 20994
};

struct AxesStyle {
  MenuButton sides;   // menu 82
  MenuButton colour;  // menu 101
  Rgba colourBytes;
};

// A new axes item owning the three expressions, with an array of 3 x 2^exponent records,
// this side, and the current notebook's colour for new axes, grid lines and tags.
ObjHandle NewGraphAxes(ObjHandle line, ObjHandle rangeEquation, ObjHandle label, int exponent);
// The style record of an axes item (null, with an internal check, for anything else).
AxesStyle* AxesStyleOf(ObjHandle item);
// The sides button of a side (this side for any value but the other side's).
MenuButton AxisSidesButton(int side);
void SetAxesSides(ObjHandle item, const MenuButton& sides);
// Sets the colour button and unpacks its value into the colour bytes.
void SetAxesColour(ObjHandle item, const MenuButton& colour);
bool AxesOnOtherSide(ObjHandle item);

// The range the axis line is sampled over: the equation itself, or for "log(v) = a...b" a
// new equation v = 10^a...10^b, which the caller frees (*built is then true).
ObjHandle AxisLineRange(ObjHandle rangeEquation, bool* built);

// Draws the name with its box placed at the point by the alignment (-1, 0, 1 in x and y);
// the box is erased first.
void DrawAxisName(const GraphDrawContext& ctx, ObjHandle label, Point at, int ax, int ay);

// Draws one axis of the prepared 2-D graph: the line in line style 1, the ticks and their
// numbers and the axis name. Nothing when any of its expressions holds '?'.
void DrawAxes(const GraphDrawContext& ctx, ObjHandle item);

}  // namespace calvora
