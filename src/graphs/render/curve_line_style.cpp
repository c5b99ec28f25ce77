#include "graphs/render/curve_line_style.h"

#include <algorithm>

#include "core/errors.h"
#include "graphs/graph_draw_context.h"
#include "graphs/model/plot_menus.h"
#include "ports/ports/port.h"

namespace calvora {
namespace {

// Pattern numbers of startDeluxeLine.
constexpr int kSolid = 0;
constexpr int kDotted = 1;
constexpr int kDashed = 2;
constexpr int kThirdPattern = 3;
constexpr int kCopyMode = 1;

struct Pen {
  int width;
  int pattern;
};

bool PenOfStyle(int style, int u, Pen* pen) {
  int w = std::max(1, u / 2);
  int h = std::max(1, w / 2);
  switch (style) {
    case kLineNormal: *pen = {w, kSolid}; return true;
    case kLineThick: case kLinePointsOnly: *pen = {2 * w, kSolid}; return true;
    case kLineDotted: *pen = {w, kDotted}; return true;
    case kLineDashed: *pen = {w, kDashed}; return true;
    case kLineGridMajor: *pen = w >= 2 ? Pen{(w + 1) / 2, kDotted} : Pen{w, kThirdPattern}; return true;
    case kLineGridMinor: *pen = {w, w == u ? kDotted : kSolid}; return true;
    case kLineHairline: *pen = {h, kSolid}; return true;
    case kLineExtraHeavy: *pen = {4 * w, kSolid}; return true;
    default: return false;
  }
}

}  // namespace

bool gStartCurve(const GraphDrawContext& ctx, const Rgba& colour, int style) {
  Pen pen;
  if (!PenOfStyle(style, ctx.dotUnit, &pen)) {
    CALVORA_INTERNAL_CHECK("gStartCurve");
    return false;
  }
  ctx.port.startSmoothLine(pen.width, colour, pen.pattern, kCopyMode);
  return true;
}

void DrawDottedLine(const GraphDrawContext& ctx, int y, int x, int length) {
  ctx.port.startLine(2 * ctx.dotUnit);
  for (int k = 0; 5 * k < length; ++k) ctx.port.dotAt(x + 5 * k, y);
  ctx.port.endLine();
}

}  // namespace calvora
