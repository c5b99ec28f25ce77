#include "graphs/drawing/redraw_queue.h"

#include "algebra/commands/steps/conclusions.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/placement.h"
#include "graphs/drawing/graph_draw.h"
#include "graphs/drawing/graph_image.h"
#include "graphs/drawing/graph_image_render.h"
#include "graphs/graph_draw_context.h"
#include "graphs/graphs_services.h"
#include "graphs/model/graph_node.h"
#include "graphs/motion/animation_state.h"
#include "notebook/current_notebook.h"
#include "core/file_view.h"
#include "notebook/notebook.h"

namespace calvora {
namespace {

// Calls f on every graph of a theory tree; groups are searched, graphs are not entered.
template <class F>
void ForEachGraph(ObjHandle container, F&& f) {
  if (!IsTheory(container)) return;
  const int n = ChildCount(container);
  for (int i = FirstProp(container); i < n; ++i) {
    ObjHandle item = GetChild(container, i);
    if (IsGraph(item))
      f(item);
    else if (IsTheory(item))
      ForEachGraph(item, f);
  }
}

bool NoBox(const Zone& z) { return z.right < z.left || z.bottom < z.top; }

}  // namespace

void QueueGraph(ObjHandle graph) {
  Notebook* nb = FindNotebook(graph);
  if (nb && !nb->graphQueue.find(graph)) nb->graphQueue.push(graph);
}

bool ImageQueuedGraph(Notebook& notebook) {
  if (notebook.graphQueue.isEmpty()) return false;
  ObjHandle graph = notebook.graphQueue.pop();
  if (IsLiveHandle(graph) && IsGraph(graph)) ImageOneGraph(graph);
  return true;
}

void DeDrawGraph(ObjHandle graph, bool requested) {
  Notebook* nb = FindNotebook(graph);
  if (!nb) {
    CALVORA_INTERNAL_CHECK("DeDrawGraph");
    return;
  }
  const Zone frame = GraphFrameZone(graph);
  if (!NoBox(GraphItemAbsoluteBox(graph))) {
    const bool invalidate = !nb->settings.holdGraphRedraw || requested;
    for (int i = 0; i < nb->viewCount; ++i) {
      FileView* view = nb->views[i];
      if (!view) continue;
      if (invalidate) {
        view->invalidateZone(frame);
      } else if (oGraphPort* port = view->drawPort()) {
        DrawGraphPlaceholder(MakeGraphDrawContext(*port), graph, frame);
      }
    }
  }
  ForgetCachedPixmap(graph);
  SetGraphFlags(graph, requested ? kGraphRenderRequested : 0, requested ? 0 : kGraphRenderRequested);
  if (GraphFlags(graph) & kGraphShowSentence) ForgetAnimation(graph);
}

void InvalidateGraph(ObjHandle graph, bool requested) {
  if (RenderingGraph()) return;
  DeDrawGraph(graph, requested);
  ZeroContings(graph);
  ResetGraphSamples(graph);
}

void InvalidateAllGraphs(ObjHandle container) {
  ForEachGraph(container, [](ObjHandle g) { InvalidateGraph(g, false); });
}

void FlushGraphImages(Notebook& notebook) {
  ForEachGraph(notebook.root, [](ObjHandle g) {
    ForgetCachedPixmap(g);
    ForgetAnimation(g);
  });
  for (int i = 0; i < notebook.viewCount; ++i)
    if (notebook.views[i]) notebook.views[i]->invalidate();
}

void RedrawChangedGraphs() {
  Notebook* nb = Cur().curNotebook;
  if (!nb) return;
  ForEachGraph(nb->root, [](ObjHandle g) {
    if (!FindCachedPixmap(g)) DeDrawGraph(g, true);
  });
}

}  // namespace calvora
