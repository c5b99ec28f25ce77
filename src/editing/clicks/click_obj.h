// The hit test of a left click in a notebook view: from the root theory down, node by node,
// through a per-type table of click rules, to one selection entry: a whole node, a node with
// its parentheses, an insertion point before or after a node, a run of operands or
// characters, or a block of matrix cells. Notebook items have rules of their own (the icon,
// the folding of an outline, the pop-up buttons, the editors of graphs, tables and text).
#pragma once
#include "core/handle.h"
#include "core/zone.h"
#include "editing/clicks/click_context.h"

namespace calvora {

struct SelRec;

// Clears the current zone and tests the root; true when something took the click (the entry
// may then be empty when the click did something other than select).
bool ClickTree(ClickContext& ctx, ObjHandle root, SelRec& out);
// The hit test of one node: a hidden node takes nothing; when its box holds both points its
// type's rule runs (a collapsed node that is neither an item nor a sum or product is selected
// whole); when only the room of its parentheses holds them, the node with its parentheses or
// an insertion point beside them. A null node is reported by the internal check "obj".
bool ClickObj(ClickContext& ctx, ObjHandle node, SelRec& out);

// ClickTree on a context of the active view's port (else the measuring port) in the current
// notebook's display settings, with the editing services' double-click flag; false when
// there is no port to measure with.
bool ClickTreeAt(ObjHandle root, Point anchor, Point point, SelRec* out, bool* acted = nullptr);

}  // namespace calvora
