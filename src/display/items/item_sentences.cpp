#include "display/items/item_sentences.h"

#include <algorithm>

#include "core/knowledge/decl.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "display/display_services.h"
#include "display/handlers/names.h"
#include "display/items/outline_rule.h"
#include "display/layout/obj_layout.h"
#include "display/pictures/cached_drawing.h"

namespace calvora {

namespace {

using F = SentenceField;

F Child(ObjHandle item, int i) { return F::Expr(GetChild(item, i)); }
F PlotButton(ObjHandle item, int k) { return F::Button(ItemButton(item, k)); }

Sentence Make(int id, int lines, std::vector<F> fields) {
  return Sentence{SentenceTemplate(id), lines, std::move(fields)};
}

// A plot item's first sentence: its icon, then children and buttons in the order given
// (a child as its slot number, a button as -k).
Sentence PlotSentence(ObjHandle item, int id, int lines, std::initializer_list<int> order) {
  ItemIcon icon = ItemIcon::kCurve;
  PlotItemIcon(TypeOf(item), &icon);
  std::vector<F> fields{F::Icon(icon)};
  for (int k : order) fields.push_back(k > 0 ? Child(item, k) : PlotButton(item, -k));
  return Make(id, lines, std::move(fields));
}

// The colour sentence of a surface, chosen by the value of its colour-mapping button (3).
bool SurfaceColourSentence(ObjHandle item, Sentence* out) {
  const MenuButton* mapping = ItemButton(item, 3);
  if (!mapping) return false;
  switch (mapping->value) {
    case 1: *out = Make(kTemplateSolidColour, 4, {PlotButton(item, 4)}); return true;
    case 2:
      *out = Make(kTemplateColourRange, 4, {Child(item, 4), PlotButton(item, 4), PlotButton(item, 5)});
      return true;
    case 3: *out = Make(kTemplateColourScheme, 4, {Child(item, 4), PlotButton(item, 4)}); return true;
    case 5: *out = Make(kTemplateMagnitudePhase, 4, {Child(item, 4)}); return true;
    case 6: *out = Make(kTemplateColourComponents, 4, {Child(item, 4), PlotButton(item, 4)}); return true;
    default: return false;
  }
}

std::vector<Sentence> DeclarationSentences(ObjHandle item) {
  VarDeclData* d = DeclData(item);
  return {Make(kTemplateDeclaration, 3,
               {F::Icon(ItemIcon::kDeclaration), F::Button(d ? &d->classButton : nullptr),
                Child(item, 0), F::Button(d ? &d->builtinButton : nullptr)})};
}

std::vector<Sentence> TagSentences(ObjHandle item) {
  std::vector<Sentence> out{PlotSentence(item, kTemplateTag, 3, {-1, 1, -2})};
  const MenuButton* leader = ItemButton(item, 2);
  if (leader && leader->value == 1)
    out.push_back(Make(kTemplateTagStem, 2, {Child(item, 2), PlotButton(item, 3)}));
  return out;
}

std::vector<Sentence> SurfaceSentences(ObjHandle item) {
  std::vector<Sentence> out{PlotSentence(item, kTemplateSurface, 6, {1, 2, 3, -1, -2, -3})};
  Sentence colour;
  if (SurfaceColourSentence(item, &colour)) out.push_back(std::move(colour));
  return out;
}

}  // namespace

std::vector<Sentence> ItemSentences(ObjHandle item) {
  switch (TypeOf(item)) {
    case kObjDeclaration: return DeclarationSentences(item);
    case kObjIndependence:
      return {Make(kTemplateIndependence, 2,
                   {F::Icon(ItemIcon::kIndependence), Child(item, 0),
                    F::Button(IndependenceKindButton(item))})};
    case kObjRule:
      return {Make(kTemplateRule, 2,
                   {F::Icon(ItemIcon::kRule), F::Button(RuleKindButton(item)), Child(item, 0),
                    Child(item, 1)})};
    case kObjCurve: return {PlotSentence(item, kTemplateCurve, 6, {1, 2, -1, -2})};
    case kObjAxes: return {PlotSentence(item, kTemplateAxes, 6, {1, 2, 3, -1, -2})};
    case kObjGridLines: return {PlotSentence(item, kTemplateGridLines, 6, {1, 2, 3, 4, -1, -2})};
    case kObjContour:
      return {PlotSentence(item, kTemplateContours, 8, {1, 2, 3, -1, 4, -4, -3, -2, -5})};
    case kObjSurface: return SurfaceSentences(item);
    case kObjScatter: return {PlotSentence(item, kTemplateScatter, 6, {1, 2, 3, -1, -2})};
    case kObjVectorField:
      return {PlotSentence(item, kTemplateVectorField, 8, {1, 2, 3, -1, -2, -3, -4, -5})};
    case kObjTag: return TagSentences(item);
    default: return {};
  }
}

int SentenceWidth(const DisplayContext& ctx, ObjHandle item) {
  ObjHandle container = ParentOf(item);
  int points = container ? ItemWrapWidth(container) : 0;
  if (points <= 0) points = GetDisplayServices().PrintablePageWidth();
  const TypesetMetrics& m = ctx.metrics();
  return points * m.scale / 16 - m.halfScale;
}

LayoutSize SizeSentenceItem(DisplayContext& ctx, ObjHandle item) {
  if (TypeOf(item) == kObjDeclaration) {
    if (ObjHandle name = GetChild(item, 0); TypeOf(name) == kObjName) MeasureDeclNameBoxes(ctx, item);
  }
  const std::vector<Sentence> sentences = ItemSentences(item);
  const int width = SentenceWidth(ctx, item);
  LayoutSize size;
  int y = 0;
  for (std::size_t k = 0; k < sentences.size() && k < kMaxItemSentences; ++k) {
    const LayoutSize s = SizeSentence(ctx, y, sentences[k], width, ItemStateOf(ctx).Lines(item, static_cast<int>(k)));
    if (k == 0) size.baseline = s.baseline;
    size.width = std::max(size.width, s.width);
    y = s.height;
  }
  size.height = y;
  return size;
}

void DrawSentenceItem(DisplayContext& ctx, ObjHandle item) {
  if (!(FlagsOf(item) & kFlagSizeCached)) return;  // its layout was dropped
  {
    CachedDrawing cached(ctx, item, ctx.current);
    if (cached.needed()) {
      const std::vector<Sentence> sentences = ItemSentences(item);
      for (std::size_t k = 0; k < sentences.size() && k < kMaxItemSentences; ++k)
        DrawSentenceLines(ctx, sentences[k], ItemStateOf(ctx).Lines(item, static_cast<int>(k)));
    }
  }
  DrawOutlineRule(ctx, item, false);
}

}  // namespace calvora
