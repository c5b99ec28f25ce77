// Drawing a data table in the notebook, from the boxes of its last layout: the header with
// its bar chart and open/close triangle; when open, the four buttons, the domain rows and
// the value rows that cross the area being drawn, and the cell editor on the edited cell.
#pragma once
#include <cstdint>
#include <string>

#include "core/handle.h"
#include "display/display_context.h"
#include "message_numbers.h"

namespace calvora {

// The label of value row i: the argument alone for a table without a name, "y(argument) ="
// for a head that is a plain name y, "argument y =" for a head y(x).
std::string TableRowLabel(ObjHandle table, std::int32_t row);

// The table's drawing, in ctx.current (the table's absolute box).
void DrawTable(DisplayContext& ctx, ObjHandle table);

// Installs the size and draw handlers of tables 'N' in the typeset display's per-type
// tables (start-up): laid out by SizeTable, their width rounded as the display rounds the
// items it does not draw itself, and drawn by DrawTable.
void InstallTableItemHandlers();

}  // namespace calvora
