// The mouse in a focused text item's tree: a click places the caret (Shift extends, a
// double click selects a word), a drag selects from the click to the pointer.
#pragma once
#include "core/zone.h"
#include "display/objects/expr.h"
#include "display/objects/text_edit.h"

namespace calvora {

struct TextClick {
  Point point;          // in the tree's coordinates (its box's left and top are the origin)
  bool shift = false;
  bool control = false;
  bool alt = false;
  bool doubleClick = false;
};

// Places the caret or starts a drag selection in the tree; the drag is tracked through the
// user services' mouse tracking.
void ClickTextTree(TextEditState& ed, ExprDisplayState& st, eExpr& root, const TextClick& click);

}  // namespace calvora
