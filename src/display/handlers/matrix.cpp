// Matrices: a grid of cells one script level smaller; a one-row matrix is a row of its
// cells separated by commas. Its brackets are its parentheses.
#include <algorithm>
#include <vector>

#include "core/nodes/constructors.h"
#include "display/handlers/handler_support.h"
#include "display/handlers/operator_rows.h"
#include "display/handlers/structures.h"

namespace calvora {

namespace {

const RowSpec kMatrixRow{",", 0, 2};

struct Grid {
  int rows = 0;
  int columns = 0;
};

Grid GridOf(ObjHandle node) {
  Grid g;
  GetMatrixDims(node, &g.rows, &g.columns);
  if (g.rows * g.columns > ChildCount(node)) g.rows = g.columns = 0;
  return g;
}

}  // namespace

LayoutSize SizeMatrix(DisplayContext& ctx, ObjHandle node) {
  const Grid g = GridOf(node);
  if (g.rows <= 1) return SizeRowWith(ctx, node, kMatrixRow);
  std::vector<LayoutSize> cells;
  int widest = 0, ascent = 0, descent = 0;
  {
    LevelScope scope(ctx, NextScriptLevel(ctx.level));
    for (int i = 0; i < g.rows * g.columns; ++i) {
      cells.push_back(SizeChild(ctx, node, i));
      widest = std::max(widest, cells.back().width);
      ascent = std::max(ascent, cells.back().baseline);
      descent = std::max(descent, cells.back().height - cells.back().baseline);
    }
  }
  const int u = ctx.metrics().unit;
  const int colW = widest + ctx.metrics().quarterScale;
  ascent += u;
  descent += u;
  const int rowH = ascent + descent;
  for (int i = 0; i < g.rows * g.columns; ++i) {
    const int row = i / g.columns, column = i % g.columns;
    PlaceObj(ctx, GetChild(node, i), column * colW + (colW - cells[i].width) / 2,
             row * rowH + ascent - cells[i].baseline);
  }
  const int h = rowH * g.rows;
  const int baseline = g.rows % 2 ? (h - rowH) / 2 + ascent : h / 2;
  return LayoutSize{colW * g.columns, h, baseline};
}

void DrawMatrix(DisplayContext& ctx, ObjHandle node) {
  if (GridOf(node).rows <= 1) return DrawRowWith(ctx, node, kMatrixRow);
  DrawOperands(ctx, node);
}

}  // namespace calvora
