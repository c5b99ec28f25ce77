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
  // The view point of the tree's top-left: the drag's points arrive in the view's
  // coordinates and are taken back to the tree's by subtracting it.
  Point viewOrigin;
};

// Places the caret or starts a drag selection in the tree; the drag is tracked through the
// user services' mouse tracking. The highlight is drawn on the state's draw port, at the
// tree's place given by st.editOrigin. Ctrl (or Alt with Shift) belongs to the character
// grid drag and is left alone here.
void ClickTextTree(TextEditState& ed, ExprDisplayState& st, eExpr& root, const TextClick& click);

// One step of a drag and the release, in the tree's coordinates: used by the tracking
// of ClickTextTree. A point off the tree is moved onto it first (below it: the end of the
// tree; above it: the start; beside it: the nearest edge at the same height).
struct TextDrag {
  TextEditState* ed = nullptr;
  ExprDisplayState* st = nullptr;
  eExpr* root = nullptr;
  Point anchor;        // in port coordinates
  TextSelRec record;   // the selection made so far, highlighted
  TextSelRec click;    // the press's own record (a double click's word)
  bool doubleClick = false;
};
void DragTextSelection(TextDrag& drag, Point treePoint);
void ReleaseTextSelection(TextDrag& drag);

}  // namespace calvora
