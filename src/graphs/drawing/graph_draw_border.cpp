// The frame border with its corner bitmaps, the placeholder, the messages over the plot and
// the error box of a failed rendering.
#include <algorithm>
#include <string>

#include "core/errors.h"
#include "core/text/resstrings.h"
#include "graphs/drawing/graph_draw.h"
#include "graphs/drawing/graph_draw_strip.h"
#include "graphs/graph_draw_context.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/graph_transform.h"
#include "ports/ports/native_port.h"
#include "ports/ports/port.h"
#include "ports/ports/wrapped_text.h"

namespace calvora {
namespace {

constexpr int kResizeCorner[3] = {8248, 8249, 17584};
constexpr int kLowerLeft2D[3] = {8217, 8216, 17328};
constexpr int kLowerLeft3D[3] = {8219, 8218, 17344};
constexpr int kViewDirection[6][3] = {{8242, 8236, 17488}, {8243, 8237, 17504},
                                      {8244, 8238, 17520}, {8245, 8239, 17536},
                                      {8246, 8240, 17552}, {8247, 8241, 17568}};

int ForLevel(const int ids[3], int level) { return ids[std::clamp(level, 0, 2)]; }

void DrawIconIn(oGraphPort& port, const int ids[3], int level, const Zone& zone) {
  port.drawImage(ForLevel(ids, level), zone, port.foreColor, port.backColor, 0);
}

void DrawCorners(oGraphPort& port, ObjHandle graph, const Zone& frame, const GraphMetrics& m) {
  const int c = m.cornerSize;
  Zone resize{frame.right - c, frame.bottom - c, frame.right, frame.bottom, 0, 0};
  DrawIconIn(port, kResizeCorner, m.iconLevel, resize);
  port.frameZone(resize, m.thinPen, kOpaqueBlack, 0, 1);
  Zone lowerLeft{frame.left, frame.bottom - c, frame.left + c, frame.bottom, 0, 0};
  bool is3D = Is3DGraph(graph);
  DrawIconIn(port, is3D ? kLowerLeft3D : kLowerLeft2D, m.iconLevel, lowerLeft);
  port.frameZone(lowerLeft, m.thinPen, kOpaqueBlack, 0, 1);
  if (!is3D) return;
  int code = std::clamp(CurrentGraphTransform().viewAxisCode, 0, 5);
  DrawIconIn(port, kViewDirection[code], m.iconLevel, lowerLeft);
}

Zone Inset(Zone z, int by) {
  InsetZone(z, by, by);
  return z;
}

}  // namespace

void DrawGraphBorder(const GraphDrawContext& ctx, ObjHandle graph, const Zone& frame) {
  const GraphMetrics& m = ctx.metrics;
  ctx.port.frameZone(frame, m.thinPen, kOpaqueBlack, 0, 1);
  if (ctx.copyMode || !GraphIconsShown()) return;
  DrawControlStrip(ctx, graph, frame);
  DrawCorners(ctx.port, graph, frame, m);
}

void DrawGraphPlaceholder(const GraphDrawContext& ctx, ObjHandle graph, const Zone& frame) {
  const GraphMetrics& m = ctx.metrics;
  ctx.port.eraseZone(frame);
  HatchRect(ctx.port, frame, m.pad, m.thinPen, 4 * m.unit, 8 * m.unit);
  bool animatable = GraphFlags(graph) & kGraphShowSentence;
  DrawGraphMessage(ctx, GetResString(animatable ? kMsgClickToAnimate : kMsgClickToRedraw), 'c');
  DrawGraphBorder(ctx, graph, frame);
}

void DrawGraphMessage(const GraphDrawContext& ctx, std::string_view text, char where) {
  const GraphTransform& t = CurrentGraphTransform();
  const GraphMetrics& m = ctx.metrics;
  oGraphPort& port = ctx.port;
  Zone ink;
  port.stringSize(text, m.font, &ink);
  const int w = ink.right - ink.left, h = ink.bottom - ink.top;
  Zone box;
  if (where == 'b') {
    box = Zone{t.plot.left + m.margin, t.plot.bottom - h - m.margin, 0, 0, 0, 0};
  } else if (where == 'c') {
    box = Zone{(t.frame.left + t.frame.right - w) / 2, (t.frame.top + t.frame.bottom - h) / 2,
               0, 0, 0, 0};
  } else {
    CALVORA_INTERNAL_CHECK("DrawGraphMessage");
    return;
  }
  box.right = box.left + w;
  box.bottom = box.top + h;
  box = Inset(box, -m.pad);
  Zone frame = t.frame;
  port.clipToZone(&frame);
  port.eraseZone(box);
  port.drawString(text, m.font, box.left + m.pad, box.top + ink.extra + m.pad);
  port.clipToZone(nullptr);
}

void DrawGraphErrorBox(const GraphDrawContext& ctx, const Zone& frame, int message) {
  const GraphMetrics& m = ctx.metrics;
  oGraphPort& port = ctx.port;
  port.frameZone(frame, m.margin, kGraphErrorColour, 0, 1);
  Zone inner = Inset(frame, m.unit);
  port.setColors(&kGraphErrorColour, nullptr);
  std::string text = GetResString(kMsgGraphAlert);
  text += GetResString(message);
  bool roomy = inner.right - inner.left >= m.lineHeight || inner.bottom - inner.top >= m.lineHeight;
  if (roomy) {
    port.eraseZone(inner);
    DrawWrappedText(port, text, m.font, inner);
  }
  if (ErrorContextDrawer() != ErrorContextKind::kNone) {
    Zone lower = inner;
    lower.top = inner.bottom - (inner.bottom - inner.top) / 3;
    DrawErrorContext(port, lower);
  }
  port.setColors(&kOpaqueBlack, nullptr);
}

}  // namespace calvora
