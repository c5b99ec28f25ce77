// Calculator values and exact forms as expression trees: the results of Calculate and
// UnCalculate.
#pragma once
#include "calc/values/calc_value.h"
#include "calc/values/uncalculate.h"
#include "core/handle.h"

namespace calvora {

// A reference to the declaration of a built-in (pi, e, i). By default GetBuiltin: the
// declaration that carries the code in the current theory, or one the user is asked to name
// (Cancel raises 613). Tests install their own; null restores GetBuiltin.
using CalcBuiltinRefMaker = ObjHandle (*)(int code);
void SetCalcBuiltinRefMaker(CalcBuiltinRefMaker maker);
// A new reference to the built-in of the code.
ObjHandle MakeBuiltinRef(int code);

// A new tree for a value: integers as 'i', doubles through MakeReal (NaN '?', infinities the
// built-in infinity), complex values as re + im i, matrices as 'm' of such cells.
ObjHandle MakeValueTree(const CalcValue& value);

// A new tree for an exact form: p/q as an integer or a quotient, multiples of pi, pi^2, e
// as products with the built-in, 1/pi and 1/e as quotients, square roots as '%'; a negative
// form is the negation of the positive one. A form not found gives the number (MakeReal).
ObjHandle MakeExactFormTree(const ExactForm& form);

}  // namespace calvora
