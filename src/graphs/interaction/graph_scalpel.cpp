// The 2-D scalpel: the rubber band follows the mouse in exclusive-or mode and the graph's
// ranges are set to the rectangle selected.
#include <algorithm>

#include "core/nodes/obj.h"
#include "core/user_services.h"
#include "graphs/drawing/redraw_queue.h"
#include "graphs/graphs_services.h"
#include "graphs/interaction/graph_click_ui.h"
#include "graphs/interaction/graph_drag_loop.h"
#include "graphs/interaction/graph_scalpel.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/graph_transform.h"
#include "graphs/scales/graph_ranges.h"

namespace calvora {
namespace {

struct RubberBand {
  Point start;
  Zone rect;  // empty at the start
  bool drawn = false;
};

void XorBand(const RubberBand& b) {
  if (b.drawn) GetUserServices().XorFrame(b.rect);
}

void BandMove(RubberBand& b, Point p) {
  XorBand(b);
  b.rect = Zone{std::min(b.start.x, p.x), std::min(b.start.y, p.y), std::max(b.start.x, p.x),
                std::max(b.start.y, p.y), 0, 0};
  b.drawn = true;
  XorBand(b);
}

}  // namespace

void ZoomGraphToRect(ObjHandle graph, const Zone& rect) {
  const GraphTransform& t = CurrentGraphTransform();
  ObjHandle x = GraphRange(graph, 0), y = GraphRange(graph, 1);
  if (!x || !y || ChildCount(x) != 2 || ChildCount(y) != 2) return;
  ObjHandle a = GetChild(x, 0), e = GetChild(y, 1);
  SetGraphRanges2D(graph, BoundPlus(a, (rect.left - t.plot.left) * t.sx),
                   BoundPlus(a, (rect.right - t.plot.left) * t.sx),
                   BoundPlus(e, (t.plot.top - rect.bottom) * t.sy),
                   BoundPlus(e, (t.plot.top - rect.top) * t.sy));
}

void StartScalpel2D(Point p, ObjHandle graph) {
  RubberBand band{p, Zone{p.x, p.y, p.x, p.y, 0, 0}, false};
  TrackGraphDrag(p, [&band](Point q) { BandMove(band, q); }, nullptr);
  XorBand(band);
  const int pens = 4 * MetricsForScale(GraphMeasureScale()).thinPen;
  if (band.rect.right - band.rect.left <= pens && band.rect.bottom - band.rect.top <= pens)
    return;
  PrepareGraph(graph);
  ZoomGraphToRect(graph, band.rect);
  InvalidateGraph(graph, true);
}

}  // namespace calvora
