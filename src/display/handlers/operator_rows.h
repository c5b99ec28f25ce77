// Sums, negations, products by juxtaposition, lists, ranges, cross and dot products and the six
// relations: operands in a row on a common baseline, separated by an operator glyph with
// gaps (in sixteenths of the level size) before and after it.
#pragma once
#include <string>

#include "core/handle.h"
#include "display/display_context.h"

namespace calvora {

struct RowSpec {
  std::string glyph;  // the glyph text, drawn by the text engine in the plain fonts
  int before = 0;     // gaps a and b, sixteenths of the level size
  int after = 0;
};

// The glyph and gaps of a row type. The '=' of an equation in a conclusion follows the
// conclusion's steps: the first step marked 1 gives the arrow, marked 2 the character 0xC8.
RowSpec RowSpecOf(ObjHandle node);

LayoutSize SizeRow(DisplayContext& ctx, ObjHandle node);
void DrawRow(DisplayContext& ctx, ObjHandle node);
// The same with a given glyph and gaps (a one-row matrix is a row with ",", 0 and 2).
LayoutSize SizeRowWith(DisplayContext& ctx, ObjHandle node, const RowSpec& spec);
void DrawRowWith(DisplayContext& ctx, ObjHandle node, const RowSpec& spec);

}  // namespace calvora
