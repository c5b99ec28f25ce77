// The highlight of the selections of a display tree: each range and caret is inverted on the
// draw port, so drawing the same selections twice restores the screen.
#pragma once

#include "display/objects/expr.h"
#include "display/objects/text_edit.h"

namespace calvora {

// One record: its owner's highlight area, a caret (an empty zone, widened by one unit) when
// carets are wanted, a range when ranges are wanted. A range over lines is three zones: the
// first line, the lines between and the last line.
void HighlightTextSelection(ExprDisplayState& st, const TextSelRec& record, bool carets, bool ranges);
// The record's highlight area on the port (a caret: one unit wide); false without an owner.
bool TextSelectionZone(ExprDisplayState& st, const TextSelRec& record, Zone* out);
// Every record of the edit state.
void DrawTextSelections(TextEditState& ed, ExprDisplayState& st, bool carets, bool ranges);
// Toggles everything shown (the carets only when they are shown).
void HideTextSelection(TextEditState& ed, ExprDisplayState& st);
// The caret blink: toggles the carets only.
void BlinkTextSelection(TextEditState& ed, ExprDisplayState& st);

}  // namespace calvora
