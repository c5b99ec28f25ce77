#include "graphs/drawing/graph_draw_strip.h"

#include <algorithm>

#include "graphs/graph_draw_context.h"
#include "graphs/graph_metrics.h"
#include "graphs/model/graph_node.h"
#include "ports/ports/port.h"

namespace calvora {
namespace {

constexpr StripGeometry kStrip[] = {
    {11, 7, 1, 1, 14, 57},        {23, 14, 2, 1, 27, 109},      {48, 30, 4, 1, 54, 218},
    {96, 60, 8, 2, 108, 436},     {192, 120, 16, 4, 216, 872},  {384, 240, 32, 8, 432, 1744},
};

// Bitmaps of the buttons by icon level; the armed scalpel and the shown details apart.
constexpr int kButtonBitmaps[kStripButtons][3] = {
    {8250, 17600, 17664}, {8251, 17616, 17680}, {8252, 17632, 17696}, {8253, 17648, 17712}};
constexpr int kScalpelArmed[3] = {8254, 17728, 17760};
constexpr int kDetailsShown[3] = {8255, 17744, 17776};

Zone Grown(Zone z, int by) {
  z.left -= by;
  z.top -= by;
  z.right += by;
  z.bottom += by;
  return z;
}

}  // namespace

StripGeometry StripGeometryOf(int sizeStep) { return kStrip[std::clamp(sizeStep, 0, 5)]; }

bool StripShown(const Zone& frame, const GraphMetrics& m) {
  StripGeometry g = StripGeometryOf(m.sizeStep);
  return frame.bottom - frame.top - m.unit - g.margin >= g.minFrameHeight;
}

Zone StripButtonZone(const Zone& frame, int sizeStep, int k) {
  StripGeometry g = StripGeometryOf(sizeStep);
  Zone z;
  z.left = frame.right - g.width - g.margin;
  z.right = frame.right - g.margin;
  z.top = frame.top + g.margin + k * g.step;
  z.bottom = z.top + g.height;
  return z;
}

Zone StripUpperHalf(const Zone& frame, int sizeStep) {
  StripGeometry g = StripGeometryOf(sizeStep);
  Zone z = StripButtonZone(frame, sizeStep, 2);
  z.bottom = z.top + g.height - (g.height + g.shadow) / 2 - g.margin;
  return z;
}

Zone StripLowerHalf(const Zone& frame, int sizeStep) {
  StripGeometry g = StripGeometryOf(sizeStep);
  Zone z = StripButtonZone(frame, sizeStep, 2);
  z.top = z.top + (g.height + g.shadow) / 2 + g.margin;
  return z;
}

Zone StripZone(const Zone& frame, int sizeStep) {
  StripGeometry g = StripGeometryOf(sizeStep);
  Zone z;
  z.left = frame.right - g.width - 3 * g.margin - g.shadow;
  z.right = frame.right;
  z.top = frame.top;
  z.bottom = frame.top + g.minFrameHeight;
  return z;
}

int StripButtonBitmap(int k, int iconLevel, unsigned flags) {
  int level = std::clamp(iconLevel, 0, 2);
  if (k == 0 && (flags & kGraphScalpel)) return kScalpelArmed[level];
  if (k == 3 && (flags & kGraphShowDetails)) return kDetailsShown[level];
  return kButtonBitmaps[std::clamp(k, 0, kStripButtons - 1)][level];
}

void DrawControlStrip(const GraphDrawContext& ctx, ObjHandle graph, const Zone& frame) {
  const GraphMetrics& m = ctx.metrics;
  oGraphPort& port = ctx.port;
  if (!StripShown(frame, m)) return;
  StripGeometry g = StripGeometryOf(m.sizeStep);
  unsigned flags = GraphFlags(graph);
  for (int k = 0; k < kStripButtons; ++k) {
    Zone button = Grown(StripButtonZone(frame, m.sizeStep, k), g.margin);
    port.drawImage(StripButtonBitmap(k, m.iconLevel, flags), button, port.foreColor,
                   port.backColor, 0);
    // The shadow under the button and to its right.
    port.paintZone(Zone{button.left + g.shadow, button.bottom, button.right + g.shadow,
                        button.bottom + g.shadow, 0, 0},
                   kOpaqueBlack);
    port.paintZone(Zone{button.right, button.top + g.shadow, button.right + g.shadow,
                        button.bottom, 0, 0},
                   kOpaqueBlack);
  }
  Zone strip = StripZone(frame, m.sizeStep);
  port.paintZone(Zone{strip.left, strip.top, strip.left + m.thinPen, strip.bottom, 0, 0},
                 port.foreColor);
}

}  // namespace calvora
