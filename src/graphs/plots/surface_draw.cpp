#include "graphs/plots/surface_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/nodes/obj.h"
#include "graphs/graph_draw_context.h"
#include "graphs/model/face_shading.h"
#include "graphs/model/graph_transform.h"
#include "graphs/plots/phase_colour.h"
#include "graphs/render/depth_key.h"
#include "graphs/scales/grid_range.h"
#include "ports/ports/port.h"

namespace calvora {
namespace {

// Just past a grid position, so that a variable never lands exactly on a range's end.
constexpr double kNudge = 0.0001;

Rgba PlainPhase(double re, double im) { return ValueToColor(re, im, false); }

void SampleCell(ObjHandle surface, GridCell& cell) {
  SamplePoint(GetChild(surface, kSurfacePoint), &cell.point);
}

// Polygon modes: 2 draws by exclusive or, any other copies.
constexpr int kPlainMode = 0;
constexpr int kExclusiveOrMode = 2;
// startSmoothLine's solid pattern and copy mode.
constexpr int kSolidLine = 0;
constexpr int kCopyLineMode = 1;

int PatternOf(int optics) {
  if (optics == 1) return kExclusiveOrMode;
  if (optics == 2) return 3;
  return 0;
}

// Cells at least this many pixels across show the mesh in full; at most kMeshFadeEnd
// across, none: a dense surface keeps its colours instead of turning the mesh colour.
constexpr double kMeshFullSize = 12;
constexpr double kMeshFadeEnd = 3;

// The mesh colour of a cell with those screen corners: the mesh's own colour over the fill
// in proportion as the cell is large.
Rgba MeshColour(const Point at[4], const Rgba& mesh, const Rgba& fill, bool filled) {
  if (!filled) return mesh;
  double area = 0;
  for (int k = 0; k < 4; ++k) {
    const Point& a = at[k];
    const Point& b = at[(k + 1) % 4];
    area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  const double size = std::sqrt(std::fabs(area) / 2);
  const double w = std::clamp((size - kMeshFadeEnd) / (kMeshFullSize - kMeshFadeEnd), 0.0, 1.0);
  auto mix = [w](std::uint8_t m, std::uint8_t f) {
    return static_cast<std::uint8_t>(std::lround(w * m + (1 - w) * f));
  };
  return Rgba{mix(mesh.r, fill.r), mix(mesh.g, fill.g), mix(mesh.b, fill.b), 255};
}

}  // namespace

SurfaceColouring PrepareSurfaceColouring(ObjHandle surface) {
  SurfaceColouring c;
  c.settings = SurfaceColourSettingsOf(surface);
  c.colour = SplitSurfaceColour(GetChild(surface, kSurfaceColour));
  c.range = EvalSurfaceColourRange(c.colour);
  return c;
}

void ColourSurfaceCell(const SurfaceColouring& colouring, GridCell& cell) {
  if (cell.point.state & kCellColoured) return;
  ExprColourValues values(colouring.colour.expression, PlainPhase);
  CellColour c{cell.colour, cell.point.state};
  SurfaceCellColor(colouring.settings, values, &c, colouring.range);
  cell.colour = c.colour;
  cell.point.state = c.flags;
}

void DrawSurfaceCell(const GraphDrawContext& ctx, const GridCell& c0, const GridCell& c1,
                     const GridCell& c2, const GridCell& c3, bool mesh, int optics) {
  // The shading takes the view coordinates of diagonal corners at indices 0 and 3, 1 and 2.
  const GridCell* corners[4] = {&c0, &c1, &c2, &c3};
  constexpr int kShadeIndex[4] = {0, 1, 3, 2};
  Point at[5];
  for (int k = 0; k < 4; ++k)
    if (!FixedToScreen(corners[k]->point, kShadeIndex[k], &at[k])) return;
  const bool filled = (c0.point.state & kCellUndefined) == 0;
  if (!filled && !mesh) return;
  Rgba colour = c0.colour;
  colour.a = 255;
  if (optics >= kOpticsColoured && CurrentGraphTransform().is3D) ShadeFace(&colour, optics);
  oGraphPort* port = &ctx.port;
  port->setColors(nullptr, nullptr);
  const int width = mesh ? ctx.hairlineWidth() : 0;
  const int mode = filled ? PatternOf(optics) : kPlainMode;
  // In copy mode the mesh is stroked as a smooth (antialiased) line right after the cell's
  // fill, before the next cell, so that nearer cells still cover the edges of farther ones;
  // by exclusive or the outline stays part of the exact polygon.
  const bool smoothMesh = mesh && mode != kExclusiveOrMode;
  // An unfilled cell (drawn only with the mesh) shows its whole outline: the run of points
  // is closed by hand.
  at[4] = at[0];
  // Native ports move the points they are given to the device, so the edges are kept apart.
  Point edges[5];
  std::copy(at, at + 5, edges);
  if (filled) port->paintPolygon(4, at, &colour, mode, smoothMesh ? 0 : width, 0);
  if (!smoothMesh) return;
  port->startSmoothLine(width, MeshColour(edges, port->foreColor, colour, filled), kSolidLine,
                        kCopyLineMode);
  port->moveTo(edges[0].x, edges[0].y);
  for (int k = 1; k < 5; ++k) port->lineTo(edges[k].x, edges[k].y);
  port->endLine();
}

void DrawSurfaceItem(const GraphDrawContext& ctx, ObjHandle surface) {
  ObjHandle grid = EnsureItemGrid(surface);
  const SurfaceColouring colouring = PrepareSurfaceColouring(surface);
  const SurfaceSettings s = *SurfaceSettingsOf(surface);
  const bool mesh = s.mesh.value - 1 != 0;
  const PlotGridHeader h = *GridHeader(grid);
  GridRange rows(GetChild(surface, kSurfaceFirstRange), h.rows - 1);
  for (int i = 0; i < h.rows; ++i) {
    rows.PutAt(i + kNudge);
    GridRange cols(GetChild(surface, kSurfaceSecondRange), h.cols - 1);
    for (int j = 0; j < h.cols; ++j) {
      cols.PutAt(j + kNudge);
      GridCell& cell = GridCellAt(grid, i, j);
      if (!(cell.point.state & kCellColoured)) {
        rows.PutAt(i - 0.5 + kNudge);
        cols.PutAt(j - 0.5 + kNudge);
        ColourSurfaceCell(colouring, cell);
        rows.PutAt(i + kNudge);
        cols.PutAt(j + kNudge);
      }
      SampleCell(surface, cell);
      if (i >= 1 && j >= 1)
        DrawSurfaceCell(ctx, cell, GridCellAt(grid, i, j - 1), GridCellAt(grid, i - 1, j - 1),
                        GridCellAt(grid, i - 1, j), mesh, s.optics.value);
    }
  }
}

namespace {

// The cells of one surface as the depth sort samples and colours them, the ranges bound at
// the steps asked for.
class SurfaceSampling final : public SurfaceCellAccess {
 public:
  SurfaceSampling(ObjHandle surface, const SurfaceColouring& colouring, GridRange& rows,
                  GridRange& columns)
      : surface_(surface), colouring_(colouring), rows_(rows), columns_(columns) {}

  bool CornerSampled(int row, int column) override {
    return (Cell(row, column).point.state & kCellProjected) != 0;
  }
  void SampleCorner(int row, int column, double rowStep, double columnStep) override {
    rows_.PutAt(rowStep);
    columns_.PutAt(columnStep);
    SampleCell(surface_, Cell(row, column));
  }
  bool CellColoured(int row, int column) override {
    return (Cell(row, column).point.state & kCellColoured) != 0;
  }
  void ColourCell(int row, int column, double rowStep, double columnStep) override {
    rows_.PutAt(rowStep);
    columns_.PutAt(columnStep);
    ColourSurfaceCell(colouring_, Cell(row, column));
  }
  std::int32_t CornerDepth(int row, int column) override {
    return PointDepth(Cell(row, column).point);
  }

 private:
  GridCell& Cell(int row, int column) { return GridCellAt(ItemGrid(surface_), row, column); }

  ObjHandle surface_;
  const SurfaceColouring& colouring_;
  GridRange& rows_;
  GridRange& columns_;
};

}  // namespace

int EstimateSurfaceElements(ObjHandle surface) {
  ObjHandle grid = EnsureItemGrid(surface);
  return EstimateDepthElements(kObjSurface, GridHeader(grid)->rows, GridHeader(grid)->cols);
}

void CollectSurfaceDepthKeys(ObjHandle surface, DepthKeyCollector& keys) {
  ObjHandle grid = EnsureItemGrid(surface);
  const PlotGridHeader h = *GridHeader(grid);
  const SurfaceColouring colouring = PrepareSurfaceColouring(surface);
  GridRange rows(GetChild(surface, kSurfaceFirstRange), h.rows - 1);
  GridRange cols(GetChild(surface, kSurfaceSecondRange), h.cols - 1);
  SurfaceSampling sampling(surface, colouring, rows, cols);
  CollectSurfaceKeys(surface, h.rows, h.cols, sampling, keys);
}

void SurfaceDepthSource::DrawElement(std::uint32_t part) {
  const int i = PartHigh(part), j = PartLow(part);
  ObjHandle grid = ItemGrid(surface_);
  if (!grid || i + 1 >= GridHeader(grid)->rows || j + 1 >= GridHeader(grid)->cols) return;
  const SurfaceSettings s = *SurfaceSettingsOf(surface_);
  DrawSurfaceCell(ctx_, GridCellAt(grid, i, j), GridCellAt(grid, i, j + 1),
                  GridCellAt(grid, i + 1, j + 1), GridCellAt(grid, i + 1, j),
                  s.mesh.value != kMeshNone, s.optics.value);
}

}  // namespace calvora
