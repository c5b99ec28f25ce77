// Square roots and n-th roots of calculator values.
#pragma once
#include "calc/values/calc_value.h"

namespace calvora {

// √x: an integer perfect square gives its exact root; a negative real gives an imaginary
// value (√-4 = 2i); a complex value its principal root; a matrix raises 738.
CalcValue SqrtValue(const CalcValue& v);
// The index-th root of the radicand. An odd whole index of a negative real radicand gives
// the real root (the cube root of -8 is -2); an even one the principal complex root; exact
// integer roots stay integers (the cube root of 27 is 3); index 0 gives the undefined
// value; a non-whole or complex index gives radicand^(1/index).
CalcValue RootValue(const CalcValue& radicand, const CalcValue& index);

// On the stack: CalcSqrt pops x; CalcRoot pops the index (on top) and the radicand.
void CalcSqrt();
void CalcRoot();

}  // namespace calvora
