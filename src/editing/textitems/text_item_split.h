// A text item split at its caret into two items, and a text item joined with the one before
// it (backspace at the start of its text).
#pragma once
#include "core/handle.h"

namespace calvora {

// The focused item splits at its caret: a copy holding the text before the caret is
// inserted before it, and the item keeps the text after it, with the caret at its start.
// False when the caret does not lie in a paragraph (the caller then starts a new line).
bool SplitTextItemAtCaret(ObjHandle item);

// The item's text joins the text item before it in its container, which becomes the focused
// item with the caret at the join, and the item is deleted. At the head of its container
// only the caret moves to the start; after an item that is not a text item, the item is
// selected whole as a notebook item (ending the text editing).
void JoinTextItemWithPrevious(ObjHandle item);

// A join asked for during a command runs when the command is over (the command may still
// be using the item's tree).
void RequestJoinWithPrevious();
bool TakeJoinRequest();

}  // namespace calvora
