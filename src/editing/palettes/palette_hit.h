// Which button of a palette grid a point is over, and the code it sends there.
#pragma once
#include <cstdint>

#include "core/zone.h"
#include "editing/palettes/palette_grid.h"

namespace calvora {

struct PaletteHitResult {
  Zone zone;            // the button's (or the digit half's, or the cell's) zone
  bool inGrid = false;  // the point lies on a cell of the grid
  int row = -1;
  int column = -1;
  std::int32_t code = 0;
};

// The button under the point (grid coordinates): false for negative coordinates, a cell
// outside the grid, the anchor's button, an empty cell and a header; *out then still tells
// whether the point is on the grid and gives the cell's zone. A digit button (0x49nn) is
// split at the middle of its cell: the left half sends the digit nn, the right half the next
// digit; 0x490A sends the infinity sign and the decimal point.
bool PaletteHitTest(Point p, const PaletteGrid& grid, const PaletteMetrics& m, PaletteHitResult* out);
// As PaletteHitTest, the zone then inset by twice the border on every side.
bool PaletteHit(Point p, const PaletteGrid& grid, const PaletteMetrics& m, PaletteHitResult* out);

// The codes the halves of a digit button send.
std::int32_t DigitHalfCode(std::int32_t code, bool rightHalf);

}  // namespace calvora
