#include "display/items/outline_rule.h"

#include <vector>

#include "core/nodes/obj.h"
#include "core/nodes/placement.h"
#include "ports/ports/port.h"

namespace calvora {

namespace {

// The line y and the x of the first dot.
struct RuleLine {
  int y;
  int x0;
};

RuleLine LineOf(const DisplayContext& ctx) {
  const TypesetMetrics& m = ctx.metrics();
  return RuleLine{ctx.current.bottom - m.penWidth, ctx.current.left + m.iconSize + ctx.lm(0).quarter};
}

void BackgroundLine(DisplayContext& ctx, int x0, int x1, int y) {
  if (x1 <= x0) return;
  oGraphPort& port = ctx.drawPort();
  port.startDeluxeLine(ctx.metrics().penWidth, port.backColor, 0, 1);
  port.moveTo(x0, y);
  port.lineTo(x1, y);
  port.endLine();
}

// The number of dots under a collapsed head: the items its block hides past its row, and 3.
int DotCount(ObjHandle item) {
  ObjHandle container = ParentOf(item);
  const int i = IndexInParent(item);
  if (!container || i < 0) return 3;
  return EndOfTreeProp(container, i) - EndOfRowProp(container, i) + 3;
}

void DrawDots(DisplayContext& ctx, ObjHandle item, bool rule) {
  const RuleLine l = LineOf(ctx);
  const int step = ctx.metrics().scale / 4;
  const int pen = ctx.metrics().penWidth;
  const int n = DotCount(item);
  std::vector<int> xs;
  for (int k = 0; k < n; ++k) {
    const int x = l.x0 + k * step;
    if (x >= ctx.current.right) break;
    xs.push_back(x);
  }
  oGraphPort& port = ctx.drawPort();
  port.startLine(pen);
  for (int x : xs) port.dotAt(x, l.y);
  port.endLine();
  if (!rule) return;
  int from = ctx.current.left;
  for (int x : xs) {
    BackgroundLine(ctx, from, x - pen, l.y);
    from = x + pen;
  }
  BackgroundLine(ctx, from, ctx.current.right, l.y);
}

}  // namespace

void DrawOutlineRule(DisplayContext& ctx, ObjHandle item, bool rule) {
  const std::uint8_t flags = FlagsOf(item);
  const bool iconsShown = FirstIconSwitch(ctx.settings());
  if ((flags & kFlagCollapsed) && iconsShown) {
    if (flags & kFlagLocked) {
      const RuleLine l = LineOf(ctx);
      const TypesetMetrics& m = ctx.metrics();
      oGraphPort& port = ctx.drawPort();
      port.startLine(ctx.forOutput ? m.twoUnits : m.penWidth);
      port.moveTo(l.x0, l.y);
      port.lineTo(l.x0 + m.scale, l.y);
      port.endLine();
      return;
    }
    DrawDots(ctx, item, rule);
    return;
  }
  if (rule) BackgroundLine(ctx, ctx.current.left, ctx.current.right, LineOf(ctx).y);
}

}  // namespace calvora
