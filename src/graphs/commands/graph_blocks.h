// The building blocks of graphs (command codes 0x7701-0x770A): a blank 2-D or 3-D graph over
// x, y (and z) with the standard axes and grid lines, or one plot item of undefined
// expressions, inserted at the selection for the user to type into.
#pragma once
#include "core/command_table.h"

namespace calvora {

// Inserts the block of the code; nothing without a current notebook or for another code.
void DoGraphBlock(int code);

}  // namespace calvora
