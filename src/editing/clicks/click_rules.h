// The click rules of the notebook items, shared by the click table (click_obj.cpp) and the
// pieces of the item rules (the icon, the buttons).
#pragma once
#include "editing/clicks/click_context.h"
#include "editing/clicks/item_buttons.h"

namespace calvora {

struct SelRec;

bool ClickStatement(ClickContext& ctx, ObjHandle item, SelRec& out);
bool ClickPageBreak(ClickContext& ctx, ObjHandle item, SelRec& out);
bool ClickTheory(ClickContext& ctx, ObjHandle item, SelRec& out);
bool ClickDeclaration(ClickContext& ctx, ObjHandle item, SelRec& out);
bool ClickIndependence(ClickContext& ctx, ObjHandle item, SelRec& out);
bool ClickRuleItem(ClickContext& ctx, ObjHandle item, SelRec& out);

// The icon rule: the whole item, or with a double click on the icon of an item whose outline
// subtree reaches past its row (and that is not locked) the subtree folded or unfolded. Off
// the icon, nothing unless `force`.
bool ClickItemIcon(ClickContext& ctx, ObjHandle item, SelRec& out, bool force);

// Pieces shared with the right click. Each returns true when it took the click.
// The class and built-in buttons of a declaration, with their effects.
bool ClickDeclarationButtons(ClickContext& ctx, ObjHandle item);
// The kind button of a rule ('H') or of an independence declaration ('I').
bool ClickKindButton(ClickContext& ctx, ObjHandle item);
// A stale conclusion (or one that shows that it failed) pressed beyond its icon is queued to
// be derived again.
bool ClickStaleConclusion(ClickContext& ctx, ObjHandle item);
// A press beyond a statement's icon that missed its expression, tested again with the
// points' x brought into the expression (so that beside an equation selects at its end).
bool ClickBesideExpression(ClickContext& ctx, ObjHandle item, SelRec& out, ClickRule test);
// A button hit: the click is taken (with nothing selected); a change is applied by `apply`.
template <class Apply>
bool ClickButton(ClickContext& ctx, MenuButton* button, Apply&& apply) {
  if (!button) return false;
  const ButtonClick click = ClickMenuButton(*button, ctx);
  if (!click.hit) return false;
  ctx.acted = true;
  if (click.changed) apply();
  return true;
}

// Installs the click rule of a type whose items another layer owns (tables, graphs and plot
// items, text items); false for a character that names no type.
bool InstallClickRule(char type, ClickRule rule);

// Children first...last of the item, until one takes the click.
bool ClickChildren(ClickContext& ctx, ObjHandle item, int first, int last, SelRec& out,
                   ClickRule test);


}  // namespace calvora
