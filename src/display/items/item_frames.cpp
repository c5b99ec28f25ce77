#include "display/items/item_frames.h"

#include "display/items/item_icons.h"
#include "display/items/outline_rule.h"
#include "display/items/text_items.h"
#include "ports/ports/port.h"

namespace calvora {

LayoutSize RoundedFrameWidth(LayoutSize s) {
  s.width = (s.width + 34) / 32 * 32;
  return s;
}

LayoutSize SizePageBreak(DisplayContext& ctx, ObjHandle) {
  const TypesetMetrics& m = ctx.metrics();
  const int side = m.iconSize + m.twoUnits;
  return LayoutSize{side, side, m.iconBaseline + m.unit};
}

void DrawPageBreak(DisplayContext& ctx, ObjHandle node) {
  const Zone z = ctx.current;
  const int u = ctx.metrics().unit;
  DrawItemIcon(ctx, ItemIcon::kPageBreak, IconBox(ctx, z.left + u, z.top + u));
  DrawOutlineRule(ctx, node, false);
  ctx.drawPort().frameZone(z, u, kOpaqueWhite, 0, 1);
}

LayoutSize SizeTextItemFrame(DisplayContext& ctx, ObjHandle node) { return SizeTextItem(ctx, node); }

void DrawTextItemFrame(DisplayContext& ctx, ObjHandle node) {
  DrawTextItem(ctx, node);
  const TypesetMetrics& m = ctx.metrics();
  const Zone& z = ctx.current;
  oGraphPort& port = ctx.drawPort();
  port.eraseZone(Zone{z.left, z.top, z.left + m.iconSize + m.iconBaseline, z.bottom, 0, 0});
  if (!IsCommentTextItem(node)) return;
  port.setColors(nullptr, nullptr);
  DrawItemIcon(ctx, ItemIcon::kComment, IconBox(ctx, z.left + m.unit, z.top + m.unit));
}

LayoutSize SizeEmptyFrame(DisplayContext&, ObjHandle) { return RoundedFrameWidth(LayoutSize{}); }

void DrawEmptyTable(DisplayContext&, ObjHandle) {}

void DrawEmptyGraph(DisplayContext& ctx, ObjHandle node) { DrawOutlineRule(ctx, node, false); }

}  // namespace calvora
