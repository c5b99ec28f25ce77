// The factorial x! of calculator values: exact for small whole numbers, the gamma function
// Γ(x + 1) for other real and complex arguments.
#pragma once
#include "calc/values/calc_value.h"

namespace calvora {

// n! exact while it fits in 32 bits (n <= 12), then as a double; a negative whole number
// (a pole of Γ) and an overflow give the undefined value; a matrix raises 738.
CalcValue FactorialValue(const CalcValue& v);

// On the stack: pops x and pushes x!.
void CalcFactorial();

}  // namespace calvora
