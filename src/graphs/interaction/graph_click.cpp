#include "graphs/interaction/graph_click.h"

#include "core/core_services.h"
#include "core/user_services.h"
#include "editing/undo_buffer.h"
#include "graphs/drawing/graph_draw.h"
#include "graphs/drawing/graph_draw_strip.h"
#include "graphs/drawing/redraw_queue.h"
#include "graphs/graph_draw_context.h"
#include "graphs/graphs_services.h"
#include "graphs/interaction/graph_click_ui.h"
#include "graphs/interaction/graph_scalpel.h"
#include "graphs/interaction/graph_turn_drag.h"
#include "graphs/interaction/graph_zoom.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/graph_transform.h"
#include "graphs/scales/auto_scale.h"
#include "notebook/notebook.h"

namespace calvora {
namespace {

GraphMetrics ClickMetrics() { return MetricsForScale(GraphMeasureScale()); }

Zone LowerRightCorner(const Zone& f, int c) { return Zone{f.right - c, f.bottom - c, f.right, f.bottom, 0, 0}; }
Zone LowerLeftCorner(const Zone& f, int c) { return Zone{f.left, f.bottom - c, f.left + c, f.bottom, 0, 0}; }

void PressResolution(ObjHandle graph, const Zone& frame, const GraphMetrics& m, Point p) {
  const int delta = PtInZone(StripUpperHalf(frame, m.sizeStep), p) ? 1 : -1;
  const int e = SamplingExponent(graph), to = e + delta;
  const Zone strip = StripZone(frame, m.sizeStep);
  const Zone button = StripButtonZone(frame, m.sizeStep, 2);
  const Zone box{strip.left - 8 * m.lineHeight, button.top, strip.left, button.bottom, 0, 0};
  const bool preview = to >= 0 && to <= 10;
  if (preview) {
    char text[64];
    ResolutionPreviewText(e, to, text, sizeof text);
    GetUserServices().ShowPreview(text, box);
  }
  const bool released = GetUserServices().TrackButtonPress(button);
  if (preview) InvalidateActiveZone(box);
  if (released) ClickResolutionButton(graph, delta);
}

void PressStripButton(ObjHandle graph, const Zone& frame, const GraphMetrics& m, int k,
                      Point p) {
  const Zone button = StripButtonZone(frame, m.sizeStep, k);
  if (k == 2) return PressResolution(graph, frame, m, p);
  if (!GetUserServices().TrackButtonPress(button)) return;
  if (k == 0) return ClickScalpelButton(graph, button);
  if (k == 1) {
    UndoSaveObj(graph);
    return ZoomGraph(graph);
  }
  ClickDetailsButton(graph, button);
}

// True when the point lies in the strip (a button's press is handled there).
bool ClickStrip(ObjHandle graph, const Zone& frame, const GraphMetrics& m, Point p) {
  if (!GraphIconsShown() || !StripShown(frame, m)) return false;
  for (int k = 0; k < kStripButtons; ++k) {
    if (PtInZone(StripButtonZone(frame, m.sizeStep, k), p)) {
      PressStripButton(graph, frame, m, k, p);
      return true;
    }
  }
  return PtInZone(StripZone(frame, m.sizeStep), p);
}

void ResetOrientation(ObjHandle graph) {
  UndoSaveObj(graph);
  AutoScaleGraph(graph);
  GetCoreServices().InvalChange(graph);
  SetGraphRotation(graph, kDefaultViewRotation);
  InvalidateGraph(graph, true);
  MarkNotebookDirty();
}

void DragPlotArea(ObjHandle graph, Point p) {
  const bool is3D = Is3DGraph(graph);
  const std::uint8_t flags = GraphFlags(graph);
  if (flags & kGraphScalpel) {
    const bool sticky = flags & kGraphScalpelUndoSaved;
    if (!sticky) UndoSaveObj(graph);
    if (is3D) {
      StartScalpel3D(p, graph);
    } else {
      StartScalpel2D(p, graph);
    }
    if (sticky) return;
    // A one-shot scalpel is disarmed once used.
    GetUserServices().InvertZone(StripButtonZone(GraphFrameZoneOf(graph), ClickMetrics().sizeStep, 0));
    SetGraphFlags(graph, 0, kGraphScalpel | kGraphScalpelUndoSaved);
    return;
  }
  UndoSaveObj(graph);
  if (is3D) {
    if (oGraphPort* port = ActiveGraphPort()) StartTurnGraph(MakeGraphDrawContext(*port), graph, p);
  } else {
    StartGraphPan(graph, p);
  }
}

}  // namespace

Zone GraphFrameZoneOf(ObjHandle graph) {
  SetGraphFrameZone(graph);
  return CurrentGraphTransform().frame;
}

bool ClickGraph(ObjHandle graph, Point p) {
  const Zone frame = GraphFrameZoneOf(graph);
  const GraphMetrics m = ClickMetrics();
  if (ClickStrip(graph, frame, m, p)) return true;
  if (PtInZone(LowerRightCorner(frame, m.cornerSize), p)) {
    UndoSaveObj(graph);
    StartGraphResize(graph, p);
    return true;
  }
  PrepareGraph(graph);
  if (Is3DGraph(graph) && PtInZone(LowerLeftCorner(frame, m.cornerSize), p)) {
    if (GetUserServices().TrackButtonPress(LowerLeftCorner(frame, m.cornerSize))) ResetOrientation(graph);
    return true;
  }
  if (!PtInZone(frame, p)) return false;
  DragPlotArea(graph, p);
  return true;
}

bool RClickGraph(ObjHandle graph, Point p) { return ClickGraph(graph, p); }

}  // namespace calvora
