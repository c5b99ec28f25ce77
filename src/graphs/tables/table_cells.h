// Editing the numbers of a data table in place. The table's cell editor (a typed number,
// child 1) is moved onto one cell at a time: the domain cells (start, end, count, step) or
// the value cells (in complex tables two cells per value, real part then imaginary part).
// The editor shows the cell's number; what is typed into it is stored into the cell when
// the editor moves on, when the table's values are read or written, and on the keys that
// store at once ("?", the infinity sign, "-").
#pragma once
#include <cstdint>
#include <string>

#include "core/handle.h"
#include "message_numbers.h"

namespace calvora {

// Whether the index names a domain cell (start, end, count, step).
bool IsDomainCell(std::int32_t index);
// The number of value cells: the count, twice the count in complex tables.
std::int32_t TableValueCells(ObjHandle table);
// The number a cell holds: start, end = start + (count - 1) step, count, step, or a value
// (part); NaN for no cell.
double TableCellNumber(ObjHandle table, std::int32_t index);
// The text the editor shows for a cell: the number with the typeset exponent mark and the
// display digits.
std::string TableCellText(ObjHandle table, std::int32_t index);

// The text being edited and whether it waits to be stored: the pending flag is set, or the
// editor's text is no longer the one it was given for the cell.
bool CellEditPending(ObjHandle table);

// Stores a pending edit, then moves the editor to the cell (-1 hides it) with the cell's
// text. The table is laid out again.
void BeginCellEdit(ObjHandle table, std::int32_t index);
// Stores the editor's number into the edited cell when an edit is pending: the start; the
// end as the step (end - start) / (count - 1), the start itself with a single value; the
// count (a whole number in range, else 799 and nothing changes: the slots of a grown count
// are undefined, never the values a smaller count gave up); the step; a value or a part of
// one. The pending flag clears in any case.
void CommitCellEdit(ObjHandle table);

// Ends an edit without storing it: the table's values are about to be replaced.
void DropCellEdit(ObjHandle table);

// The next cell after the index: start, end, count, step, then the value cells; past the
// last value cell the one a new value would take.
std::int32_t NextTableCell(ObjHandle table, std::int32_t index);
// Moves the editor on from the edited cell (storing it). A table without values gets one
// undefined value first; past the last value an undefined value is appended. Adding a value
// saves the table for undo and reports the change. The editor's text is selected.
void MoveToNextCell(ObjHandle table);

// Whether the code moves the editor on: comma, space, semicolon, Tab, the next-placeholder
// and the new-row codes.
bool IsNextCellKey(std::int32_t code);
// A key typed at the cell editor that the number's own typing did not take: "?" and the
// infinity sign replace the text and store it, "-" is typed at the caret and stored, the
// next-cell keys move on; anything else selects the editor's text again.
void TableCellKey(std::int32_t code, ObjHandle editor);
// The delete key at the editor: a text is cleared; an empty domain cell becomes "?"; an
// empty value cell deletes that value (the whole pair in a complex table), the editor moving
// to the previous cell (from the first value to the step).
void TableCellDelete(ObjHandle table);

}  // namespace calvora
