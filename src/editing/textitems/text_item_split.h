// A text item split at its caret into two items, and a text item joined with the one before
// it (backspace at the start of its text).
#pragma once
#include "core/handle.h"

namespace calvora {

// The focused item splits at its caret: a copy holding the text before the caret is
// inserted before it, and the item keeps the text after it, with the caret at its start.
// Nested paragraphs are flattened first; in a stack of lines (a one-column matrix) the
// lines before the caret's stay in the copy and those after it go with the item. False
// when the caret does not lie in a paragraph, or lies in one inside anything but
// paragraphs and stacks of lines (the caller then starts a new line). One undoable action.
bool SplitTextItemAtCaret(ObjHandle item);

// The item's text joins the text item before it in its container, which becomes the focused
// item with the caret at the join, and the item is deleted. At the head of its container
// only the caret moves to the start; after an item that is not a text item, the item is
// selected whole as a notebook item (ending the text editing). The item's first line
// continues the previous item's last line, and its further lines follow as lines of the
// previous item. One undoable action.
void JoinTextItemWithPrevious(ObjHandle item);

// A join asked for during a command runs when the command is over (the command may still
// be using the item's tree).
void RequestJoinWithPrevious();
bool TakeJoinRequest();

}  // namespace calvora
