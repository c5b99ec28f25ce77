// The commands that reach a focused text item, the typed text's colour and the item's
// background colour, and the one-level text undo seen from the notebook's Undo.
#pragma once
#include <cstdint>

#include "core/handle.h"

namespace calvora {

// Every command code that reaches the focused item: new statement (0x6641) and new text
// (0x6642, which splits the item at the caret) here, every other code through the
// typeset-text interpreter. False when no item is focused or the code was not taken (the
// user has heard a beep).
bool DoTextItemCommand(std::int32_t code);
// Typeset-text command 0x6000 + the item number, through the keys (the focused item, else
// the selected text items).
void DoTextMenuCommand(int item);

// Typed text's colour as command 0x6700 + its colour index, through the keys.
void SetTextColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
// The colour chooser, starting at the colour of the focused item's selection.
void ChooseTextColor();
// The background of the first selected item, else of the focused item (a text item only).
void SetTextItemBackColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
void ChooseTextItemBackColor();
// The item SetTextItemBackColor acts on, or none.
ObjHandle BackColorTarget();

// Undo's first step: the text snapshot of the last text edit is put back (true), or there
// is none (false).
bool RestoreTextItemSnapshot();

}  // namespace calvora
