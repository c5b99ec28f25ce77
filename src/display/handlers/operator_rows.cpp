#include "display/handlers/operator_rows.h"

#include <algorithm>
#include <vector>

#include "algebra/record/step.h"
#include "core/nodes/obj_traits.h"
#include "display/handlers/handler_support.h"
#include "display/layout/parens.h"
#include "display/text/symbol_text.h"

namespace calvora {

namespace {

// The operands shown: all of them, or for a collapsed row only the one its level byte
// names (limited to the last).
struct Visible {
  int from = 0;
  int to = 0;
  bool hiddenBefore() const { return from > 0; }
};

Visible VisibleOperands(ObjHandle node) {
  const int n = ChildCount(node);
  if (!(FlagsOf(node) & kFlagCollapsed) || n == 0) return Visible{0, n};
  int v = std::min<int>(ObjPtr(node)->level, n - 1);
  return Visible{v, v + 1};
}

void HideOutside(ObjHandle node, const Visible& vis) {
  for (int i = 0; i < ChildCount(node); ++i) {
    if (i >= vis.from && i < vis.to) continue;
    ObjHandle c = GetChild(node, i);
    if (!c) continue;
    SetFlags(c, kFlagHidden, kFlagSizeCached);
    ObjPtr(c)->box = Zone{0, 0, 0, 0, 0, ObjPtr(c)->box.extra};
  }
}

bool GlyphBefore(char type, int i, ObjHandle operand) {
  if (type == kObjNegate) return true;
  return i > 0 && !(type == kObjSum && TypeOf(operand) == kObjNegate);
}

// A number, a power of a number or a fraction of two numbers: in a product by
// juxtaposition it is set off by a quarter size and a dot.
bool IsNumberLike(ObjHandle n) {
  switch (TypeOf(n)) {
    case kObjPower: return IsNumberNode(GetChild(n, 0));
    case kObjQuotient: return IsNumberNode(GetChild(n, 0)) && IsNumberNode(GetChild(n, 1));
    default: return IsNumberNode(n);
  }
}

bool DotsBefore(char type, ObjHandle operand) {
  return type == kObjProduct && IsNumberLike(operand);
}

struct Gaps {
  int before;
  int after;
  int glyph;
  int total() const { return before + glyph + after; }
};

// The room left of an operator's glyph; drawing needs no more, since each operand's stored
// box says where the pen goes on.
int GapBefore(const DisplayContext& ctx, const RowSpec& spec) {
  return (spec.before * ctx.lm().size + 8) / 16;
}

Gaps GapsOf(DisplayContext& ctx, const RowSpec& spec) {
  return Gaps{GapBefore(ctx, spec), (spec.after * ctx.lm().size + 8) / 16,
              SymTextWidth(ctx, ctx.level, kPlainFonts, spec.glyph)};
}

std::string EquationGlyph(ObjHandle equation) {
  ObjHandle parent = ParentOf(equation);
  if (TypeOf(parent) != kObjConclusion) return "=";
  for (const Step& step : GetSteps(parent)) {
    switch (StepMark(step)) {
      case 1: return "\xAE";
      case 2: return "\xC8";
      default: break;
    }
  }
  return "=";
}

}  // namespace

RowSpec RowSpecOf(ObjHandle node) {
  switch (TypeOf(node)) {
    case kObjProduct: return {"", 0, 0};
    case kObjSum: return {"+", 2, 2};
    case kObjNegate: return {"-", 2, 2};
    case kObjRange: return {"...", 3, 3};
    case kObjList: return {",", 0, 2};  // as a one-row matrix
    case kObjCross: return {"\xA6", 2, 2};
    case kObjDot: return {"\xA5", 2, 2};
    case kObjLess: return {"<", 4, 4};
    case kObjGreater: return {">", 4, 4};
    case kObjLessEqual: return {"\xB2", 4, 4};
    case kObjNotEqual: return {"\xAD", 4, 4};
    case kObjGreaterEqual: return {"\xB3", 4, 4};
    case kObjEqual: return {EquationGlyph(node), 4, 4};
    default: return {"", 0, 0};
  }
}

LayoutSize SizeRowWith(DisplayContext& ctx, ObjHandle node, const RowSpec& spec) {
  const char type = TypeOf(node);
  const Visible vis = VisibleOperands(node);
  HideOutside(node, vis);
  std::vector<LayoutSize> sizes;
  int ascent = 0, descent = 0;
  for (int i = vis.from; i < vis.to; ++i) {
    sizes.push_back(SizeChild(ctx, node, i));
    ascent = std::max(ascent, sizes.back().baseline);
    descent = std::max(descent, sizes.back().height - sizes.back().baseline);
  }
  const Gaps gaps = GapsOf(ctx, spec);
  int x = vis.hiddenBefore() ? ctx.lm().marker : 0;
  for (int i = vis.from; i < vis.to; ++i) {
    ObjHandle c = GetChild(node, i);
    if (GlyphBefore(type, i, c)) {
      x += gaps.total();
      if (DotsBefore(type, c)) x += ctx.lm().quarter;
    }
    x = PlaceObj(ctx, c, x, ascent - sizes[i - vis.from].baseline);
  }
  if (vis.to < ChildCount(node)) x += gaps.total() + ctx.lm().marker;
  return LayoutSize{x, ascent + descent, ascent};
}

void DrawRowWith(DisplayContext& ctx, ObjHandle node, const RowSpec& spec) {
  const char type = TypeOf(node);
  const Visible vis = VisibleOperands(node);
  const Zone zone = ctx.current;
  const int before = GapBefore(ctx, spec);
  const int unit = ctx.metrics().unit;
  int pen = zone.left;
  if (vis.hiddenBefore()) {
    DrawDottedMarker(ctx, pen, zone);
    pen += ctx.lm().marker;
  }
  auto glyphAt = [&](int x) {
    DrawSymText(ctx, ctx.level, kPlainFonts, spec.glyph, Zone{x, zone.top, x, zone.bottom, zone.baseline, 0});
  };
  for (int i = vis.from; i < vis.to; ++i) {
    ObjHandle c = GetChild(node, i);
    if (!c) continue;
    if (GlyphBefore(type, i, c)) {
      pen += before;
      if (DotsBefore(type, c)) {
        PenStroke dot(ctx.drawPort(), unit);
        dot->dotAt(pen + unit, zone.top + zone.baseline - 2 * unit);
      } else {
        glyphAt(pen);
      }
    }
    DrawObj(ctx, c);
    pen = ctx.origin.x + ObjPtr(c)->box.right + ParenWidthOf(ctx, c);
  }
  if (vis.to < ChildCount(node)) {
    glyphAt(pen + before);
    DrawDottedMarker(ctx, zone.right - ctx.lm().marker, zone);
  }
}

LayoutSize SizeRow(DisplayContext& ctx, ObjHandle node) {
  return SizeRowWith(ctx, node, RowSpecOf(node));
}

void DrawRow(DisplayContext& ctx, ObjHandle node) { DrawRowWith(ctx, node, RowSpecOf(node)); }

}  // namespace calvora
