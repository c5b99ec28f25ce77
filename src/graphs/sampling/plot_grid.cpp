#include "graphs/sampling/plot_grid.h"

#include <algorithm>
#include <cstddef>
#include <type_traits>

#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_storage.h"
#include "core/user_abort.h"
#include "graphs/model/graph_fixed.h"
#include "graphs/model/graph_node.h"

namespace calvora {
namespace {

static_assert(std::is_trivially_copyable_v<GridCell>, "cells are copied as bytes");
static_assert(std::is_trivially_copyable_v<PlotGridHeader>, "the header is copied as bytes");

constexpr int kMaxGridExponent = 12;

std::size_t GridBytes(int rows, int cols) {
  return sizeof(PlotGridHeader) +
         static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols) * sizeof(GridCell);
}

void ResetCell(GridCell& cell) {
  cell.point.state &= static_cast<std::uint8_t>(~(kCellProjected | kCellColoured));
  cell.point.x = cell.point.y = cell.point.z = kFixedInvalid;
}

}  // namespace

ObjHandle NewPlotGrid(int rows, int cols) {
  rows = std::max(rows, 0);
  cols = std::max(cols, 0);
  ObjHandle grid = AllocObjHandle(GridBytes(rows, cols));
  PlotGridHeader* h = GridHeader(grid);
  h->rows = rows;
  h->cols = cols;
  GridCell* cells = GridCells(grid);
  for (int k = 0; k < rows * cols; ++k) ResetCell(cells[k]);
  return grid;
}

ObjHandle NewPlotGridForExponent(int exponent) {
  const int n = (1 << std::clamp(exponent, 0, kMaxGridExponent)) + 1;
  return NewPlotGrid(n, n);
}

PlotGridHeader* GridHeader(ObjHandle grid) {
  return reinterpret_cast<PlotGridHeader*>(HandleBlock(grid));
}

GridCell* GridCells(ObjHandle grid) {
  return reinterpret_cast<GridCell*>(HandleBlock(grid) + sizeof(PlotGridHeader));
}

GridCell& GridCellAt(ObjHandle grid, int row, int col) {
  return GridCells(grid)[static_cast<std::size_t>(row) * GridHeader(grid)->cols + col];
}

void ResetPlotGrid(ObjHandle grid) {
  const PlotGridHeader h = *GridHeader(grid);
  for (int k = 0; k < h.rows * h.cols; ++k) {
    ResetCell(GridCells(grid)[k]);
    CheckUserAbort();
  }
}

ObjHandle ResampledGrid(ObjHandle grid, int delta) {
  const PlotGridHeader old = *GridHeader(grid);
  if (delta < 0) {
    ObjHandle fresh = NewPlotGrid(old.rows / 2 + 1, old.cols / 2 + 1);
    if (old.rows % 2 == 1 && old.cols % 2 == 1) {
      const PlotGridHeader h = *GridHeader(fresh);
      for (int i = 0; i < h.rows; i += 2)
        for (int j = 0; j < h.cols; j += 2) GridCellAt(fresh, i, j) = GridCellAt(grid, 2 * i, 2 * j);
    }
    return fresh;
  }
  ObjHandle fresh = NewPlotGrid(std::max(2 * old.rows - 1, 0), std::max(2 * old.cols - 1, 0));
  for (int i = 0; i < old.rows; ++i) {
    for (int j = 0; j < old.cols; ++j) GridCellAt(fresh, 2 * i, 2 * j) = GridCellAt(grid, i, j);
    CheckUserAbort();
  }
  return fresh;
}

ObjHandle ItemGrid(ObjHandle item) {
  ObjHandle grid = GetChild(item, 0);
  return IsLiveHandle(grid) && HandleKind(grid) == BlockKind::kRaw ? grid : kNoObj;
}

ObjHandle EnsureItemGrid(ObjHandle item) {
  if (ObjHandle grid = ItemGrid(item)) return grid;
  ObjHandle grid = NewPlotGridForExponent(GraphResolution(item));
  PutSlot(item, 0, grid);
  return grid;
}

void ReplaceItemGrid(ObjHandle item, ObjHandle grid) {
  ObjHandle old = ItemGrid(item);
  PutSlot(item, 0, grid);
  if (old) DisposeObjHandle(old);
}

void ResampleGrid(ObjHandle item, int delta) {
  // An item not drawn yet has no grid: it gets one at the graph's resolution when drawn.
  ObjHandle grid = ItemGrid(item);
  if (!grid) return;
  ReplaceItemGrid(item, ResampledGrid(grid, delta));
}

void RescaleContourGrid(ObjHandle contour, int step) {
  // A contour's own step is taken from the graph's resolution.
  EnsureItemGrid(contour);
  ResampleGrid(contour, step < 0 ? -1 : 1);
}

void ResetItemGrid(ObjHandle item) {
  if (ObjHandle grid = ItemGrid(item)) ResetPlotGrid(grid);
}

}  // namespace calvora
