// Numeric arithmetic on calculator values: + - * / ^, negation and comparisons, for
// scalars and matrices. Integers stay exact while the result fits in 32 bits and turn into
// doubles when it does not; a real operation whose result is not real gives a complex
// value; a division by zero, or a finite computation that overflows, gives the undefined
// value (NaN). Operands whose shapes do not fit raise kMsgCalcNotReal.
#pragma once
#include "calc/values/calc_value.h"

namespace calvora {

CalcValue AddValues(const CalcValue& a, const CalcValue& b);
CalcValue SubtractValues(const CalcValue& a, const CalcValue& b);
// Scalar by scalar, scalar by matrix (each element) and the matrix product.
CalcValue MultiplyValues(const CalcValue& a, const CalcValue& b);
// a / b: a matrix divided by a scalar divides each element; by a square matrix b it is
// a times the inverse of b.
CalcValue DivideValues(const CalcValue& a, const CalcValue& b);
// a ^ b: a square matrix to an integer power (negative powers through the inverse);
// scalars by the principal value, except that integer exponents multiply exactly.
CalcValue PowerValues(const CalcValue& a, const CalcValue& b);
CalcValue NegateValue(const CalcValue& a);

// The relations by their type characters: '<' less, '=' equal, '>' greater, '[' at most,
// '\\' not equal, ']' at least. The result is the integer 1 or 0; an undefined operand
// gives the undefined value. Ordering needs real values (745 otherwise); equality also
// compares complex values and matrices of one shape.
CalcValue CompareValues(char relation, const CalcValue& a, const CalcValue& b);

// A scalar result: the undefined value when a computation from finite operands did not
// stay finite, else the value narrowed to `type` (a complex with imaginary part 0 is real).
CalcValue ScalarResult(Complex z, bool operandsFinite, CalcValueType type);
bool IsFiniteComplex(Complex z);

// On the stack: each pops its operands (the second operand on top) and pushes the result.
void CalcAdd();
void CalcSubtract();
void CalcMultiply();
void CalcDivide();
void CalcPower();
void CalcNegate();
void CalcCompare(char relation);

}  // namespace calvora
