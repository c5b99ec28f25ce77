// The curve plot item 'L': a point expression (a 2-row on 2-D graphs, a 3-row on 3-D graphs)
// swept over a range t = a...b, or on 2-D graphs over a product of two ranges for a family
// of curves. Slot 0 holds its sample array; the tail its line style, colour and colour
// bytes.
#pragma once
#include "core/handle.h"
#include "core/nodes/menu_button.h"
#include "ports/ports/color.h"

namespace calvora {

struct GraphDrawContext;

inline constexpr int kCurvePointSlot = 1;
inline constexpr int kCurveRangeSlot = 2;

struct CurveItemStyle {
  MenuButton lineStyle;  // menu 89
  MenuButton colour;     // menu 101
  Rgba colourBytes;      // unpacked from the colour button's value
};

// A new curve owning both expressions, with an array of 3 x 2^exponent records, line style
// normal and colour black.
ObjHandle NewCurvePlot(ObjHandle expression, ObjHandle rangeSpec, int exponent);
// The style record of a curve item (null, with an internal check, for anything else).
CurveItemStyle* CurveStyle(ObjHandle item);
// Sets the colour button and unpacks its value into the colour bytes.
void SetCurveColour(ObjHandle item, const MenuButton& colour);
void SetCurveLineStyle(ObjHandle item, const MenuButton& lineStyle);

// Draws a curve item of the prepared 2-D graph: a family of curves, the "points only" form
// as solid square markers, or the curve itself.
void DrawCurveItem(const GraphDrawContext& ctx, ObjHandle item);

// Number of members of a family of curves at the exponent, and of the markers of the
// "points only" form.
inline int FamilyMemberCount(int exponent) { return 6 * exponent; }
inline int PointsOnlyIntervals(int exponent) { return exponent > 0 ? 80 * exponent : 1; }

}  // namespace calvora
