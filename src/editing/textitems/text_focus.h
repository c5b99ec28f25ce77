// Focus on a text item: which item the keys edit, the click that places the caret in it, the
// caret blink, and the item's re-layout after an edit. Selecting notebook items and
// activating another view end the focus.
#pragma once
#include <functional>

#include "core/handle.h"
#include "core/zone.h"
#include "display/objects/expr.h"
#include "editing/textcmds/text_command.h"

namespace calvora {

struct TextEditState;

// The focused text item, or none.
ObjHandle FocusedTextItem();
// The focused item's edit state (its selection set), or null.
TextEditState* FocusedTextEdit();

// The item becomes the focused one with an empty selection (nothing changes when it is
// focused already); the notebook's own selection is emptied.
void SetTextFocus(ObjHandle item);
// Hides the text selection and forgets the focused item.
void ClearTextFocus();
// Focuses the item with all its text selected and shown.
void FocusTextItemAll(ObjHandle item);
// A press at `point` (page coordinates, `anchor` where the press began) on the item's text.
void ClickTextItem(ObjHandle item, Point anchor, Point point, bool doubleClick = false);
// The click rule of text items in the notebook's click table: a press beyond the icon strip
// goes to the item's text (the icon strip selects the item); installed at start-up.
void InstallTextItemClickRule();
// The notebook's idle step for text: the caret of the focused item blinks.
void BlinkTextCaret();
// The focused item's selection inverted as it shows now (its ranges, its carets when shown):
// a paint of the active view calls it before and after drawing, so that the highlight
// shows again over what was drawn.
void InvertFocusedTextSelection();

// The focused item laid out again and redrawn after its tree changed.
void RelayoutFocusedTextItem();
// The same for any text item (its background changed, say).
void RelayoutAndRedrawTextItem(ObjHandle item);
// Runs f with a display state on the focused item's port, its origin and display flags;
// false (f not run) without a focused item or a port.
bool WithFocusedDisplay(const std::function<void(ExprDisplayState&)>& f);

// The focused item as the typeset-text interpreter's target.
TextCommandTarget& FocusedTextTarget();

}  // namespace calvora
