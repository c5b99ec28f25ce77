#include "graphs/interaction/where_in_graph.h"

#include <optional>

#include "graphs/drawing/graph_draw.h"
#include "graphs/drawing/graph_draw_strip.h"
#include "graphs/drawing/graph_layout.h"
#include "graphs/graph_metrics.h"
#include "graphs/interaction/graph_click.h"
#include "graphs/model/graph_node.h"

namespace calvora {
namespace {

struct Answer {
  int* kind;
  int* help;
  Zone* zone;
  void set(int k, int h, const Zone& z) const {
    *kind = k;
    *help = h;
    *zone = z;
  }
};

Zone Square(int left, int top, int size) { return Zone{left, top, left + size, top + size, 0, 0}; }

// The plot area: a drag pans or turns the graph, or cuts with the armed scalpel.
void PlotRule(ObjHandle graph, const Answer& a) {
  const std::uint8_t flags = GraphFlags(graph);
  if (flags & kGraphScalpelUndoSaved) {
    *a.kind = kGraphCursorScalpelSticky;
    *a.help = kHelpGraphScalpel;
  } else if (flags & kGraphScalpel) {
    *a.kind = kGraphCursorScalpel;
    *a.help = kHelpGraphScalpel;
  } else {
    *a.kind = kGraphCursorPlot;
  }
}

// The strip at the right of the frame: the resize corner, the four buttons, then the plot
// area below the buttons.
void RightStrip(ObjHandle graph, const Zone& frame, const GraphMetrics& m, Point p, const Answer& a) {
  const int u = m.cornerSize;
  const Zone corner = Square(frame.right - u, frame.bottom - u, u);
  if (PtInZone(corner, p)) return a.set(0, kHelpGraphResize, corner);
  Zone below{frame.right - u, frame.top, frame.right, frame.bottom - u, 0, 0};
  if (GraphIconsShown() && StripShown(frame, m)) {
    for (int k = 0; k < kStripButtons; ++k) {
      const Zone button = StripButtonZone(frame, m.sizeStep, k);
      if (PtInZone(button, p)) return a.set(0, kHelpGraphZoomIn + k, button);
    }
    const Zone strip = StripZone(frame, m.sizeStep);
    if (PtInZone(strip, p)) return a.set(0, *a.help, strip);
    below.top = strip.bottom;
  }
  *a.zone = below;
  PlotRule(graph, a);
}

// The strip at the left of the frame: the item's icon at the top, the orientation icon of a
// 3-D graph at the bottom, the plot area between them.
void LeftStrip(ObjHandle graph, const Zone& frame, const GraphMetrics& m, Point p, const Answer& a) {
  const int u = m.cornerSize;
  const bool is3D = Is3DGraph(graph);
  const Zone orientation = Square(frame.left, frame.bottom - u, u);
  if (is3D && PtInZone(orientation, p)) return a.set(0, kHelpGraphOrientation, orientation);
  const Zone icon = Square(frame.left, frame.top, u);
  if (PtInZone(icon, p)) return a.set(0, kHelpGraphIcon, icon);
  *a.zone = Zone{frame.left, frame.top + u, frame.left + u, is3D ? frame.bottom - u : frame.bottom, 0, 0};
  PlotRule(graph, a);
}

// Below the frame: the animation sentence, then the boundaries, then the plot items, as
// the item's last measure pass placed them.
void LowerSections(ObjHandle graph, const Zone& frame, Point p, const Answer& a) {
  const Zone box = GraphItemAbsoluteBox(graph);
  Zone z = box;
  if (p.y < frame.bottom) {
    z.bottom = frame.bottom;
    return a.set(0, 0, z);
  }
  z.top = frame.bottom;
  const std::optional<GraphItemLayout> kept = MeasuredGraphLayout(graph);
  const GraphItemLayout l = kept ? *kept : MeasureGraphLayout(graph);
  const std::uint8_t flags = GraphFlags(graph);
  if (flags & kGraphShowSentence) {
    const int sentenceBottom = box.top + l.sentence.bottom;
    if (p.y < sentenceBottom) {
      z.bottom = sentenceBottom;
      return a.set(0, kHelpGraphAnimation, z);
    }
    z.top = sentenceBottom;
  }
  if (!(flags & kGraphShowDetails) || l.details.firstItemTop < 0) return a.set(0, kHelpGraphBounds, z);
  const int firstItem = box.top + l.details.firstItemTop;
  if (p.y >= firstItem) {
    z.top = firstItem;
    return a.set(0, kHelpGraphPlots, z);
  }
  z.bottom = firstItem;
  a.set(0, kHelpGraphBounds, z);
}

}  // namespace

void WhereInGraph(ObjHandle graph, Point p, int* kind, int* help, Zone* zone) {
  const Answer a{kind, help, zone};
  const Zone frame = GraphFrameZoneOf(graph);
  const GraphMetrics m = MetricsForScale(GraphMeasureScale());
  const int u = m.cornerSize;
  if (!PtInZone(frame, p)) return LowerSections(graph, frame, p, a);
  if (p.x > frame.right - u) return RightStrip(graph, frame, m, p, a);
  if (p.x < frame.left + u) return LeftStrip(graph, frame, m, p, a);
  *zone = Zone{frame.left + u, frame.top, frame.right - u, frame.bottom, 0, 0};
  PlotRule(graph, a);
}

}  // namespace calvora
