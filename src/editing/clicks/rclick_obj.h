// The hit test of a right click in a notebook view, the twin of the left click's: it walks
// the tree through its own per-type table, and each rule descends into the children, works
// one of an item's pop-up buttons as a left click would, or pops up the context menu at the
// pointer (menu 110 for the mathematics and the items, 113 for text items). A right click
// never changes the selection: the chosen command acts on whatever is selected.
#pragma once
#include "core/handle.h"
#include "core/zone.h"
#include "editing/clicks/click_context.h"

namespace calvora {

struct SelRec;

inline constexpr int kMenuContext = 110;
inline constexpr int kMenuTextContext = 113;

// Clears the current zone and tests the root. The chosen menu command is left in
// ctx.menuCommand; true when something took the click.
bool RClickTree(ClickContext& ctx, ObjHandle root, SelRec& out);
// As ClickObj, except that every node whose box holds the points goes to its rule (a
// collapsed node too) and the room of a node's parentheses takes the click with nothing.
bool RClickObj(ClickContext& ctx, ObjHandle node, SelRec& out);

// The right press at the point on the current notebook's tree: the hit test on a context of
// the active view, then the chosen command. True when something took the click.
bool RightPressAt(ObjHandle root, Point p);

// Pops up the context menu (kMenuContext or kMenuTextContext) on a button of 3 x 3 pixels
// around the pointer; the item chosen (the current Undo item as well) is kept in
// ctx.menuCommand to be run after the hit test. Takes the click.
bool ShowContextMenu(ClickContext& ctx, int menu);
// Installs the right-click rule of a type whose items another layer owns; false for a
// character that names no type.
bool InstallRClickRule(char type, ClickRule rule);

}  // namespace calvora
