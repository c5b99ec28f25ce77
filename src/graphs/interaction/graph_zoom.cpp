#include "graphs/interaction/graph_zoom.h"

#include <chrono>
#include <thread>

#include "core/nodes/constructors.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/knowledge/theory.h"
#include "core/user_services.h"
#include "graphs/drawing/redraw_queue.h"
#include "graphs/graphs_services.h"
#include "graphs/interaction/graph_click_ui.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/graph_transform.h"
#include "graphs/scales/graph_ranges.h"

namespace calvora {
namespace {

inline constexpr int kZoomSteps = 6;
inline constexpr int kZoomPauseMs = 30;

// The bounds the transform holds, per axis, for a graph whose ranges touch.
void SetRangesFromTransform(ObjHandle graph) {
  const GraphTransform& t = CurrentGraphTransform();
  TheoryScope theory(graph);
  if (t.is3D) {
    ObjHandle b[6];
    for (int i = 0; i < 3; ++i) {
      b[2 * i] = MakeReal(t.centre[i] - t.span[i] / 2);
      b[2 * i + 1] = MakeReal(t.centre[i] + t.span[i] / 2);
    }
    SetGraphRanges3D(graph, b);
  } else {
    SetGraphRanges2D(graph, MakeReal(t.xmin), MakeReal(t.xmax), MakeReal(t.ymin),
                     MakeReal(t.ymax));
  }
  InvalidateGraph(graph, true);
}

void PrepareForZoom(ObjHandle graph) {
  const int raised = RunGuarded([&] { PrepareGraph(graph); });
  if (raised == 0) return;
  if (raised != kMsgRangeTooNarrow) RaiseError(raised);
  ClearErrorFlag();
  SetRangesFromTransform(graph);
}

void ShowZoomFeedback(bool zoomIn) {
  const Zone inner = CurrentGraphTransform().inner;
  for (int pass = 0; pass < 2; ++pass) {
    for (int w = 0; w < kZoomSteps; ++w) {
      GetUserServices().XorFrame(ZoomFeedbackZone(inner, w, zoomIn));
      std::this_thread::sleep_for(std::chrono::milliseconds(kZoomPauseMs));
    }
  }
}

// a...b becomes (a - d)...(b + d): out d = (b - a)/2, in d = (a - b)/4.
void ZoomedPair(ObjHandle range, bool zoomIn, ObjHandle* low, ObjHandle* high) {
  ObjHandle a = GetChild(range, 0), b = GetChild(range, 1);
  ObjHandle d = zoomIn ? MakeQuotient(MakeDifference(DupObj(a), DupObj(b)), MakeInteger(4))
                       : MakeQuotient(MakeDifference(DupObj(b), DupObj(a)), MakeInteger(2));
  *low = MakeDifference(DupObj(a), DupObj(d));
  *high = MakeSum(DupObj(b), d);
}

}  // namespace

Zone ZoomFeedbackZone(const Zone& z, int w, bool zoomIn) {
  Zone q = z;
  InsetZone(q, (z.right - z.left) / 4, (z.bottom - z.top) / 4);
  const int b = zoomIn ? 5 - w : w - 5;
  auto mix = [b](int qe, int ze) { return (qe * b + ze * (5 - b)) / 5; };
  Zone r;
  r.left = mix(q.left, z.left);
  r.top = mix(q.top, z.top);
  r.right = mix(q.right, z.right);
  r.bottom = mix(q.bottom, z.bottom);
  return r;
}

void ZoomGraphRanges(ObjHandle graph, bool zoomIn) {
  const int axes = GraphAxisCount(graph);
  ObjHandle bounds[6];
  for (int i = 0; i < axes; ++i) {
    ObjHandle range = GraphRange(graph, i);
    if (!range || ChildCount(range) != 2) {
      for (int j = 0; j < 2 * i; ++j) DisposeObj(bounds[j]);
      return;
    }
    ZoomedPair(range, zoomIn, &bounds[2 * i], &bounds[2 * i + 1]);
  }
  SetGraphRangeBounds(graph, bounds, axes);
}

void ZoomGraph(ObjHandle graph) {
  PrepareForZoom(graph);
  const bool zoomIn = CtrlAndAltHeld();
  ShowZoomFeedback(zoomIn);
  ZoomGraphRanges(graph, zoomIn);
  InvalidateGraph(graph, true);
}

void ShiftGraphRanges(ObjHandle graph, int dx, int dy) {
  PrepareGraph(graph);
  const GraphTransform& t = CurrentGraphTransform();
  ObjHandle x = GraphRange(graph, 0), y = GraphRange(graph, 1);
  if (!x || !y || ChildCount(x) != 2 || ChildCount(y) != 2) return;
  const double d = -dx * t.sx, f = dy * t.sy;
  SetGraphRanges2D(graph, BoundPlus(GetChild(x, 0), d), BoundPlus(GetChild(x, 1), d),
                   BoundPlus(GetChild(y, 0), f), BoundPlus(GetChild(y, 1), f));
}

}  // namespace calvora
