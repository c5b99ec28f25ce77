// The resize drag of a graph's lower-right corner: the frame and inner outlines and the
// size texts follow the mouse in exclusive-or mode; the release sets the new frame.
#include <algorithm>
#include <cstdio>

#include "core/core_services.h"
#include "core/text/resstrings.h"
#include "core/user_services.h"
#include "graphs/drawing/graph_image.h"
#include "graphs/drawing/redraw_queue.h"
#include "graphs/graphs_services.h"
#include "graphs/interaction/graph_click.h"
#include "graphs/interaction/graph_click_ui.h"
#include "graphs/interaction/graph_drag_loop.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/graph_transform.h"
#include "notebook/notebook.h"
#include "notebook/notebook_display.h"
#include "notebook/notebook_layout.h"
#include "message_numbers.h"

namespace calvora {
namespace {

inline constexpr int kLeastInnerSize = 10;

struct ResizeState {
  ObjHandle graph;
  Zone frame, inner;
  Zone box;        // the item's absolute box
  Point offset;    // the press from the frame's lower-right corner
  GraphMetrics m;
  int scale = 16;
};

void DrawOutlines(const ResizeState& r) {
  UserServices& ui = GetUserServices();
  ui.XorFrame(r.frame);
  if (r.inner.right != r.frame.right || r.inner.bottom != r.frame.bottom) ui.XorFrame(r.inner);
  char text[64];
  ResizeSizeText(r.frame.right - r.frame.left, r.scale, text, sizeof text);
  ui.XorText(text, r.frame.right + r.m.lineGap, r.frame.bottom - r.m.lineHeight, false);
  ResizeSizeText(r.frame.bottom - r.frame.top, r.scale, text, sizeof text);
  ui.XorText(text, r.frame.right, r.frame.bottom, true);
}

void ResizeMove(ResizeState& r, Point p) {
  const int right = std::max(p.x - r.offset.x,
                             r.inner.left + (r.frame.right - r.inner.right) + kLeastInnerSize);
  const int bottom = std::max(p.y - r.offset.y,
                              r.inner.top + (r.frame.bottom - r.inner.bottom) + kLeastInnerSize);
  const int dx = right - r.frame.right, dy = bottom - r.frame.bottom;
  if (dx == 0 && dy == 0) return;
  DrawOutlines(r);
  r.frame.right += dx;
  r.inner.right += dx;
  r.frame.bottom += dy;
  r.inner.bottom += dy;
  DrawOutlines(r);
}

void ResizeRelease(ResizeState& r) {
  const int unit = r.m.unit;
  const int right = std::max(r.frame.right, r.frame.left + unit) - r.box.left;
  const int bottom = std::max(r.frame.bottom, r.frame.top + unit) - r.box.top;
  Zone slots = GraphFrame(r.graph);
  slots.left = 1;
  slots.top = 1;
  slots.right = right * 16 / r.scale;
  slots.bottom = bottom * 16 / r.scale;
  SetGraphFrame(r.graph, slots);
  InvalNodeSizeUp(r.graph);
  ForgetCachedPixmap(r.graph);
  DeDrawGraph(r.graph, false);
  GetCoreServices().InvalChange(r.graph);
  SetGraphFlags(r.graph, kGraphRenderRequested, 0);
  MarkNotebookDirty();
  UpdateViews(kNoObj, -1);
}

}  // namespace

void ResizeSizeText(int size, int viewScale, char* out, int outSize) {
  const int a = size * 16 / std::max(1, viewScale);
  const int inches = (a * 100 + 36) / 7200;
  const int hundredths = (a * 100 + 36) / 72 - 100 * inches;
  const int mm = (a * 13 + 18) / 37;
  std::snprintf(out, static_cast<std::size_t>(outSize), GetResString(kMsgResizeSize), a,
                inches, hundredths, mm);
}

void StartGraphResize(ObjHandle graph, Point p) {
  ResizeState r;
  r.graph = graph;
  r.frame = GraphFrameZoneOf(graph);
  r.inner = CurrentGraphTransform().inner;
  r.box = GraphItemAbsoluteBox(graph);
  r.offset = Point{p.x - r.frame.right, p.y - r.frame.bottom};
  r.scale = GraphMeasureScale();
  r.m = MetricsForScale(r.scale);
  DrawOutlines(r);
  bool cancelled = false;
  TrackGraphDrag(p, [&r](Point q) { ResizeMove(r, q); }, &cancelled);
  DrawOutlines(r);
  if (!cancelled) ResizeRelease(r);
}

}  // namespace calvora
