// The four palette layouts: 1 full, 2 skinny, 3 large full, 4 large skinny (0: no
// palette). The large layouts have cells twice as big and their own pictures.
#pragma once
#include "editing/palettes/palette_grid.h"

namespace calvora {

inline constexpr int kLayoutNone = 0;
inline constexpr int kLayoutFull = 1;
inline constexpr int kLayoutSkinny = 2;
inline constexpr int kLayoutLargeFull = 3;
inline constexpr int kLayoutLargeSkinny = 4;

inline bool IsLargeLayout(int layout) { return layout == kLayoutLargeFull || layout == kLayoutLargeSkinny; }
inline bool IsSkinnyLayout(int layout) { return layout == kLayoutSkinny || layout == kLayoutLargeSkinny; }

// Cell height, cell width and border of the layout (the normal ones for 0 and unknown).
PaletteMetrics MetricsOfLayout(int layout);
// The layout's main grid without pictures: 14 x 21 (full) or 8 x 21 (skinny).
PaletteGrid LayoutGrid(int layout);

// Fills `rows` rows from `row` down in `column` with the code.
void FillColumn(PaletteGrid& grid, int row, int column, int rows, int code);
// Fills one row from column `from` to `to` (inclusive) with the code.
void FillRow(PaletteGrid& grid, int row, int from, int to, int code);

}  // namespace calvora
