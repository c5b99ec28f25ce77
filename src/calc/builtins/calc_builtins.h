// The numeric meaning of the built-in names by their codes: constants (pi, e, infinity,
// i and j, Euler's gamma), elementary and special functions with a real and a complex
// evaluator, parts and roundings that act on each element of a matrix, and the functions
// that take a whole value (several arguments, a matrix, a vector).
#pragma once
#include "calc/values/calc_value.h"

namespace calvora {

enum class BuiltinCalcKind {
  kConstant,  // no argument: `constant` is pushed
  kFunction,  // a scalar function: real evaluator first, the complex one off the reals
  kPart,      // acts on each element and keeps exact integers (Re, Im, roundings, conjugate)
  kVector,    // takes the whole argument value (a list of arguments arrives as a row)
};

struct BuiltinCalcEntry {
  int code;
  const char* name;  // a short tag for tests and internal checks, not a shown text
  BuiltinCalcKind kind;
  Complex constant;
  // kFunction: the real evaluator gives NaN for an argument off its real domain; a null
  // complex evaluator means the function has no complex values.
  double (*real)(double);
  Complex (*complex)(Complex);
  // kPart and kVector.
  CalcValue (*apply)(const CalcValue&);
};

// The entry of a code, or null when the code has no numeric meaning.
const BuiltinCalcEntry* FindBuiltinCalc(int code);
// All entries, ended by one with code 0.
const BuiltinCalcEntry* BuiltinCalcTable();

// The value of a built-in constant; raises kMsgCalcNotReal for a code that is no constant.
CalcValue BuiltinConstantValue(int code);
// A built-in function applied to a value. kFunction on a matrix raises 738; the undefined
// value gives the undefined value; a finite argument whose result overflows gives the
// undefined value. A code with no numeric meaning raises kMsgCalcNotReal.
CalcValue ApplyBuiltin(int code, const CalcValue& argument);

// On the stack: a constant is pushed; a function pops its argument and pushes the result.
void CalcBuiltin(int code);

}  // namespace calvora
