// The calculator's entry points for graphs, tables, the shell and the algebra engine. Each
// evaluates an expression in an evaluation of its own, so the value stack is as it was
// afterwards also when the evaluation raises (an unresolved name 684, a matrix where a
// number is wanted 738, a value that is no real number 745, too deep a nesting 676, Escape
// 613). Names get values from temporary bindings (calc_bindings.h) and from the definitions
// of the knowledge tables (calc_definitions.h).
#pragma once
#include "calc/values/calc_value.h"
#include "core/handle.h"

namespace calvora {

// Sets up the value stack and installs the calculator as the evaluator of ranges (their
// ends, and the binding of their variable). Also done on first use of any entry point here.
void InitCalculator();

// The value of an expression as a double; an undefined value comes back as NaN, and so
// does a complex value with a true imaginary part.
double CalcReal(ObjHandle expression);
// The value as a complex number.
Complex CalcComplex(ObjHandle expression);
// The components of a real 2-vector (739 for any other value; a scalar undefined value
// gives two NaNs), and of a real 3-vector (740).
void Calc2Vector(ObjHandle expression, double out[2]);
void Calc3Vector(ObjHandle expression, double out[3]);
// The whole value: a scalar or a matrix.
CalcValue CalcValueOf(ObjHandle expression);

// Tries to calculate the expression: on a failure because a name or variable had no value,
// that node (it belongs to the tree it stands in); null when the expression calculates or
// fails for another reason. Escape (613) is passed on.
ObjHandle FindUnknownVar(ObjHandle expression);

}  // namespace calvora
