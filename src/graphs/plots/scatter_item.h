// The scatter plot item 'S': one marker per point of a sampling lattice. For every
// combination of its range variables the point expression gives the position and the size
// expression the marker size in points. Slot 0 holds its array (one record per lattice
// point, in lattice order); the tail its marker, colour and colour bytes.
#pragma once
#include "core/handle.h"
#include "core/nodes/menu_button.h"
#include "ports/ports/color.h"

namespace calvora {

struct GraphDrawContext;

inline constexpr int kScatterPointSlot = 1;
inline constexpr int kScatterRangesSlot = 2;
inline constexpr int kScatterSizeSlot = 3;
inline constexpr int kMaxMarkerSize = 32767;

struct ScatterItemStyle {
  MenuButton marker;  // menu 95
  MenuButton colour;  // menu 101
  Rgba colourBytes;
};

// A new scatter plot owning the three expressions, with an array of 3 x 2^exponent records,
// marker triangle and colour blue. The ranges are '?' (a single point), one range equation,
// or a product or row of range equations.
ObjHandle NewScatterPlot(ObjHandle point, ObjHandle ranges, ObjHandle size, int exponent);
// The style record of a scatter item (null, with an internal check, for anything else).
ScatterItemStyle* ScatterStyle(ObjHandle item);
// Sets the colour button and unpacks its value into the colour bytes.
void SetScatterColour(ObjHandle item, const MenuButton& colour);

// The marker size in pixels of a size value on a port of that scale (a value that is not
// finite gives none).
int MarkerSizeOf(double value, int portScale);

// Samples every lattice point of the item (step 1) into its array: position and marker
// size at the scale of the context's port. The graph must be prepared.
void SampleScatterItem(const GraphDrawContext& ctx, ObjHandle item);
// Samples the item and draws the marker of every record.
void DrawScatterItem(const GraphDrawContext& ctx, ObjHandle item);

}  // namespace calvora
