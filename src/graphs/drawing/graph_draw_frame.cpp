// The measure pass of a graph item and its painting: the plot area from the image or a
// placeholder, the animation sentence and the details section below it, placed by the
// layout the measure pass kept.
#include <algorithm>
#include <string>

#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/placement.h"
#include "core/text/resstrings.h"
#include "graphs/drawing/graph_draw.h"
#include "graphs/drawing/graph_image.h"
#include "graphs/drawing/graph_layout.h"
#include "graphs/drawing/graph_typeset.h"
#include "graphs/drawing/redraw_queue.h"
#include "graphs/graph_draw_context.h"
#include "graphs/model/graph_node.h"
#include "notebook/notebook.h"
#include "ports/ports/pixmap.h"
#include "ports/ports/port.h"

namespace calvora {
namespace {

// Marks an owned expression of the graph hidden from the notebook layout: the graph lays
// out its ranges and animation itself.
void HideFromLayout(ObjHandle node) {
  if (!IsNode(node)) return;
  ObjPtr(node)->flags = static_cast<std::uint8_t>(ObjPtr(node)->flags | kFlagHidden);
}

int PortScaleForLayout() { return GraphMeasureScale(); }

bool Meets(const Zone& a, const Zone& b) {
  Zone common;
  return IntersectZones(a, b, common);
}

bool Empty(const Zone& z) { return z.right <= z.left || z.bottom <= z.top; }

Zone Offset(Zone z, const Zone& by) {
  OffsetZone(z, by.left, by.top);
  return z;
}

std::string WaitingText() {
  const std::string blanks(10, ' ');
  return blanks + GetResString(kMsgGraphWaiting) + blanks;
}

void DrawSentenceZone(const GraphDrawContext& ctx, ObjHandle graph, const GraphItemLayout& l,
                      const Zone& box) {
  const GraphMetrics& m = ctx.metrics;
  oGraphPort& port = ctx.port;
  Zone zone{l.frame.left, l.frame.bottom + m.pad, l.width, box.bottom - box.top, 0, 0};
  if (GraphFlags(graph) & kGraphShowDetails) zone.bottom = l.details.firstRangeTop - m.margin - m.pad;
  zone = Offset(zone, box);
  port.eraseZone(zone);
  InsetZone(zone, m.pad, m.pad);
  port.frameZone(zone, m.thinPen, kOpaqueBlack, 0, 1);
  DrawAnimationSentence(port, graph);
}

void DrawDetailsZone(const GraphDrawContext& ctx, ObjHandle graph, const GraphItemLayout& l,
                     const Zone& box) {
  const GraphMetrics& m = ctx.metrics;
  oGraphPort& port = ctx.port;
  const bool afterSentence = GraphFlags(graph) & kGraphShowSentence;
  const int top = afterSentence ? l.details.firstRangeTop - m.margin - m.pad : l.frame.bottom + m.pad;
  Zone zone{l.frame.left, top, l.width, box.bottom - box.top, 0, 0};
  zone = Offset(zone, box);
  port.eraseZone(zone);
  InsetZone(zone, m.pad, m.pad);
  DrawGraphDetails(port, graph);
  const int rule = l.details.firstItemTop >= 0 ? box.top + l.details.firstItemTop - m.margin
                                               : zone.bottom - m.margin;
  port.paintZone(Zone{zone.left, rule, zone.right, rule + m.thinPen, 0, 0}, kOpaqueBlack);
  port.frameZone(zone, m.thinPen, kOpaqueBlack, 0, 1);
}

}  // namespace

GraphSize SizeGraph(ObjHandle graph) {
  for (int i = FirstChildIndex(graph); i < ChildCount(graph); ++i)
    HideFromLayout(GetChild(graph, i));
  const GraphItemLayout l = MeasureGraphLayout(graph);
  return GraphSize{l.width, l.height, l.frame.bottom};
}

int AnimationSentenceBottom(ObjHandle graph) {
  Zone frame = GraphFrame(graph);
  Zone sentence = TypesetAnimationSentence(graph, MetricsForScale(PortScaleForLayout()).margin,
                                           (frame.right - frame.left) * PortScaleForLayout() / 16);
  return sentence.bottom;
}

void DrawGraphFrame(const GraphDrawContext& ctx, ObjHandle graph) {
  const std::optional<GraphItemLayout> measured = MeasuredGraphLayout(graph);
  const GraphItemLayout l = measured ? *measured : MeasureGraphLayout(graph);
  const Zone box = GraphItemAbsoluteBox(graph);
  const GraphMetrics& m = ctx.metrics;
  DrawPlotArea(ctx, graph);
  const std::uint8_t flags = GraphFlags(graph);
  if (flags & kGraphShowSentence) DrawSentenceZone(ctx, graph, l, box);
  if (flags & kGraphShowDetails) DrawDetailsZone(ctx, graph, l, box);
  if (box.right - box.left > l.frame.right + m.pad) {
    Zone strip{l.frame.right + m.pad, 0, box.right - box.left, l.frame.bottom + 2 * m.pad, 0, 0};
    ctx.port.eraseZone(Offset(strip, box));
  }
}

void DrawPlotArea(const GraphDrawContext& ctx, ObjHandle graph) {
  oGraphPort& port = ctx.port;
  const Zone frame = GraphFrameZone(graph);
  if (!Empty(ctx.update) && !Meets(frame, ctx.update)) return;
  if (ctx.copyMode) {
    RenderGraph(ctx, graph);
    return;
  }
  if (oPixMap* image = FindCachedPixmap(graph)) {
    port.restorePix(frame.left, frame.top, image);
    return;
  }
  Notebook* nb = FindNotebook(graph);
  const bool alwaysRedraw = !nb || !nb->settings.holdGraphRedraw;
  const bool autoDraw = !nb || nb->settings.rippleImmediately;
  const bool requested = GraphFlags(graph) & kGraphRenderRequested;
  if ((!alwaysRedraw || !autoDraw) && !requested) {
    DrawGraphPlaceholder(ctx, graph, frame);
    return;
  }
  QueueGraph(graph);
  port.eraseZone(frame);
  DrawGraphBorder(ctx, graph, frame);
  if (alwaysRedraw || requested) DrawGraphMessage(ctx, WaitingText(), 'c');
}

}  // namespace calvora
