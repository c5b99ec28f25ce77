#include "graphs/interaction/graph_hit.h"

#include <optional>

#include "graphs/drawing/graph_draw.h"
#include "graphs/drawing/graph_draw_strip.h"
#include "graphs/drawing/graph_layout.h"
#include "graphs/graph_metrics.h"
#include "graphs/interaction/graph_click.h"
#include "graphs/model/graph_node.h"

namespace calvora {
namespace {

Zone MakeZone(int left, int top, int right, int bottom) { return Zone{left, top, right, bottom, 0, 0}; }

// The plot area: the scalpel's cursors when it is armed, else the cursor of the drag.
void PlotRule(ObjHandle graph, int* cursor, int* help) {
  const std::uint8_t flags = GraphFlags(graph);
  if (flags & kGraphScalpelUndoSaved) {
    *cursor = kGraphCursorScalpelSticky;
    *help = kHelpScalpel;
  } else if (flags & kGraphScalpel) {
    *cursor = kGraphCursorScalpel;
    *help = kHelpScalpel;
  } else {
    *cursor = kGraphCursorPlot;
  }
}

// Inside the frame: the strips' squares and buttons, else the plot area of the zone left.
void WhereInFrame(ObjHandle graph, const Zone& f, Point p, int* cursor, int* help, Zone* zone) {
  const GraphMetrics m = MetricsForScale(GraphMeasureScale());
  const int u = m.cornerSize;
  if (p.x > f.right - u) {
    const Zone corner = MakeZone(f.right - u, f.bottom - u, f.right, f.bottom);
    if (PtInZone(corner, p)) {
      *zone = corner;
      *help = kHelpResize;
      return;
    }
    int below = f.top;
    if (GraphIconsShown() && StripShown(f, m)) {
      for (int k = 0; k < kStripButtons; ++k) {
        const Zone button = StripButtonZone(f, m.sizeStep, k);
        if (PtInZone(button, p)) {
          *zone = button;
          *help = kHelpZoomIn + k;
          return;
        }
      }
      const Zone strip = StripZone(f, m.sizeStep);
      if (PtInZone(strip, p)) {
        *zone = strip;
        return;
      }
      below = strip.bottom;
    }
    *zone = MakeZone(f.right - u, below, f.right, f.bottom - u);
  } else if (p.x < f.left + u) {
    const bool is3D = Is3DGraph(graph);
    const Zone orientation = MakeZone(f.left, f.bottom - u, f.left + u, f.bottom);
    if (is3D && PtInZone(orientation, p)) {
      *zone = orientation;
      *help = kHelpOrientation;
      return;
    }
    const Zone icon = MakeZone(f.left, f.top, f.left + u, f.top + u);
    if (PtInZone(icon, p)) {
      *zone = icon;
      *help = kHelpStatementIcon;
      return;
    }
    *zone = MakeZone(f.left, f.top + u, f.left + u, is3D ? f.bottom - u : f.bottom);
  } else {
    *zone = MakeZone(f.left + u, f.top, f.right - u, f.bottom);
  }
  PlotRule(graph, cursor, help);
}

// Below the frame: beside it, the animation sentence, the bounds and the details.
void WhereBelowFrame(ObjHandle graph, const Zone& f, Point p, int* help, Zone* zone) {
  const Zone box = GraphItemAbsoluteBox(graph);
  if (p.y < f.bottom) {
    *zone = MakeZone(box.left, box.top, box.right, f.bottom);
    *help = 0;
    return;
  }
  const std::optional<GraphItemLayout> kept = MeasuredGraphLayout(graph);
  const GraphItemLayout layout = kept ? *kept : MeasureGraphLayout(graph);
  const std::uint8_t flags = GraphFlags(graph);
  int top = f.bottom;
  if (flags & kGraphShowSentence) {
    const int sentenceBottom = box.top + layout.sentence.bottom;
    if (p.y < sentenceBottom) {
      *zone = MakeZone(box.left, top, box.right, sentenceBottom);
      *help = kHelpSentence;
      return;
    }
    top = sentenceBottom;
  }
  if ((flags & kGraphShowDetails) && layout.details.firstItemTop >= 0) {
    const int itemsTop = box.top + layout.details.firstItemTop;
    if (p.y >= itemsTop) {
      *zone = MakeZone(box.left, itemsTop, box.right, box.bottom);
      *help = kHelpDetails;
      return;
    }
    *zone = MakeZone(box.left, top, box.right, itemsTop);
    *help = kHelpBounds;
    return;
  }
  *zone = MakeZone(box.left, top, box.right, box.bottom);
  *help = kHelpBounds;
}

}  // namespace

void WhereInGraph(ObjHandle graph, Point p, int* cursor, int* help, Zone* zone) {
  const Zone frame = GraphFrameZoneOf(graph);
  *cursor = kGraphCursorArrow;
  if (PtInZone(frame, p)) {
    WhereInFrame(graph, frame, p, cursor, help, zone);
  } else {
    WhereBelowFrame(graph, frame, p, help, zone);
  }
}

}  // namespace calvora
