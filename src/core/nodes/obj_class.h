// The class of an expression (1 constant, 2 variable, 3 matrix, 4 linear operator,
// 5 function), through the per-type class table.
#pragma once
#include "core/handle.h"

namespace calvora {

int GetClass(ObjHandle node);

using ClassFn = int (*)(ObjHandle node);
// The default: constant unless an operand is a matrix (3) or depends on something (2).
int UnClass(ObjHandle node);
bool InstallClassHandler(char type, ClassFn fn);

}  // namespace calvora
