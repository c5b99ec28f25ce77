// The pan drag of a 2-D graph: a graph that renders quickly follows the mouse live, any
// other is scrolled on the view and re-rendered once the button is released. A press and
// release that neither moved nor lasted starts the animation of an animatable graph.
#include <cstdlib>

#include "core/knowledge/build_knowledge.h"
#include "core/user_services.h"
#include "graphs/animation/graph_animation.h"
#include "graphs/drawing/graph_draw.h"
#include "graphs/drawing/graph_image_render.h"
#include "graphs/drawing/redraw_queue.h"
#include "graphs/graphs_services.h"
#include "graphs/interaction/graph_click.h"
#include "graphs/interaction/graph_click_ui.h"
#include "graphs/interaction/graph_drag_loop.h"
#include "graphs/interaction/graph_zoom.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/graph_transform.h"
#include "notebook/notebook.h"

namespace calvora {
namespace {

inline constexpr int kPanMoveThreshold = 6;
inline constexpr long long kPanHoldMs = 250;

bool SamePoint(Point a, Point b) { return a.x == b.x && a.y == b.y; }

void UpdateMoved(GraphDragState& d, Point p) {
  if (std::abs(p.x - d.last.x) + std::abs(p.y - d.last.y) > kPanMoveThreshold ||
      GetUserServices().Ticks() - d.pressTime > kPanHoldMs)
    d.moved = true;
}

void LiveShift(ObjHandle graph, int dx, int dy) {
  ShiftGraphRanges(graph, dx, dy);
  ResetGraphSamples(graph);
  ImageOneGraph(graph);
  MarkNotebookDirty();
}

Zone ScrollArea(ObjHandle graph) {
  PrepareGraph(graph);
  const GraphTransform& t = CurrentGraphTransform();
  Zone z;
  IntersectZones(t.plot, t.frame, z);
  InsetZone(z, 1, 1);
  return z;
}

void PanMove(bool live, const Zone& area, Point p) {
  GraphDragState& d = CurrentGraphDrag();
  UpdateMoved(d, p);
  if (!d.moved || SamePoint(p, d.last)) return;
  if (live) {
    LiveShift(d.graph, p.x - d.last.x, p.y - d.last.y);
  } else {
    GetUserServices().ScrollZone(area, p.x - d.last.x, p.y - d.last.y);
  }
  d.last = p;
}

void PanRelease(bool live, Point p) {
  GraphDragState& d = CurrentGraphDrag();
  UpdateMoved(d, p);
  ObjHandle graph = d.graph;
  if (d.moved) {
    ForgetAnimation(graph);
  } else {
    UpdateKnowledge();
  }
  if (!d.moved && (GraphFlags(graph) & kGraphShowSentence)) {
    AnimateGraph(graph);
    return;
  }
  if (live) {
    if (d.moved) {
      LiveShift(graph, p.x - d.last.x, p.y - d.last.y);
    } else {
      LiveShift(graph, 0, 0);
    }
    return;
  }
  if (d.moved && !SamePoint(p, d.start)) ShiftGraphRanges(graph, p.x - d.start.x, p.y - d.start.y);
  InvalidateGraph(graph, true);
}

}  // namespace

void StartGraphPan(ObjHandle graph, Point p) {
  GraphDragState& d = CurrentGraphDrag();
  d = GraphDragState{graph, p, p, false, GetUserServices().Ticks()};
  const bool live = GraphFlags(graph) & kGraphQuickToRender;
  const Zone area = live ? Zone{} : ScrollArea(graph);
  const Point release =
      TrackGraphDrag(p, [live, area](Point q) { PanMove(live, area, q); }, nullptr);
  PanRelease(live, release);
}

}  // namespace calvora
