// Derivative operators: the fraction forms d f / d x ('u' total, 'v' partial derivative of
// a function) and the operator forms d / d x ('d' total, any other kind partial).
#include <algorithm>
#include <string>

#include "core/nodes/constructors.h"
#include "display/handlers/big_operators.h"
#include "display/handlers/handler_support.h"
#include "display/handlers/structures.h"
#include "display/layout/parens.h"
#include "display/text/symbol_codes.h"
#include "display/text/symbol_text.h"

namespace calvora {

namespace {

bool IsFractionForm(std::int32_t kind) { return kind == 'u' || kind == 'v'; }

std::string GlyphOf(std::int32_t kind) {
  return kind == 'u' || kind == 'd' ? std::string("d") : std::string(1, kPartialChar);
}

// The partial sign measured in the level's plain fonts.
LayoutSize PartialBox(DisplayContext& ctx) {
  return SymTextSize(ctx, ctx.level, kPlainFonts, std::string(1, kPartialChar));
}

// The width an operand takes in the node: its stored box and the room of its parentheses.
int WidthWithParens(const DisplayContext& ctx, ObjHandle operand) {
  if (!operand) return 0;
  const Zone& b = ObjPtr(operand)->box;
  return b.right - b.left + 2 * ParenWidthOf(ctx, operand);
}

void DrawGlyph(DisplayContext& ctx, const std::string& glyph, int x, int top, int baseline) {
  DrawSymText(ctx, ctx.level, kPlainFonts, glyph, Zone{x, top, x, top, baseline, 0});
}

}  // namespace

LayoutSize SizeDerivative(DisplayContext& ctx, ObjHandle node) {
  const std::int32_t kind = TailWord(node);
  const LayoutSize var = SizeChild(ctx, node, 0);
  const LayoutSize delta = PartialBox(ctx);
  const int r = ctx.lm().rule;
  const int g = delta.width + r;
  if (IsFractionForm(kind)) {
    const LayoutSize fn = SizeChild(ctx, node, 1);
    const int w = std::max(var.width, fn.width) + g;
    PlaceObj(ctx, GetChild(node, 1), (g + w - fn.width) / 2, 0);
    PlaceObj(ctx, GetChild(node, 0), (g + w - var.width) / 2, fn.height + 3 * r);
    return LayoutSize{w, var.height + fn.height + 3 * r, fn.height + r};
  }
  const int b = delta.height + r;
  const int m = std::max(delta.baseline, var.baseline);
  const int h = b + 2 * r + m +
                std::max(b - ctx.metrics().unit - delta.baseline, var.height - var.baseline);
  PlaceObj(ctx, GetChild(node, 0), g, b + 2 * r + m - var.baseline);
  return LayoutSize{var.width + g + r, h, b};
}

void DrawDerivative(DisplayContext& ctx, ObjHandle node) {
  DrawOperands(ctx, node);
  const std::int32_t kind = TailWord(node);
  const Zone& z = ctx.current;
  const int r = ctx.lm().rule;
  {
    PenStroke bar(ctx.drawPort(), r);
    bar->moveTo(z.left + r, z.top + z.baseline);
    bar->lineTo(z.right - 2 * r, z.top + z.baseline);
  }
  const std::string glyph = GlyphOf(kind);
  ObjHandle var = GetChild(node, 0);
  const Zone v = BoxOr(var);
  if (IsFractionForm(kind)) {
    ObjHandle fn = GetChild(node, 1);
    const Zone f = BoxOr(fn);
    // The room of the sign and its rule: what the box is wider than its wider operand.
    const int widest = std::max(WidthWithParens(ctx, var), WidthWithParens(ctx, fn));
    const int g = (z.right - z.left) - widest;
    DrawGlyph(ctx, glyph, z.left + v.left - g - ParenWidthOf(ctx, var), z.top + v.top, v.baseline);
    DrawGlyph(ctx, glyph, z.left + f.left - g - ParenWidthOf(ctx, fn), z.top + f.top, f.baseline);
    return;
  }
  const LevelMetrics& m = ctx.lm();
  DrawGlyph(ctx, glyph, z.left + r, z.top + v.top, v.baseline);
  // Above the bar, with its text baseline at top + half size + 2 quarter sizes.
  DrawGlyph(ctx, glyph, z.left + r + v.left / 2, z.top, m.half + m.quarter);
}

}  // namespace calvora
