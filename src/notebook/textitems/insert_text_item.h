// A new text item in the current notebook, made by the keys and the menus.
#pragma once
#include "core/handle.h"

namespace calvora {

// A new item of the kind holding one blank, focused with its text selected: in place of an
// empty new statement when `where` is that statement's "?" (keeping its outline level), else
// after `where` (none: the first selected item). Nothing happens without an active view.
// With recordUndo the insertion can be undone. Returns the item, or none.
ObjHandle InsertNewTextItem(ObjHandle where, bool recordUndo, int kind);

}  // namespace calvora
