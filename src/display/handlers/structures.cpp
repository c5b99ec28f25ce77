#include "display/handlers/structures.h"

#include <algorithm>

#include "core/nodes/obj_traits.h"
#include "display/handlers/handler_support.h"

namespace calvora {

namespace {

// Scripts are one level smaller, and a script without operands (a leaf) one more.
int ScriptLevel(int level, ObjHandle script) {
  int l = NextScriptLevel(level);
  return ChildCount(script) == 0 ? NextScriptLevel(l) : l;
}

struct BaseAndScript {
  LayoutSize base;
  LayoutSize script;
};

BaseAndScript SizeScripted(DisplayContext& ctx, ObjHandle node) {
  BaseAndScript s;
  s.base = SizeChild(ctx, node, 0);
  s.script = SizeChildAt(ctx, node, 1, ScriptLevel(ctx.level, GetChild(node, 1)));
  return s;
}

}  // namespace

void DrawOperands(DisplayContext& ctx, ObjHandle node) {
  for (int i = FirstChildIndex(node); i < ChildCount(node); ++i) DrawChild(ctx, node, i);
}

LayoutSize SizeGrouping(DisplayContext& ctx, ObjHandle node) {
  LayoutSize s = SizeChild(ctx, node, 0);
  PlaceObj(ctx, GetChild(node, 0), 0, 0);
  return s;
}

void DrawGrouping(DisplayContext& ctx, ObjHandle node) { DrawChild(ctx, node, 0); }

LayoutSize SizeFraction(DisplayContext& ctx, ObjHandle node) {
  const bool numbers = IsNumberNode(GetChild(node, 0)) && IsNumberNode(GetChild(node, 1));
  const int level = numbers ? 2 : ctx.level;
  const LayoutSize n = SizeChildAt(ctx, node, 0, level);
  const LayoutSize d = SizeChildAt(ctx, node, 1, level);
  const int r = ctx.lm().rule;
  const int w = std::max(n.width, d.width) + 2 * r;
  PlaceObj(ctx, GetChild(node, 0), (w - n.width) / 2, 0);
  PlaceObj(ctx, GetChild(node, 1), (w - d.width) / 2, n.height + 3 * r);
  return LayoutSize{w, n.height + d.height + 3 * r, n.height + r};
}

void DrawFraction(DisplayContext& ctx, ObjHandle node) {
  DrawOperands(ctx, node);
  const Zone& z = ctx.current;
  const int r = ctx.lm().rule;
  PenStroke bar(ctx.drawPort(), r);
  bar->moveTo(z.left + r, z.top + z.baseline);
  bar->lineTo(z.right - 2 * r, z.top + z.baseline);
}

LayoutSize SizePower(DisplayContext& ctx, ObjHandle node) {
  const BaseAndScript s = SizeScripted(ctx, node);
  const int b = std::max(s.script.baseline / 2 + s.base.baseline, s.script.height);
  PlaceObj(ctx, GetChild(node, 0), 0, b - s.base.baseline);
  PlaceObj(ctx, GetChild(node, 1), s.base.width, 0);
  return LayoutSize{s.base.width + s.script.width, b + s.base.height - s.base.baseline, b};
}

LayoutSize SizeSubscript(DisplayContext& ctx, ObjHandle node) {
  const BaseAndScript s = SizeScripted(ctx, node);
  const int h = std::max(s.script.height + s.base.height - s.script.baseline,
                         s.base.baseline + s.script.height);
  PlaceObj(ctx, GetChild(node, 0), 0, 0);
  PlaceObj(ctx, GetChild(node, 1), s.base.width, h - s.script.height);
  return LayoutSize{s.base.width + s.script.width, h, s.base.baseline};
}

LayoutSize SizeSqrt(DisplayContext& ctx, ObjHandle node) {
  const LayoutSize c = SizeChild(ctx, node, 0);
  const int r = ctx.lm().rule;
  const TypesetMetrics& m = ctx.metrics();
  PlaceObj(ctx, GetChild(node, 0), c.height / 2 + m.twoUnits, 2 * r);
  return LayoutSize{c.height / 2 + c.width + m.quarterScale, c.height + 2 * r, c.baseline + 2 * r};
}

void DrawSqrt(DisplayContext& ctx, ObjHandle node) {
  DrawChild(ctx, node, 0);
  const Zone& z = ctx.current;
  const int r = ctx.lm().rule;
  const int k = (z.bottom - z.top) / 4;
  PenStroke sign(ctx.drawPort(), r);
  sign->moveTo(z.right - r - ctx.metrics().unit, z.top);
  sign->lineTo(z.left + 2 * k, z.top);
  sign->lineTo(z.left + k, z.bottom - r);
  sign->lineTo(z.left + k / 2, z.top + z.baseline);
  sign->line(-k / 2, k / 2);
}

// The radical with an index: the index sits in the crook of the sign, which grows with the
// radicand's height (H0) against the index's (H1).
LayoutSize SizeRoot(DisplayContext& ctx, ObjHandle node) {
  const LayoutSize c = SizeChild(ctx, node, 0);
  const LayoutSize i = SizeChildAt(ctx, node, 1, ScriptLevel(ctx.level, GetChild(node, 1)));
  const int u = ctx.metrics().unit;
  const int rho = 2 * ctx.lm().rule;
  const int H0 = c.height, W0 = c.width, H1 = i.height, W1 = i.width;
  const int k = std::max(3, H0 / 4);
  const int divisor = H0 / 2 + H1;
  const int t = divisor > 0 ? k * H0 / divisor : 0;
  const int a = std::max(0, W1 - 2 * t);
  const int h = std::max(0, H1 - H0 / 2);
  const int pad = H0 <= 10 ? 10 : 0;
  const int g = k / 2 + 2 * k > 9 ? k / 2 + 2 * k : 8;
  int ix, w;
  if (rho + 2 * t < W1 && 2 * k < W1) {
    ix = k / 2 + k + t + a - W1 + rho;
    w = k + W0 + W1 + 3 * rho + 2 * u + pad - t;
  } else {
    ix = k / 2 + k + a - W1 / 2;
    w = 2 * k + k / 2 + 2 * rho + W0 + a + 2 * u + pad;
  }
  const int iy = H1 < H0 / 2 + 2 * rho ? H0 / 2 + rho - H1 : 0;
  int height, baseline;
  if (H0 / 2 + 2 * rho < H1) {
    height = H0 / 2 + H1 + 4 * rho;
    baseline = H1 + 4 * rho;
  } else {
    height = H0 + 3 * rho + h;
    baseline = height - H0 / 2;
  }
  PlaceObj(ctx, GetChild(node, 1), ix, iy);
  PlaceObj(ctx, GetChild(node, 0), a + g + 4 * u, 2 * rho + h);
  return LayoutSize{w, height, baseline};
}

void DrawRoot(DisplayContext& ctx, ObjHandle node) {
  DrawOperands(ctx, node);
  const Zone& z = ctx.current;
  const Zone rad = ChildZoneAt(ctx, node, 0);
  const int r = ctx.lm().rule;
  const int u = ctx.metrics().unit;
  const int H0 = rad.bottom - rad.top, W0 = rad.right - rad.left;
  const int b = std::max(2, H0 / 8);
  const int c = (H0 / 4 < 4 || W0 < 11) ? 3 : std::max(3, H0 / 4);
  PenStroke sign(ctx.drawPort(), r);
  sign->moveTo(z.right - r, z.top + 2 * u + 2 * r);
  sign->lineTo(z.right - r, z.top + 2 * r);
  sign->lineTo(rad.left, z.top + 2 * r);
  sign->lineTo(rad.left - c, rad.bottom - r);
  sign->lineTo(rad.left - 2 * c, rad.bottom - r - H0 / 2);
  sign->line(-b / 2, b / 2);
}

}  // namespace calvora
