// The file and clipboard actions of a table's buttons, and a new table from the clipboard
// text: values saved to a text file, loaded from one, copied as text and pasted from text.
#pragma once
#include <string>
#include <string_view>

#include "core/handle.h"
#include "message_numbers.h"

namespace calvora {

inline constexpr char kTableFileTypes[] = "t";   // the text-data file filter

// The file dialogs, the clipboard, the error box and the editing layer come from the graphs
// services; a pasted table the editing layer does not place goes after the first selected
// item (else at the end of the notebook) with PlaceTablesAfter.

// The Save button: the save dialog on the default name 140 with the prompt 141, then the
// values as text. A failed write is shown and leaves any existing file as it was.
void SaveTableValues(ObjHandle table);
// Writes the values to the path through a temporary file that replaces the target only when
// complete; raises what the writing raised (625, Escape as 613).
void SaveTableValuesTo(ObjHandle table, const std::string& path);
// The Load button: the open dialog with the prompt 152; reads the file into the table and
// shows what the reading raised (the values read before it stay).
void LoadTableValues(ObjHandle table);
// Reads the file into the table, raising what the opening or the reading raised.
void LoadTableValuesFrom(ObjHandle table, const std::string& path);
// The Copy button: the values as plain text on the clipboard.
void CopyTableValues(ObjHandle table);
// The Paste button: nothing without clipboard text; otherwise the text read into the table,
// its errors passed to the command.
void PasteTableValues(ObjHandle table);

// A new table from text: a real table with start 0 and step 1, or, when the text does not
// read as one (three columns, say), a complex one; the complex attempt's error passes on.
ObjHandle TableFromText(std::string_view text);
// Pasted text recognised as numbers: TableFromText of the clipboard text, inserted at the
// current place.
void PasteTable();

}  // namespace calvora
