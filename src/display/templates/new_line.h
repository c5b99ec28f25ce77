// New line and new field inside templates and grids: a template's field splits into a
// display grid of two lines or two fields, a grid gains a row or a column, and an
// expandable template (tensor, tree node) gains a child, up to 15. The caret is the start
// of the edit state's current selection, inside child (or cell) i.
#pragma once
#include "display/templates/matrix.h"
#include "display/templates/template.h"

namespace calvora {

struct TextEditState;

inline constexpr int kMostExpandableChildren = 15;

// Field i of the template, split at the caret, becomes a 2 x 1 (new line) or 1 x 2 (new
// field) display grid inside a row in that field; the caret goes to the start of the part
// after it.
void SplitTemplateField(TextEditState& ed, eTemplate& t, int i, bool newLine);
// Cell i of the grid split at the caret: the rest starts a new row below (new line), or a
// new column after it (new field; in a grid of several rows the rest moves to the start of
// the next cell when there is one).
void NewLineInMatrix(TextEditState& ed, eMatrix& m, int i);
void NewFieldInMatrix(TextEditState& ed, eMatrix& m, int i);
// A new expandable with child 0, subtype bit 0 and colour of this one, the children
// [first, end) replaced by n empty ones (the option bits moving with their children); it
// takes the old one's place.
eExpandable* ResizeExpandable(eExpandable& x, int first, int end, int n);
// New field in child i of an expandable: the rest of the child after the caret becomes a
// new child after it, selected whole; a full expandable only beeps.
void NewFieldInExpandable(TextEditState& ed, eExpandable& x, int i);
// Backspace at the start of child i: it joins child i - 1. An expandable left with one
// child gives way to that child's items in its row.
void JoinExpandableAt(TextEditState& ed, eExpandable& x, int i);

// What a new line or new field at child i of the node does, by the node's class; false
// when the node passes it up (rows and words: their owner's edit).
bool NewLineOrField(TextEditState& ed, eExpr& node, int i, bool newLine);

}  // namespace calvora
