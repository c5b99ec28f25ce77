// The numeric commands as the manipulation engine applies them to each selected part, and
// the commands that need nothing of it.
#pragma once
#include "core/handle.h"

namespace calvora {

// Calculate: the value of a detached subexpression as a new tree (a number, re + im i, or a
// matrix of numbers). The subexpression stays the caller's. Raises like CalcReal.
ObjHandle CalculateManip(ObjHandle expression);

// UnCalculate: a new copy of the subexpression in which every number that has a small exact
// form (FindExactForm) stands as that form; the others stay numbers. A form is kept only
// when the tree made of it calculates back to the number.
ObjHandle UnCalculateManip(ObjHandle expression);

// Solve Numerically is not part of this version: message 873 is raised to the command's
// frame.
void DoSolveNumerically();

}  // namespace calvora
