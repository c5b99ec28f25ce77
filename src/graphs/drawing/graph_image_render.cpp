#include "graphs/drawing/graph_image_render.h"

#include <memory>

#include "core/errors.h"
#include "core/nodes/placement.h"
#include "editing/highlight.h"
#include "graphs/drawing/graph_draw.h"
#include "graphs/drawing/graph_image.h"
#include "graphs/graph_draw_context.h"
#include "graphs/graphs_services.h"
#include "graphs/model/graph_node.h"
#include "notebook/current_notebook.h"
#include "core/file_view.h"
#include "notebook/notebook.h"
#include "ports/ports/pixel_format.h"
#include "ports/ports/pixmap.h"

namespace calvora {
namespace {

// No image could be made: the graph is drawn straight onto the view, clipped to its frame,
// and nothing is cached.
void DrawWithoutImage(oGraphPort& port, ObjHandle graph, const Zone& frame, Notebook* nb) {
  const bool current = nb == Cur().curNotebook;
  if (current) ShowHilite(false);
  const GraphDrawContext ctx = MakeGraphDrawContext(port, frame, false);
  DrawGraphBorder(ctx, graph, frame);
  RenderGraph(ctx, graph);
  if (current) ShowHilite(true);
}

void ImageForView(oGraphPort& port, ObjHandle graph, const Zone& frame, Notebook* nb,
                  bool active) {
  std::unique_ptr<oPixMap> image;
  int raised = RunGuarded([&] {
    image.reset(NewPixMap(frame, port.scale, kFormatScreen));
    ImageGraphForView(port, graph, image.release(), active);
  });
  if (raised == 0) return;
  ClearErrorFlag();
  DrawWithoutImage(port, graph, frame, nb);
}

}  // namespace

void ImageGraphForView(oGraphPort& view, ObjHandle graph, oPixMap* image, bool active) {
  std::unique_ptr<oPixMap> owned(image);
  const Zone frame = GraphFrameZone(graph);
  const int w = frame.right - frame.left, h = frame.bottom - frame.top;
  view.clipToZone(&frame);
  const bool quick = GraphFlags(graph) & kGraphQuickToRender;
  if (!quick && view.isAreaVisible(frame.left, frame.top, w, h)) {
    if (active) ShowHilite(false);
    const GraphDrawContext onView = MakeGraphDrawContext(view, frame, false);
    // The frame may still hold pixels of what was there before (a scroll whose paint has not
    // come yet): the saved image must hold only the graph.
    view.eraseZone(frame);
    DrawGraphBorder(onView, graph, frame);
    RenderGraph(onView, graph);
    view.savePix(frame.left, frame.top, owned.get());
  } else {
    owned->eraseZone(frame);
    RenderGraph(MakeGraphDrawContext(*owned, frame, false), graph);
    if (active) ShowHilite(false);
    view.restorePix(frame.left, frame.top, owned.get());
  }
  if (active) ShowHilite(true);
  view.clipToZone(nullptr);
  StoreCachedPixmap(graph, owned.release());
}

void ImageOneGraph(ObjHandle graph) {
  Notebook* nb = FindNotebook(graph);
  if (!nb) {
    CALVORA_INTERNAL_CHECK("ImageOneGraph");
    return;
  }
  const Zone frame = GraphFrameZone(graph);
  for (int i = 0; i < nb->viewCount; ++i) {
    oGraphPort* port = nb->views[i] ? nb->views[i]->drawPort() : nullptr;
    if (port) ImageForView(*port, graph, frame, nb, nb->views[i] == Cur().activeView);
  }
}

}  // namespace calvora
