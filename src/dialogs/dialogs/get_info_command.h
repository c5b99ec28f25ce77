// Get Info: for each selected part of the current notebook, the info dialog about it (its
// kind, class, operands or statements, a matrix's size), and from there the details of a
// variable (its declaration and the statements that give it its value) or of a conclusion
// or graph (the statements it is derived from). A statement chosen in a details dialog is
// revealed and selected in the notebook.
#pragma once
#include "core/handle.h"
#include "dialogs/dialogs/get_info_dialog.h"
#include "message_numbers.h"

namespace calvora {

// The declaration-class menu's commands of the classes 1 to 5.
inline constexpr int kFirstClassCommand = 17665;

// The command (command code 0x7507): 827 when nothing is selected.
void GetInfo();

// What the info dialog shows about an object (a parenthesised part is explained as its
// content).
GetInfoState InfoAbout(ObjHandle object);
// The declaration and the five statements of a variable's knowledge entry (subscripts
// stripped), with the variable's theory current meanwhile.
VariableDetails VariableDetailsOf(ObjHandle variable);
// The first statements a dependent object is derived from, and how many there are.
DependentDetails DependentDetailsOf(ObjHandle object);

}  // namespace calvora
