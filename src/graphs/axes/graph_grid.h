// The grid-lines item 'R': a family of curves across a graph, one for each tick value of the
// stepped range variable, each traced over the other range. Slot 0 holds the line table (a
// raw block: the count, then one point array or empty handle per line); the operands are the
// point expression, the traced range u = a...b, the stepped range v = c...d and the spacing
// (0 lets the ticks choose their step). The tail holds the colour and the line style.
#pragma once
#include <cstdint>

#include "core/handle.h"
#include "core/nodes/menu_button.h"
#include "ports/ports/color.h"
#include "message_numbers.h"

namespace calvora {

inline constexpr int kGridPointSlot = 1;
inline constexpr int kGridTracedSlot = 2;
inline constexpr int kGridSteppedSlot = 3;
inline constexpr int kGridSpacingSlot = 4;

inline constexpr int kMaxGridLines = 500;
inline constexpr int kFreshGridLineEntries = 20;
inline constexpr int kGridLineSamples = 30;

struct GridLinesStyle {
  MenuButton colour;     // menu 101
  Rgba colourBytes;      // the colour at creation, then unpacked from the button's value
  MenuButton lineStyle;  // menu 89
};

// A new item owning the four expressions, with 20 empty line entries, line style normal and
// the current notebook's colour for new axes, grid lines and tags.
ObjHandle NewGridLines(ObjHandle point, ObjHandle traced, ObjHandle stepped, ObjHandle spacing);
// The style record of a grid-lines item (null, with an internal check, for anything else).
GridLinesStyle* GridStyle(ObjHandle item);
void SetGridColour(ObjHandle item, const MenuButton& colour);
void SetGridLineStyle(ObjHandle item, const MenuButton& lineStyle);

// The line table. An item whose table was dropped has no lines (count 0).
int GridLineCount(ObjHandle item);
// Line i's point array, or no handle when the entry is empty or i is out of the table.
ObjHandle GridLineArray(ObjHandle item, int i);
// Puts the array into entry i (the old array is freed); i must be inside the table.
void SetGridLineArray(ObjHandle item, int i, ObjHandle array);
// When n is not below the table's count, the table grows by n empty entries (an item with
// no table gets one). More than 500 raises 809.
void GrowGridLines(ObjHandle item, int n);
// The table holds at least n entries (the new ones empty); an item with no table gets one.
void EnsureGridLines(ObjHandle item, int n);
// Frees the point arrays of entries [from, count) up to the first empty one.
void FreeGridLinesFrom(ObjHandle item, int from);

// Frees every line's point array and the table; the item keeps no table.
void DisposeGridLines(ObjHandle item);
// After a node copy: the copy's table is its own and every entry empty, so no point array
// is shared with the source.
void ClearGridLinesCopy(ObjHandle copy);
// Every existing line array is laid out again for 30 samples.
void ResetGridLineSamples(ObjHandle item);
// Follows a change of the graph's sampling exponent by delta in every line (the curve
// thinning).
void ThinGridLineSamples(ObjHandle item, int delta);

// The colour that new axes, grid lines and tags get: the current notebook's setting for
// them (its default without a notebook), opaque.
Rgba NewItemColour();
// The colour button of a packed 0xRRGGBB value: the colour menu's item with that value, or
// command 0 for a colour no item has.
MenuButton ColourButtonOfValue(std::int32_t value);

// Gives the node type 'R' its copy and free handlers (the generic plot-item copy would share
// the line arrays). Idempotent; NewGridLines runs it too.
void InstallGridLineHandlers();

}  // namespace calvora
