#include "editing/palettes/palette_grid.h"

#include <algorithm>

#include "core/errors.h"
#include "editing/palettes/palette_codes.h"

namespace calvora {

PaletteGrid NewPaletteGrid(int rows, int columns) {
  PaletteGrid grid;
  grid.rows = std::max(rows, 0);
  grid.columns = std::max(columns, 0);
  grid.cells.assign(static_cast<std::size_t>(grid.rows * grid.columns), PaletteCell{});
  return grid;
}

PaletteGrid CopyPalette(const PaletteGrid& grid, int rows, int columns, int* lost) {
  PaletteGrid copy = NewPaletteGrid(rows, columns);
  copy.anchorRow = grid.anchorRow;
  copy.anchorColumn = grid.anchorColumn;
  int dropped = 0;
  for (int r = 0; r < grid.rows; ++r)
    for (int c = 0; c < grid.columns; ++c) {
      const PaletteCell& cell = grid.at(r, c);
      if (copy.Holds(r, c)) {
        copy.at(r, c) = cell;
      } else if (cell.code != 0) {
        CALVORA_INTERNAL_CHECK("CopyPalette Looses Button");
        ++dropped;
      }
    }
  if (lost) *lost = dropped;
  return copy;
}

namespace {

// The first and last index of the run of `code` through `at` along one direction; the run
// only grows towards `last` for a non-empty code.
template <class CodeAt>
void RunThrough(int at, int limit, std::int32_t code, CodeAt codeAt, int* first, int* last) {
  *first = at;
  while (*first > 0 && codeAt(*first - 1) == code) --*first;
  *last = at;
  if (code == 0) return;
  while (*last + 1 < limit && codeAt(*last + 1) == code) ++*last;
}

// The block of `size` cells (0: the whole run) that holds `at` in the run first..last.
void CutBlock(int at, int first, int last, int size, int* blockFirst, int* blockSize) {
  int runLength = last - first + 1;
  if (size <= 0 || size > runLength) size = runLength;
  *blockFirst = first + (at - first) / size * size;
  *blockSize = std::min(size, last - *blockFirst + 1);
}

}  // namespace

ButtonBlock ButtonSpan(const PaletteGrid& grid, int row, int column) {
  ButtonBlock block{row, column, 1, 1};
  if (!grid.Holds(row, column)) return block;
  std::int32_t code = grid.at(row, column).code;
  int rowFirst, rowLast, colFirst, colLast;
  RunThrough(row, grid.rows, code, [&](int r) { return grid.at(r, column).code; }, &rowFirst, &rowLast);
  RunThrough(column, grid.columns, code, [&](int c) { return grid.at(row, c).code; }, &colFirst,
             &colLast);
  CutBlock(row, rowFirst, rowLast, ButtonRowsOfCode(code), &block.firstRow, &block.rows);
  CutBlock(column, colFirst, colLast, ButtonRunsWide(code) ? 0 : 1, &block.firstColumn,
           &block.columns);
  return block;
}

Zone ButtonZone(const PaletteGrid& grid, int row, int column, const PaletteMetrics& m, bool* first) {
  ButtonBlock b = ButtonSpan(grid, row, column);
  Zone z;
  z.top = b.firstRow * m.cellHeight;
  z.bottom = z.top + b.rows * m.cellHeight;
  z.left = b.firstColumn * m.cellWidth;
  z.right = z.left + b.columns * m.cellWidth;
  if (first) *first = b.firstRow == row && b.firstColumn == column;
  return z;
}

}  // namespace calvora
