// Rendering a graph into a port: the items under an error frame with the graph as the
// statement whose reads are recorded, the error box in their place when they raise, then
// the border.
#include "algebra/commands/steps/recompute.h"
#include "core/knowledge/knowledge_state.h"
#include "core/knowledge/build_knowledge.h"
#include "core/errors.h"
#include "core/knowledge/knowledge.h"
#include "core/nodes/placement.h"
#include "core/text/resstrings.h"
#include "core/knowledge/theory.h"
#include "display/display_settings.h"
#include "graphs/drawing/graph_draw.h"
#include "graphs/graph_draw_context.h"
#include "graphs/graphs_services.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/graph_transform.h"
#include "graphs/motion/animation_state.h"
#include "notebook/notebook.h"
#include "ports/ports/port.h"

namespace calvora {
namespace {

bool gRenderingGraph = false;

bool Empty(const Zone& z) { return z.right <= z.left || z.bottom <= z.top; }

void ClipToPlot(const GraphDrawContext& ctx, const Zone& frame) {
  Zone clip = frame;
  InsetZone(clip, ctx.metrics.pad, ctx.metrics.pad);
  if (!Empty(ctx.update)) IntersectZones(clip, ctx.update, clip);
  ctx.port.clipToZone(&clip);
}

void RenderItems(const GraphDrawContext& ctx, ObjHandle graph, const Zone& frame,
                 bool* inContext) {
  SetCurConc(graph);
  if (!TheoryKnowledge(graph)) BuildKnowledgeQuiet(graph);
  PrepareGraph(graph);
  ClipToPlot(ctx, frame);
  const bool animated = GraphFlags(graph) & kGraphShowSentence;
  if (animated) {
    BeginAnimationContext(graph);
    *inContext = true;
  }
  DrawGraphItems(ctx, graph);
  if (!animated) return;
  if (*inContext) EndAnimationContext();
  *inContext = false;
  DrawGraphMessage(ctx, GetResString(kMsgClickToAnimate), 'b');
}

void ShowRenderError(const GraphDrawContext& ctx, ObjHandle graph, const Zone& frame,
                     int message) {
  ctx.port.clipToZone(&frame);
  DrawGraphErrorBox(ctx, frame, message);
  SetCurConc(kNoObj);
  ClearErrorFlag();
  ClearTheory();
  if (Notebook* nb = FindNotebook(graph)) MarkKnowledgeStale(nb);
  PauseAnimation();
}

}  // namespace

bool RenderingGraph() { return gRenderingGraph; }

RenderingGraphScope::RenderingGraphScope() : saved_(gRenderingGraph) { gRenderingGraph = true; }

RenderingGraphScope::~RenderingGraphScope() { gRenderingGraph = saved_; }

// The graphs' controls show when either icon switch of the notebook's display is on.
bool GraphIconsShown() { return EitherIconSwitch(CurrentDisplaySettings()); }

Zone GraphFrameZone(ObjHandle graph) {
  SetGraphFrameZone(graph);
  return CurrentGraphTransform().frame;
}

void RenderGraph(const GraphDrawContext& ctx, ObjHandle graph) {
  // The clip of the drawing around the graph (a printed page's zone) holds again afterwards,
  // so that what is drawn after the graph stays inside it.
  const Zone outer = ctx.port.clip;
  const Zone frame = GraphFrameZone(graph);
  SetGraphFlags(graph, 0, kGraphRenderRequested);
  int raised = 0;
  {
    RenderingGraphScope rendering;
    bool inContext = false;
    raised = RunGuarded([&] { RenderItems(ctx, graph, frame, &inContext); });
    if (inContext) RunGuarded([&] { EndAnimationContext(); });
    if (raised == 0) {
      SetCurConc(kNoObj);
    } else {
      ShowRenderError(ctx, graph, frame, raised);
    }
  }
  ctx.port.clipToZone(&outer);
  DrawGraphBorder(ctx, graph, frame);
}

}  // namespace calvora
