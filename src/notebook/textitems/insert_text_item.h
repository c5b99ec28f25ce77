// A new text item in the current notebook, made by the keys and the menus.
#pragma once
#include <memory>

#include "core/handle.h"

namespace calvora {

class eExpr;
class WinUfo;

// A new item of the kind holding one blank, focused with its text selected: in place of an
// empty new statement when `where` is that statement's "?" (keeping its outline level), else
// after `where` (none: the first selected item). Nothing happens without an active view.
// With recordUndo the insertion can be undone. Returns the item, or none.
ObjHandle InsertNewTextItem(ObjHandle where, bool recordUndo, int kind);

// A new comment after the item holding a pasted picture: the display tree the picture
// carries when it has children (the picture is then dropped), else the picture itself among
// the characters. The item is laid out and selected whole. Returns the item, or none when
// there is no picture.
ObjHandle PasteObjectAsTextItem(ObjHandle after, WinUfo* picture, std::unique_ptr<eExpr> carried);

}  // namespace calvora
