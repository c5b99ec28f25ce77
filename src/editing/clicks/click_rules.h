// The click rules of the notebook items, shared by the click table (click_obj.cpp) and the
// pieces of the item rules (the icon, the buttons).
#pragma once
#include "editing/clicks/click_context.h"

namespace calvora {

struct SelRec;

bool ClickStatement(ClickContext& ctx, ObjHandle item, SelRec& out);
bool ClickPageBreak(ClickContext& ctx, ObjHandle item, SelRec& out);
bool ClickTheory(ClickContext& ctx, ObjHandle item, SelRec& out);
bool ClickDeclaration(ClickContext& ctx, ObjHandle item, SelRec& out);
bool ClickIndependence(ClickContext& ctx, ObjHandle item, SelRec& out);
bool ClickRuleItem(ClickContext& ctx, ObjHandle item, SelRec& out);
bool ClickTable(ClickContext& ctx, ObjHandle item, SelRec& out);
bool ClickText(ClickContext& ctx, ObjHandle item, SelRec& out);
bool ClickGraphItem(ClickContext& ctx, ObjHandle item, SelRec& out);
bool ClickPlotItem(ClickContext& ctx, ObjHandle item, SelRec& out);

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
// The pop-up buttons of a plot item (colour, line style, marker ...): a chosen colour goes
// into the item's colour, any change is noted and redrawn.
bool ClickPlotButtons(ClickContext& ctx, ObjHandle item);
// Children first...last of the item, until one takes the click.
bool ClickChildren(ClickContext& ctx, ObjHandle item, int first, int last, SelRec& out,
                   ClickRule test);

// The expression children of a plot item that a click tries, from child 1 on (child 0 holds
// its sample data): a surface its children 1-3, and child 4 unless its colour mapping is solid.
int PlotChildCount(ObjHandle item);

}  // namespace calvora
