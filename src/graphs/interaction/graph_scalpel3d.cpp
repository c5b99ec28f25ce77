// The 3-D scalpel: the press finds the surface or contour cell under the mouse nearest the
// viewer, the drag selects a rectangle of cells from it (drawn in exclusive-or mode), and
// the release sets the graph's ranges to the box of the selected grid points.
#include <algorithm>
#include <cstdint>
#include <functional>

#include "calc/evaluator/calculator.h"
#include "core/nodes/constructors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_types.h"
#include "core/user_services.h"
#include "core/knowledge/theory.h"
#include "graphs/drawing/redraw_queue.h"
#include "graphs/graphs_services.h"
#include "graphs/interaction/graph_click_ui.h"
#include "graphs/interaction/graph_drag_loop.h"
#include "graphs/interaction/graph_scalpel.h"
#include "graphs/model/graph_lookup.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/graph_transform.h"
#include "graphs/sampling/plot_grid.h"
#include "graphs/scales/graph_ranges.h"

namespace calvora {
namespace {

inline constexpr int kMissBeepMask = 7;
inline constexpr int kMissMessageAt = 30;

int gMisses = 0;

bool ProjectedAt(ObjHandle grid, int r, int c, int index, Point* out) {
  const PlotGridHeader* h = GridHeader(grid);
  if (r < 0 || c < 0 || r >= h->rows || c >= h->cols) return false;
  const ProjectedPoint& pt = GridCellAt(grid, r, c).point;
  return (pt.state & kCellProjected) && FixedToScreen(pt, index, out);
}

// The screen point of (r, c), or of its first projected neighbour when the step is coarse.
bool CornerPoint(ObjHandle grid, int r, int c, int step, int index, Point* out) {
  if (ProjectedAt(grid, r, c, index, out)) return true;
  if (step <= 1) return false;
  for (int dr = -1; dr <= 1; ++dr)
    for (int dc = -1; dc <= 1; ++dc)
      if (ProjectedAt(grid, r + dr, c + dc, index, out)) return true;
  return false;
}

long long Cross(Point a, Point b, Point p) {
  return static_cast<long long>(a.x - p.x) * (b.y - p.y) -
         static_cast<long long>(a.y - p.y) * (b.x - p.x);
}

bool InTriangle(Point a, Point b, Point c, Point p) {
  const long long s[3] = {Cross(a, b, p), Cross(b, c, p), Cross(c, a, p)};
  const bool nonNegative = s[0] >= 0 && s[1] >= 0 && s[2] >= 0;
  const bool nonPositive = s[0] <= 0 && s[1] <= 0 && s[2] <= 0;
  return nonNegative || nonPositive;
}

bool QuadHit(ObjHandle grid, int i, int j, int a, Point p) {
  Point q[4];
  const int rows[4] = {i, i, i + a, i + a}, cols[4] = {j, j + a, j + a, j};
  for (int k = 0; k < 4; ++k)
    if (!CornerPoint(grid, rows[k], cols[k], a, k, &q[k])) return false;
  return InTriangle(q[0], q[2], q[1], p) || InTriangle(q[0], q[2], q[3], p);
}

int CellDepth(ObjHandle grid, int i, int j, int a) {
  return (PointDepth(GridCellAt(grid, i, j).point) +
          PointDepth(GridCellAt(grid, i + a, j + a).point)) /
         2;
}

// The selected cell rectangle: columns left..right, rows top..bottom (far edges beyond).
struct CellRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool contains(int i, int j) const { return top <= i && i < bottom && left <= j && j < right; }
};

void XorCell(ObjHandle grid, int i, int j) {
  Point q[4];
  const int rows[4] = {i, i, i + 1, i + 1}, cols[4] = {j, j + 1, j + 1, j};
  for (int k = 0; k < 4; ++k)
    if (!ProjectedAt(grid, rows[k], cols[k], k, &q[k])) return;
  GetUserServices().XorPolygon(4, q);
}

// Draws the cells in exactly one of the two rectangles again.
void XorDifference(ObjHandle grid, const CellRect& was, const CellRect& now) {
  const int top = std::min(was.top, now.top), bottom = std::max(was.bottom, now.bottom);
  const int left = std::min(was.left, now.left), right = std::max(was.right, now.right);
  for (int i = top; i < bottom; ++i)
    for (int j = left; j < right; ++j)
      if (was.contains(i, j) != now.contains(i, j)) XorCell(grid, i, j);
}

struct Selection {
  ScalpelCell anchor, last;
  ObjHandle grid;
  CellRect rect;
};

void SelectionMove(Selection& s, Point p) {
  ScalpelCell c;
  if (!FindScalpelCell(s.anchor.item, p, &c)) return;
  if (c.row == s.last.row && c.col == s.last.col) return;
  const int a = s.anchor.step;
  CellRect next{std::min(s.anchor.col, c.col), std::min(s.anchor.row, c.row),
                std::max(s.anchor.col, c.col) + a, std::max(s.anchor.row, c.row) + a};
  XorDifference(s.grid, s.rect, next);
  s.rect = next;
  s.last = c;
}

ObjHandle OwningGraph(ObjHandle item) {
  ObjHandle g = item;
  while (g && TypeOf(g) != kObjGraph3D) g = ParentOf(g);
  return g;
}

void ZoomToSelection(const Selection& s) {
  const PlotGridHeader* h = GridHeader(s.grid);
  int lo[3] = {INT32_MAX, INT32_MAX, INT32_MAX}, hi[3] = {INT32_MIN, INT32_MIN, INT32_MIN};
  for (int i = s.rect.top; i <= std::min(s.rect.bottom, h->rows - 1); ++i)
    for (int j = s.rect.left; j <= std::min(s.rect.right, h->cols - 1); ++j) {
      const ProjectedPoint& pt = GridCellAt(s.grid, i, j).point;
      if (!(pt.state & kCellProjected)) continue;
      const int v[3] = {pt.x, pt.y, pt.z};
      for (int k = 0; k < 3; ++k) lo[k] = std::min(lo[k], v[k]), hi[k] = std::max(hi[k], v[k]);
    }
  ObjHandle graph = OwningGraph(s.anchor.item);
  if (!graph || lo[0] > hi[0]) return;
  for (int k = 0; k < 3; ++k) {
    ObjHandle range = GraphRange(graph, k);
    if (!range || ChildCount(range) != 2) return;
  }
  const GraphTransform& t = CurrentGraphTransform();
  TheoryScope theory(graph);
  ObjHandle bounds[6];
  for (int k = 0; k < 3; ++k) {
    double low = 0, high = 0;
    ScalpelAxisBounds(t.centre[k], t.k[k], lo[k], hi[k], &low, &high);
    ObjHandle range = GraphRange(graph, k);
    ObjHandle a = GetChild(range, 0), b = GetChild(range, 1);
    bounds[2 * k] = BoundPlus(a, low - CalcReal(a));
    bounds[2 * k + 1] = BoundPlus(b, high - CalcReal(b));
  }
  SetGraphRanges3D(graph, bounds);
  InvalidateGraph(graph, true);
}

void RunSelection(Point p, const ScalpelCell& found) {
  Selection s{found, found, ItemGrid(found.item), CellRect{}};
  const int a = found.step;
  s.rect = CellRect{found.col, found.row, found.col + a, found.row + a};
  const Zone frame = CurrentGraphTransform().frame;
  GetUserServices().ClipFeedback(&frame);
  XorDifference(s.grid, CellRect{}, s.rect);
  TrackGraphDrag(p, [&s](Point q) { SelectionMove(s, q); }, nullptr);
  XorDifference(s.grid, s.rect, CellRect{});
  GetUserServices().ClipFeedback(nullptr);
  if (s.rect.right - s.rect.left <= a && s.rect.bottom - s.rect.top <= a) return;
  ZoomToSelection(s);
}

void CountMiss() {
  if ((gMisses & kMissBeepMask) == kMissBeepMask) GetUserServices().Beep();
  if (gMisses == kMissMessageAt) GetUserServices().ShowError(kMsgScalpelHowTo3D);
  ++gMisses;
}

}  // namespace

int ScalpelStep(int rows, int cols) { return std::max(1, (rows + cols) / 32); }

bool FindScalpelCell(ObjHandle item, Point p, ScalpelCell* best) {
  ObjHandle grid = ItemGrid(item);
  if (!grid) return false;
  const PlotGridHeader* h = GridHeader(grid);
  const int a = ScalpelStep(h->rows, h->cols);
  bool found = false;
  for (int i = 0; i < h->rows - a; i += a)
    for (int j = 0; j < h->cols - a; j += a) {
      if (!QuadHit(grid, i, j, a, p)) continue;
      const int depth = CellDepth(grid, i, j, a);
      if (best->item && depth >= best->depth) continue;
      *best = ScalpelCell{item, i, j, a, depth};
      found = true;
    }
  return found;
}

void ScalpelAxisBounds(double centre, double k, int smallest, int largest, double* low,
                       double* high) {
  *low = centre + smallest / (k * 4096);
  *high = centre + largest / (k * 4096);
  if (*low != *high) return;
  if (*low > 0) *low = 0;
  if (*high < 0) *high = 0;
  if (*low == *high) *low = -1, *high = 1;
}

int ScalpelMissCount() { return gMisses; }
void ResetScalpelMissCount() { gMisses = 0; }

void StartScalpel3D(Point p, ObjHandle graph) {
  PrepareGraph(graph);
  ScalpelCell best;
  ForEachGraphItem(graph, [&](ObjHandle item) {
    if (TypeOf(item) == kObjSurface || TypeOf(item) == kObjContour)
      FindScalpelCell(item, p, &best);
  });
  if (!best.item) return CountMiss();
  gMisses = 0;
  RunSelection(p, best);
}

}  // namespace calvora
