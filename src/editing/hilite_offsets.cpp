#include "editing/hilite_offsets.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "core/knowledge/binding.h"
#include "core/text/number_text.h"
#include "core/nodes/obj.h"
#include "display/handlers/names.h"
#include "display/layout/obj_layout.h"
#include "display/text/symbol_text.h"

namespace calvora {
namespace {

int BoxWidth(ObjHandle node) { return BoxSizeOf(node).width; }

// The box of a child relative to its parent's box.
const Zone& ChildBox(ObjHandle node, int i) { return ObjPtr(GetChild(node, i))->box; }

// An elided node shows its first c operands, the elision marks, then the rest squeezed into
// the last W units: positions fall evenly over the part they belong to.
int ElidedEdgeX(DisplayContext& ctx, ObjHandle node, int k) {
  const int c = ObjPtr(node)->level;
  const int count = ChildCount(node);
  const int w = ctx.lm().size;
  const int width = BoxWidth(node);
  if (k < c) return k * w / c;
  if (k == c) return (w + ChildBox(node, k).left) / 2;
  if (k == c + 1) return (width - w + ChildBox(node, k).left) / 2;
  const int rest = count - c;
  return rest > 0 ? width - (count - k) * w / rest : width;
}

int TextCharX(DisplayContext& ctx, ObjHandle node, std::string_view text, FontSet set, int k) {
  if (k < 1) return 0;
  if (k >= static_cast<int>(text.size())) return BoxWidth(node);
  return SymTextWidth(ctx, ctx.level, set, text.substr(0, static_cast<std::size_t>(k))) +
         ctx.lm().eighth;
}

FontSet NameFontSet(std::string_view text) {
  return IsOneLetterName(text) ? kVarFonts : kPlainFonts;
}

std::string NumberText(ObjHandle node) {
  switch (TypeOf(node)) {
    case kObjInteger: return LongToText(IntValue(node));
    case kObjReal: return RealToText(RealValue(node), false, RealTextMode::kDisplay);
    default: return LeafText(node);
  }
}

}  // namespace

int OperandEdgeX(DisplayContext& ctx, ObjHandle node, int k) {
  const int count = ChildCount(node);
  if (k <= 0) return 0;
  if (k >= count) return BoxWidth(node);
  if (FlagsOf(node) & kFlagCollapsed) return ElidedEdgeX(ctx, node, k);
  return (ChildBox(node, k - 1).right + ChildBox(node, k).left) / 2;
}

int NameCharX(DisplayContext& ctx, ObjHandle node, int k) {
  std::string_view text = LeafText(node);
  FontSet set = TypeOf(node) == kObjWildcard ? kBoldFonts : NameFontSet(text);
  return TextCharX(ctx, node, text, set, k);
}

int VarCharX(DisplayContext& ctx, ObjHandle node, int k) {
  const char* name = DeclNameText(getvardef(node));
  if (!name) return 0;
  return TextCharX(ctx, node, name, NameFontSet(name), k);
}

int TypedNumberCharX(DisplayContext& ctx, ObjHandle node, int k) {
  const std::string text = NumberText(node);
  const std::size_t end = static_cast<std::size_t>(std::clamp(k, 0, static_cast<int>(text.size())));
  const std::size_t mark = text.find(kExponentMark);
  const std::string_view view(text);
  if (mark == std::string::npos || mark >= end)
    return SymTextWidth(ctx, ctx.level, kPlainFonts, view.substr(0, end));
  return SymTextWidth(ctx, ctx.level, kPlainFonts, view.substr(0, mark + 1)) +
         SymTextWidth(ctx, 2, kPlainFonts, view.substr(mark + 1, end - mark - 1));
}

}  // namespace calvora
