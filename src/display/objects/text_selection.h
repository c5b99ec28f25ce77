// The selection set of a display tree and the caret placed in it: adding a record over a
// selected region removes that region instead (a Shift-click toggles), and a caret placed
// with Shift joins the record it extends at a common level.
#pragma once

#include "display/objects/expr.h"
#include "display/objects/text_edit.h"

namespace calvora {

// Adds the record; when a selected record's owner is the record's owner, an ancestor or a
// descendant of it, that record is taken out instead and returned (ed.removed keeps it).
// Returns a record without owner when the record was added (or had no owner).
TextSelRec AddSelectionRecord(TextEditState& ed, const TextSelRec& record);
TextSelRec AddSelection(TextEditState& ed, eExpr* owner, int start, int end, int startRow = 0,
                        int endRow = 0);
// Takes out the first record of the owner.
void RemoveSelectionRecord(TextEditState& ed, const eExpr* owner);
// The set moves into the snapshot that an edit walks; the set is left empty.
std::vector<TextSelRec>& SnapshotSelections(TextEditState& ed);
void FreeSelectionSnapshot(TextEditState& ed);
// A caret at the position (with ed.shift, the previous record extended to it) joins the set
// and is revealed (ed.revealSelection scrolls it into view).
void PlaceCaret(TextEditState& ed, eExpr* owner, int position, int row, const TextSelRec& previous);
// The same for a record made by its owner (a matrix's column or row caret spans the grid).
void PlaceSelection(TextEditState& ed, TextSelRec rec, const TextSelRec& previous);

// Each record of the set in turn goes through the operation, which puts its result back.
void ForEachSelection(TextEditState& ed, void (*operation)(TextEditState&, const TextSelRec&));
void MoveSelectionsLeft(TextEditState& ed);
void MoveSelectionsRight(TextEditState& ed);

}  // namespace calvora
