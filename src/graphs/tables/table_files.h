// The value text of tables, shared by table files, the clipboard and the table records of
// notebooks: one line per value, a complex value as real part, tab, imaginary part; NaN as
// "?", infinities as the infinity sign (after '-' when negative). The reader also takes an
// argument column before the values and works out the table's start and step from it.
#pragma once
#include <cstdint>
#include <string>

#include "core/handle.h"
#include "message_numbers.h"

namespace calvora {

class oIStream;
class oOStream;

// Empties the table and reads values from the stream into it: to the end when limit is -1,
// else until limit values are stored (the notebook reader passes the record's count).
// Only a line feed ends a line; the first line fixes the layout (real tables: values, or
// argument and value; complex tables: real and imaginary, or argument, real and imaginary).
// Raises 795 for three columns in a real table, 796 for more than three, and on a line whose
// count differs 797 with the offending number as the detail (636 when a limit is given).
// Values stored before an error stay in the table.
void ReadTableValues(ObjHandle table, oIStream& in, std::int32_t limit);

// Stores the edited cell, then writes every value, polling for Escape per value.
void WriteTableValues(ObjHandle table, oOStream& out);

// The number of a run of number characters: "?" NaN, the infinity sign plus infinity, '-'
// and the sign minus infinity, else the C-locale number (0 when it does not scan).
double ReadTableNumber(const std::string& text);
// The text of one value line, line feed included.
std::string TableValueLine(ObjHandle table, std::int32_t k);

}  // namespace calvora
