// The numbers at axis ticks (and on contour lines): "%-1.*g" with the digits grouped in
// threes around the decimal point, and an exponent shown as "x10" with the exponent raised.
#pragma once
#include <string>
#include <string_view>

#include "core/zone.h"

namespace calvora {

struct GraphDrawContext;

// Groups the digits on both sides of the decimal point in threes counted from the point,
// separated by a space; the sign and an exponent part stay. A text without any digit is
// returned as it is after the internal check "firstDigit != NULL".
std::string GroupDigits(std::string_view text);

struct TickLabelText {
  std::string mantissa;  // with "x10" appended when there is an exponent
  std::string exponent;  // what followed the 'e' (drawn raised); empty for none
  bool hasExponent() const { return !exponent.empty(); }
};

// The label of a value: the infinity sign for infinities (after '-' when negative), "?"
// for NaN, "0" below the smallest normal double, else the grouped "%-1.*g" text (precision
// limited to 1..17).
TickLabelText TickLabelFor(double value, int precision);

// Where and in which font labels are drawn: the graph label font and its size in points.
struct TickLabelFont {
  int font = 0;
  int size = 10;
};

// Draws the label of value at (x, y): ax and ay (-1, 0, 1) put the left or top edge of the
// label's box at the point, centre it, or put the right or bottom edge there. The box is
// erased first, on the context's port. When the context spaces labels, a label whose box
// would touch one drawn before it is left out (false), so that the labels of axes meeting
// at a corner (3-D axes seen at an angle) never run into each other.
bool DrawTickLabel(const GraphDrawContext& ctx, const TickLabelFont& font, double value, int x,
                   int y, int ax, int ay, int precision);

// Keeps the box (an axis name's) free of the labels drawn after it in the context's drawing.
void ReserveTickLabelBox(const GraphDrawContext& ctx, const Zone& box);

}  // namespace calvora
