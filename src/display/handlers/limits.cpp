// Limits ("lim" over variable, arrow and target, the body after it) and evaluation at
// bounds (the bounds beside a bracket before the expression).
#include <algorithm>
#include <string>

#include "core/nodes/constructors.h"
#include "core/text/resstrings.h"
#include "display/handlers/big_operators.h"
#include "display/handlers/handler_support.h"
#include "display/handlers/structures.h"
#include "display/text/symbol_codes.h"
#include "message_numbers.h"

namespace calvora {

namespace {

std::string LimitWord() {
  const char* text = GetResString(kMsgLimitWord);
  return text ? text : "lim";
}

const std::string kArrow(1, static_cast<char>(kSymbolArrow));

}  // namespace

// 'l': variable and target at level 2, the body at the node's level; the direction
// character (0 for none) is the word after the operands.
LayoutSize SizeLimit(DisplayContext& ctx, ObjHandle node) {
  const LayoutSize var = SizeChildAt(ctx, node, 0, 2);
  const LayoutSize target = SizeChildAt(ctx, node, 1, 2);
  const LayoutSize body = SizeChild(ctx, node, 2);
  oMeasurePort& port = ctx.measurePort();
  const LevelMetrics& m = ctx.lm();
  const TypesetMetrics& dm = ctx.metrics();
  const int word = port.stringWidth(LimitWord(), ctx.font(kPlainFonts));
  const int arrow = port.stringWidth(kArrow, ctx.font(kSymbolFonts, 2));
  const int rowW = var.width + 2 * arrow + target.width;
  const int a = std::max({var.baseline, target.baseline, 0}) + dm.unit;
  const int d = std::max({var.height - var.baseline, target.height - target.baseline, 0});
  const int b = std::max(m.half, body.baseline);
  int h = std::max(m.half + dm.unit + a + d, body.height - body.baseline) + b;
  const int y = b + m.half + a;
  const int wl = std::max(word, rowW);
  PlaceObj(ctx, GetChild(node, 0), (wl - rowW) / 2, y - var.baseline);
  PlaceObj(ctx, GetChild(node, 1), (wl + rowW) / 2 - target.width, y - target.baseline);
  const int w = wl + body.width + 3 * dm.quarterScale;
  h = std::max(h - b, body.height - body.baseline) + b;
  PlaceObj(ctx, GetChild(node, 2), w - body.width, b - body.baseline);
  return LayoutSize{w, h, b};
}

void DrawLimit(DisplayContext& ctx, ObjHandle node) {
  DrawOperands(ctx, node);
  oGraphPort& port = ctx.drawPort();
  const Zone& z = ctx.current;
  const LevelMetrics& m = ctx.lm();
  const int u2 = ctx.metrics().twoUnits;
  const Zone var = BoxOr(GetChild(node, 0));
  const Zone target = BoxOr(GetChild(node, 1));
  const Zone body = BoxOr(GetChild(node, 2));
  port.drawString(LimitWord(), ctx.font(kPlainFonts), z.left + (body.left - m.size) / 2 - u2,
                  z.top + z.baseline + m.quarter);
  port.drawString(kArrow, ctx.font(kSymbolFonts, 2), z.left + (3 * var.right + target.left) / 4,
                  z.top + var.top + var.baseline + u2);
  if (std::int32_t side = TailWord(node))
    port.drawString(std::string(1, static_cast<char>(side)), ctx.font(kPlainFonts, 0),
                    z.left + target.right + u2, z.top + target.top + var.baseline / 2);
}

// ')': the expression at the node's level, the lower bound (or value) and the optional upper
// bound at level 2, right-aligned before the bracket.
LayoutSize SizeEvalAt(DisplayContext& ctx, ObjHandle node) {
  const LayoutSize expr = SizeChild(ctx, node, 0);
  const LayoutSize lower = SizeChildAt(ctx, node, 1, 2);
  const LayoutSize upper = SizeChildAt(ctx, node, 2, 2);
  const TypesetMetrics& dm = ctx.metrics();
  const int a = std::max(lower.width, upper.width);
  const int w = a + dm.scale + expr.width;
  const int b = std::max(upper.height + dm.unit, expr.baseline);
  const int h = b + std::max(lower.height + dm.unit, expr.height - expr.baseline);
  PlaceObj(ctx, GetChild(node, 0), w - expr.width - dm.quarterScale, b - expr.baseline);
  PlaceObj(ctx, GetChild(node, 1), a - lower.width, h - lower.height);
  PlaceObj(ctx, GetChild(node, 2), a - upper.width, 0);
  return LayoutSize{w, h, b};
}

void DrawEvalAt(DisplayContext& ctx, ObjHandle node) {
  DrawOperands(ctx, node);
  const Zone& z = ctx.current;
  const TypesetMetrics& dm = ctx.metrics();
  const int u2 = dm.twoUnits, q = dm.quarterScale;
  const int x = z.left + BoxOr(GetChild(node, 0)).left - q;
  PenStroke bracket(ctx.drawPort(), u2);
  bracket->moveTo(x - u2, z.top);
  bracket->lineTo(x - q, z.top);
  bracket->lineTo(x - q, z.bottom - u2);
  bracket->line(u2, 0);
}

}  // namespace calvora
