#include "graphs/interaction/graph_click_ui.h"
#include "core/current_state.h"
#include "graphs/drawing/graph_draw.h"
#include "graphs/drawing/graph_image.h"
#include "graphs/graph_draw_context.h"
#include "core/file_view.h"
#include "ports/ports/pixmap.h"

namespace calvora {

GraphDragState& CurrentGraphDrag() {
  static GraphDragState drag;
  return drag;
}

FileView* ActiveGraphView() { return Cur().curNotebook ? Cur().activeView : nullptr; }

oGraphPort* ActiveGraphPort() {
  FileView* view = ActiveGraphView();
  return view ? view->drawPort() : nullptr;
}

void InvalidateActiveZone(const Zone& zone) {
  if (FileView* view = ActiveGraphView()) view->invalidateZone(zone);
}

// The image holds the frame at its absolute place.
void RedrawBorderIntoImage(ObjHandle graph) {
  oPixMap* image = FindCachedPixmap(graph);
  if (!image) return;
  DrawGraphBorder(MakeGraphDrawContext(*image), graph, GraphFrameZone(graph));
}

}  // namespace calvora
