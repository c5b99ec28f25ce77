// The sample grid of surface and contour items: a raw block in slot 0 of the item with the
// row and column counts, two doubles that contours use for their levels, and rows x cols
// cells in row-major order. A cell is a projected point with three colour bytes; contours
// keep a 16-bit level code in the first two of them. Cells are computed lazily: the state
// bits say what is valid until the grid is reset or resampled.
#pragma once
#include <cstdint>

#include "core/handle.h"
#include "graphs/model/projection.h"
#include "graphs/model/surface_cell_colour.h"
#include "ports/ports/color.h"

namespace calvora {

// State bits of a cell (the point's state byte): projected, colour computed, colour
// undefined, outside.
inline constexpr std::uint8_t kCellProjected = kPointProjected;
inline constexpr std::uint8_t kCellColoured = kCellColourComputed;
inline constexpr std::uint8_t kCellUndefined = kCellColourUndefined;
inline constexpr std::uint8_t kCellOutside = kPointOutside;

struct GridCell {
  Rgba colour{0, 0, 0, 0};
  ProjectedPoint point;
};

struct PlotGridHeader {
  std::int32_t rows = 0;
  std::int32_t cols = 0;
  double firstLevel = 0;  // contours only
  double levelStep = 0;   // contours only
};

// The exponent that makes a plot item without its grid: the grid is made at the graph's
// resolution when the item is first drawn or sampled (EnsureItemGrid), so that reading a
// file takes no memory for samples that are never drawn.
inline constexpr int kGridWhenDrawn = -1;

// A grid of rows x cols reset cells with both doubles cleared.
ObjHandle NewPlotGrid(int rows, int cols);
// A grid of (2^exponent + 1) x (2^exponent + 1) cells (exponent limited to 0..12).
ObjHandle NewPlotGridForExponent(int exponent);
// The header and the cells of a live grid block. Good until the block is freed.
PlotGridHeader* GridHeader(ObjHandle grid);
GridCell* GridCells(ObjHandle grid);
GridCell& GridCellAt(ObjHandle grid, int row, int col);

// Clears the projected and colour-computed bits of every cell and marks its coordinates
// invalid; polls for Escape at each cell.
void ResetPlotGrid(ObjHandle grid);

// The grid after the sampling exponent changed by delta. delta < 0: (rows / 2 + 1) x
// (cols / 2 + 1), where, when both old counts are odd, the new cells with even row and
// column take over old cell (2i, 2j); delta >= 0: (2 rows - 1) x (2 cols - 1) with old
// cell (i, j) at (2i, 2j). Every other cell starts uncomputed. The old grid is kept.
ObjHandle ResampledGrid(ObjHandle grid, int delta);

// The grid of a surface or contour item (slot 0), and its replacement (the old grid freed).
ObjHandle ItemGrid(ObjHandle item);
// The item's grid, made afresh at the resolution of the graph that holds the item when it
// has none.
ObjHandle EnsureItemGrid(ObjHandle item);
void ReplaceItemGrid(ObjHandle item, ObjHandle grid);
// Replaces the item's grid by its resampling.
void ResampleGrid(ObjHandle item, int delta);
// One step of a contour's own resolution: step -1 halves, step +1 doubles the grid.
void RescaleContourGrid(ObjHandle contour, int step);
// Drops what the item's grid has computed (the graph's samples are reset).
void ResetItemGrid(ObjHandle item);

}  // namespace calvora
