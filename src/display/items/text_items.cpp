#include "display/items/text_items.h"

#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "display/items/outline_rule.h"
#include "display/objects/leaf.h"
#include "display/templates/template.h"
#include "ports/ports/port.h"
#include "ports/ports/postscript_fonts.h"

namespace calvora {

namespace {

// The measure and draw state of an item's tree: the context's ports, the invisible marks
// when the notebook shows rulers, the base text style inherited.
ExprDisplayState TreeState(DisplayContext& ctx) {
  ExprDisplayState st(ctx.measurePort(), ctx.canDraw() ? &ctx.drawPort() : nullptr);
  st.setFlags(false, false, ctx.settings().showRuler, false);
  return st;
}

// The left of the text area: right of the icon column.
int TextLeft(const DisplayContext& ctx) { return ctx.metrics().iconSize + ctx.metrics().iconBaseline; }

}  // namespace

LayoutSize SizeTextItem(DisplayContext& ctx, ObjHandle item) {
  const TypesetMetrics& m = ctx.metrics();
  eHeader* root = TextItemRoot(item);
  if (!root || !root->child(0)) return LayoutSize{2 * m.iconSize, m.iconSize + m.twoUnits, m.iconBaseline + m.unit};
  ExprDisplayState st = TreeState(ctx);
  MeasureExprTree(*root, st);
  ctx.nodesMeasured += st.nodesMeasured;
  const ExprBox tree = root->box;
  LayoutSize size{tree.width() + 2 * m.iconSize, tree.height() + m.twoUnits, tree.axis + m.unit};
  if (size.height < m.iconSize) {
    size.height = m.iconSize + m.twoUnits;
    size.baseline = m.iconBaseline + m.unit;
  }
  root->box.moveTo(TextLeft(ctx), size.baseline - tree.axis);
  return size;
}

void DrawTextItem(DisplayContext& ctx, ObjHandle item) {
  eHeader* root = TextItemRoot(item);
  if (!root || !root->child(0) || !root->layoutValid()) return;
  oGraphPort& port = ctx.drawPort();
  const Zone z = ctx.current;
  const Rgba fore = port.foreColor, savedBack = port.backColor;
  const Rgba back = TextItemBackRgba(TextItemRecord(item)->backColor);
  const int treeBottom = z.top + root->box.bottom;
  const Zone area{z.left + TextLeft(ctx), z.top, z.right, treeBottom < z.bottom ? treeBottom : z.bottom, 0, 0};
  port.setColors(&fore, &back);
  if (area.left < area.right && area.top < area.bottom) port.eraseZone(area);
  ExprDisplayState st = TreeState(ctx);
  DrawExprTree(*root, st, z.left, z.top);
  ctx.nodesDrawn += st.nodesDrawn;
  port.setColors(&fore, &savedBack);
  // Below the tree the notebook's own background shows, with the rule under the item.
  const Zone below{area.left, area.bottom, z.right, z.bottom, 0, 0};
  if (below.left < below.right && below.top < below.bottom) port.eraseZone(below);
  DrawOutlineRule(ctx, item, true);
}

void RelayoutTextItem(ObjHandle item) {
  if (eHeader* root = TextItemRoot(item)) InvalidateTree(*root);
  for (ObjHandle n = item; n; n = ParentOf(n)) SetFlags(n, 0, kFlagSizeCached);
}

void RelayoutTextItemsBelow(ObjHandle root) {
  if (!root || !IsNode(root)) return;
  if (TypeOf(root) == kObjTextItem) {
    RelayoutTextItem(root);
    return;
  }
  for (int i = 0; i < ChildCount(root); ++i) RelayoutTextItemsBelow(GetChild(root, i));
}

void AddTextItemFonts(ObjHandle item, std::set<int>& fonts) {
  eHeader* root = TextItemRoot(item);
  if (!root || (FlagsOf(item) & kFlagSizeCached) == 0) return;
  CollectExprFonts(*root, fonts);
}

void AddTextItemFontsBelow(ObjHandle node, std::set<int>& fonts) {
  if (!node || !IsNode(node)) return;
  if (TypeOf(node) == kObjTextItem) {
    AddTextItemFonts(node, fonts);
    return;
  }
  // Text items are items of containers: the other slots of a container hold its data.
  if (!IsTheory(node)) return;
  for (int i = FirstProp(node); i < ChildCount(node); ++i) AddTextItemFontsBelow(GetChild(node, i), fonts);
}

void CollectExprFonts(eExpr& tree, std::set<int>& fonts) {
  tree.traverse(false, true, {}, [&fonts](eExpr& leaf) {
    const auto& c = static_cast<const eChar&>(leaf);
    if (c.fontIndex != kUnmeasuredFont) fonts.insert(c.fontIndex);
  });
}

void RegisterExprFonts(eExpr& tree) {
  std::set<int> fonts;
  CollectExprFonts(tree, fonts);
  for (int font : fonts) AddPSFont(font);
}

bool IsCommentTextItem(ObjHandle item) {
  const TextItem* t = TextItemRecord(item);
  return t != nullptr && (t->kind & 0xFF) == 'c';
}

}  // namespace calvora
