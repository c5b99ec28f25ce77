// The grid of a palette: rows x columns of cells, each holding the command code its button
// sends and the picture of the button's face. A button is a block of equal cells; its
// height and width follow from its code (ButtonSpan).
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "core/zone.h"

namespace calvora {

struct PaletteCell {
  std::int32_t code = 0;
  // The bitmap resource of the face: 0 none, negative hides the cell.
  std::int32_t picture = 0;
  // Carried with the cell when a grid is copied; zero in every grid.
  std::array<std::int32_t, 16> extra{};
};

struct PaletteGrid {
  int rows = 0;
  int columns = 0;
  // The cell laid over the button that opened a sub-palette; -1, -1 for a main grid.
  int anchorRow = -1;
  int anchorColumn = -1;
  std::vector<PaletteCell> cells;  // row-major

  bool Holds(int row, int column) const {
    return row >= 0 && column >= 0 && row < rows && column < columns;
  }
  PaletteCell& at(int row, int column) { return cells[static_cast<std::size_t>(row * columns + column)]; }
  const PaletteCell& at(int row, int column) const {
    return cells[static_cast<std::size_t>(row * columns + column)];
  }
  std::int32_t CodeAt(int row, int column) const { return Holds(row, column) ? at(row, column).code : 0; }
};

// The size of a cell and of the border of a layout.
struct PaletteMetrics {
  int cellHeight = 8;
  int cellWidth = 24;
  int border = 1;
};

// A grid of empty cells, anchor -1, -1.
PaletteGrid NewPaletteGrid(int rows, int columns);
// A grid of the new size holding the cells present in both; every non-empty cell that does
// not fit reports "CopyPalette Looses Button" and is counted in *lost (may be null). The
// anchor is copied.
PaletteGrid CopyPalette(const PaletteGrid& grid, int rows, int columns, int* lost = nullptr);

// The block of cells that makes the button holding a cell.
struct ButtonBlock {
  int firstRow = 0;
  int firstColumn = 0;
  int rows = 1;
  int columns = 1;
};
// The button that holds the cell: the run of equal codes through it is cut into blocks of
// the code's height and width from the run's first row and column; a block never reaches
// beyond its run.
ButtonBlock ButtonSpan(const PaletteGrid& grid, int row, int column);
// The button's zone in grid coordinates; *first tells whether the cell is the block's first
// cell (the one that draws the button).
Zone ButtonZone(const PaletteGrid& grid, int row, int column, const PaletteMetrics& m,
                bool* first = nullptr);

}  // namespace calvora
