// The click rules of notebook items: statements, theories, declarations and rules. The rules
// of tables, graphs and plot items are the graphs' own, that of text items the text items'
// (each installs them in the click table at start-up).
#include <algorithm>
#include <cstring>

#include "algebra/commands/steps/recompute.h"
#include "algebra/record/conclusion.h"
#include "core/knowledge/build_knowledge.h"
#include "core/knowledge/builtin_table.h"
#include "core/nodes/constructors.h"
#include "core/core_services.h"
#include "core/knowledge/decl.h"
#include "core/knowledge/declare.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "display/layout/obj_layout.h"
#include "editing/clicks/click_obj.h"
#include "editing/clicks/click_rules.h"
#include "editing/clicks/item_buttons.h"
#include "editing/editing_services.h"
#include "editing/selection.h"

namespace calvora {
namespace {

inline constexpr int kInlineLevel = 255;

// The absolute box of a child inside the current zone.
Zone ChildAbsBox(const ClickContext& ctx, ObjHandle child) {
  const Zone& b = ObjPtr(child)->box;
  return Zone{ctx.current.left + b.left, ctx.current.top + b.top, ctx.current.left + b.right,
              ctx.current.top + b.bottom, b.baseline, b.extra};
}

bool IsStaleConclusion(ObjHandle item) {
  if (TypeOf(item) != 'C') return false;
  const StatementData* data = StatementWords(item);
  return data && (data->error == kMsgResultNotStored || (data->flags & kStatementStale));
}

// The class button of a declaration bound to a built-in offers only its current class.
void GreyOtherClasses(const MenuButton& button, bool grey) {
  EditingServices& services = GetEditingServices();
  for (int item = 1; item <= 5; ++item) {
    const int id = MenuCommand(kMenuDeclClass, item);
    services.EnableValueMenuItem(id, !grey || id == button.command);
  }
}

// A built-in chosen for a declaration that is still unnamed names it after the built-in.
void NameAfterBuiltin(ObjHandle decl) {
  const int code = DeclBuiltinCode(decl);
  ObjHandle name = GetChild(decl, 0);
  if (code == 0 || code == 1023 || code == -1 || !name || TypeOf(name) != kObjUndefined) return;
  const char* text = GetBuiltinName(code);
  if (text && *text) SetChild0(decl, MakeName(text));
}

}  // namespace

bool ClickChildren(ClickContext& ctx, ObjHandle item, int first, int last, SelRec& out,
                   ClickRule test) {
  for (int i = first; i <= last && i < ChildCount(item); ++i) {
    ObjHandle child = GetChild(item, i);
    if (child && test(ctx, child, out)) return true;
  }
  return false;
}

bool ClickItemIcon(ClickContext& ctx, ObjHandle item, SelRec& out, bool force) {
  out = SelRec{kNoObj, kSelWhole};
  ObjHandle container = ParentOf(item);
  const bool onIcon = container && ctx.HighX() < ctx.current.left + ctx.metrics().iconSize;
  if (!onIcon && !force) return true;
  if (ctx.doubleClick && container && ObjPtr(item)->level != kInlineLevel &&
      !(FlagsOf(item) & kFlagLocked)) {
    const int index = IndexInParent(item);
    if (EndOfTreeProp(container, index) > EndOfRowProp(container, index)) {
      GetEditingServices().ToggleCollapseItem(item);
      ctx.acted = true;
      return true;
    }
  }
  SetSelRec(out, item, kSelWhole);
  return true;
}

bool ClickStatement(ClickContext& ctx, ObjHandle item, SelRec& out) {
  if (ClickStaleConclusion(ctx, item)) return true;
  ObjHandle expr = ChildCount(item) > 0 ? GetChild(item, 0) : kNoObj;
  if (expr && ClickObj(ctx, expr, out)) return true;
  // A click in the empty space beside the expression selects at its nearest edge.
  if (ClickBesideExpression(ctx, item, out, ClickObj)) return true;
  return ClickItemIcon(ctx, item, out, false);
}

bool ClickPageBreak(ClickContext& ctx, ObjHandle item, SelRec& out) {
  return ClickItemIcon(ctx, item, out, false);
}

bool ClickTheory(ClickContext& ctx, ObjHandle item, SelRec& out) {
  if (ClickChildren(ctx, item, FirstProp(item), ChildCount(item) - 1, out, ClickObj)) return true;
  return ClickItemIcon(ctx, item, out, false);
}

bool ClickDeclarationButtons(ClickContext& ctx, ObjHandle item) {
  VarDeclData* data = DeclData(item);
  if (!data) return false;
  const bool builtin = DeclBuiltinCode(item) != 0;
  if (builtin) GreyOtherClasses(data->classButton, true);
  const bool classHit = ClickButton(ctx, &data->classButton, [&] {
    SetDeclClass(item, data->classButton.value);
    NotifyAndRedraw(item);
    GetEditingServices().RelayoutNotebook();
  });
  if (builtin) GreyOtherClasses(data->classButton, false);
  if (classHit) return true;
  return ClickButton(ctx, &data->builtinButton, [&] {
    SyncBuiltinClass(item);
    NameAfterBuiltin(item);
    NotifyAndRedraw(item);
    if (ObjHandle root = FindRoot(item)) BuildKnowledge(root);
  });
}

bool ClickKindButton(ClickContext& ctx, ObjHandle item) {
  MenuButton* button = TypeOf(item) == 'H' ? RuleKindButton(item) : IndependenceKindButton(item);
  return ClickButton(ctx, button, [&] { NotifyAndRedraw(item); });
}

bool ClickStaleConclusion(ClickContext& ctx, ObjHandle item) {
  const TypesetMetrics& m = ctx.metrics();
  if (ctx.anchor.x <= ctx.current.left + m.iconSize + m.twoUnits || !IsStaleConclusion(item))
    return false;
  StatementWords(item)->flags |= kStatementStale;
  QueueReCompute(item);
  ctx.acted = true;
  return true;
}

bool ClickBesideExpression(ClickContext& ctx, ObjHandle item, SelRec& out, ClickRule test) {
  const TypesetMetrics& m = ctx.metrics();
  ObjHandle expr = ChildCount(item) > 0 ? GetChild(item, 0) : kNoObj;
  if (!expr || ctx.anchor.x <= ctx.current.left + m.iconSize + m.twoUnits) return false;
  const Zone e = ChildAbsBox(ctx, expr);
  const int low = e.left + m.twoUnits;
  const int high = std::max(low, e.right - m.unit);
  const Point anchor = ctx.anchor, point = ctx.point;
  ctx.anchor.x = std::clamp(ctx.anchor.x, low, high);
  ctx.point.x = std::clamp(ctx.point.x, low, high);
  const bool hit = test(ctx, expr, out);
  ctx.anchor = anchor, ctx.point = point;
  return hit;
}

bool ClickDeclaration(ClickContext& ctx, ObjHandle item, SelRec& out) {
  if (ClickChildren(ctx, item, 0, 0, out, ClickObj)) return true;
  if (ClickDeclarationButtons(ctx, item)) return true;
  return ClickItemIcon(ctx, item, out, true);
}

bool ClickIndependence(ClickContext& ctx, ObjHandle item, SelRec& out) {
  if (ClickChildren(ctx, item, 0, 0, out, ClickObj)) return true;
  if (ClickKindButton(ctx, item)) return true;
  return ClickItemIcon(ctx, item, out, true);
}

bool ClickRuleItem(ClickContext& ctx, ObjHandle item, SelRec& out) {
  if (ClickChildren(ctx, item, 0, 1, out, ClickObj)) return true;
  if (ClickKindButton(ctx, item)) return true;
  return ClickItemIcon(ctx, item, out, true);
}

}  // namespace calvora
