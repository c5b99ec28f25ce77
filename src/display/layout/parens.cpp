#include "display/layout/parens.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "core/nodes/constructors.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "ports/ports/port.h"

namespace calvora {

namespace {

bool OneOf(char type, const char* types) { return type && std::strchr(types, type) != nullptr; }

// The derivative operator's fraction forms ('u' total, 'v' partial derivative of a function).
bool IsFractionDerivative(ObjHandle node) {
  if (TypeOf(node) != kObjDerivative) return false;
  std::int32_t kind = TailWord(node);
  return kind == 'u' || kind == 'v';
}

// Large parentheses: round ones are drawn as quarter curves (the upper and lower halves),
// square and curly ones are stroked.
void DrawFence(DisplayContext& ctx, const Zone& zone, bool left, int style, int b) {
  if (style != kParenRound) {
    DrawParen(ctx, zone, left, style, b);
    return;
  }
  oGraphPort& port = ctx.drawPort();
  const int pen = std::max(1, ctx.lm().size / 16) + ctx.metrics().penWidth;
  const int middle = (zone.top + zone.bottom) / 2;
  port.paintHorn(Zone{zone.left, zone.top, zone.right, middle, 0, 0}, pen, left ? 4 : 1, false);
  port.paintHorn(Zone{zone.left, middle, zone.right, zone.bottom, 0, 0}, pen, left ? 3 : 2, false);
}

}  // namespace

bool NeedParens(ObjHandle parent, ObjHandle child) {
  const char pt = TypeOf(parent);
  const char ct = TypeOf(child);
  if (ct == kObjMatrix) return pt != kObjParens && pt != kObjConditional;
  if (!parent) return false;
  if (IsFractionDerivative(parent))
    return ChildCount(child) > 1 || ct == kObjUndefined || ct == kObjParens;
  if (ct == kObjParens) return true;
  if (std::isupper(static_cast<unsigned char>(pt))) return false;
  if (OneOf(pt, "ps){/|%$")) return false;
  if (OneOf(pt, "^_xj") && IndexInParent(child) != FirstChildIndex(parent)) return false;
  if (pt == kObjApply && IndexInParent(child) == 1) return true;
  return OpPrecedence(ct) <= OpPrecedence(pt);
}

int ParenWidthFor(const DisplayContext& ctx, int height) {
  return height / 16 + ctx.metrics().quarterScale;
}

int ParenWidthOf(const DisplayContext& ctx, ObjHandle node) {
  if (!node || !NeedParens(ParentOf(node), node)) return 0;
  const Zone& b = ObjPtr(node)->box;
  return ParenWidthFor(ctx, b.bottom - b.top);
}

int ParenStyleOf(ObjHandle node) {
  // A function's argument is always in round brackets, so that sin(x) reads the same at any
  // depth; other parentheses take round, square and curly brackets by their nesting.
  ObjHandle parent = ParentOf(node);
  if (parent && TypeOf(parent) == kObjApply && IndexInParent(node) == 1)
    return kParenRound;
  return ObjPtr(node)->flags2 & kFlags2ParenMask;
}

void DrawParens(DisplayContext& ctx, ObjHandle node) {
  if (!NeedParens(ParentOf(node), node)) return;
  const Zone& z = ctx.current;
  const int w = ParenWidthFor(ctx, z.bottom - z.top);
  const int style = ParenStyleOf(node);
  if (w >= 9) {
    DrawFence(ctx, Zone{z.left - (w - 1), z.top, z.left, z.bottom, 0, 0}, true, style, z.baseline);
    DrawFence(ctx, Zone{z.right, z.top, z.right + w - 1, z.bottom, 0, 0}, false, style, z.baseline);
    return;
  }
  DrawParen(ctx, Zone{z.left - w, z.top, z.left, z.bottom, 0, 0}, true, style, z.baseline);
  DrawParen(ctx, Zone{z.right, z.top, z.right + w, z.bottom, 0, 0}, false, style, z.baseline);
}

void DrawParen(DisplayContext& ctx, Zone zone, bool left, int style, int b) {
  oGraphPort& port = ctx.drawPort();
  const int p = ctx.metrics().penWidth;
  zone.right -= p;
  zone.bottom -= p;
  const int w = zone.right - zone.left - p;
  const int x0 = left ? zone.right : zone.left;
  const int x1 = left ? zone.left + p : zone.right - p;
  const int m = w / 2;
  const int xm = left ? x0 - m : x0 + m;
  const int t = zone.top;
  const int d = zone.bottom;
  if (style < kParenRound || style > kParenCurly) {
    CALVORA_INTERNAL_CHECK("Bad Paren Style");
    return;
  }
  port.startLine(p);
  port.moveTo(x0, t);
  if (style == kParenRound) {
    port.lineTo(xm, t + m);
    if (d - t > 4 * w) {
      port.lineTo(x1, t + 2 * w);
      port.lineTo(x1, d - 2 * w);
    } else {
      port.lineTo(x1, (t + d) / 2);
    }
    port.lineTo(xm, d - m);
  } else if (style == kParenSquare) {
    port.lineTo(x1, t);
    port.lineTo(x1, d);
  } else {
    int tip = t + b;
    if (!(tip > t + w && tip < d - w)) tip = (t + d) / 2;
    const int n = w - m;
    port.lineTo(xm, t + m);
    port.lineTo(xm, tip - n);
    port.lineTo(x1, tip);
    port.lineTo(xm, tip + n);
    port.lineTo(xm, d - m);
  }
  port.lineTo(x0, d);
  port.endLine();
}

}  // namespace calvora
