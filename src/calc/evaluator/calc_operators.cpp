#include "calc/evaluator/calc_operators.h"

#include "calc/values/calc_arith.h"
#include "calc/special/calc_factorial.h"
#include "calc/values/calc_matrix.h"
#include "calc/numeric/calc_roots.h"
#include "calc/values/calc_stack.h"

namespace calvora {
namespace {

bool Repeat(void (*op)(), int operands) {
  if (operands < 1 || operands > CalcStackCount()) return false;
  for (int i = 1; i < operands; ++i) op();
  return true;
}

bool Unary(void (*op)(), int operands) {
  if (operands != 1 || CalcStackCount() < 1) return false;
  op();
  return true;
}

bool Binary(void (*op)(), int operands) {
  if (operands != 2 || CalcStackCount() < 2) return false;
  op();
  return true;
}

}  // namespace

bool CalcOperator(char type, int operands) {
  switch (type) {
    case '+': return Repeat(CalcAdd, operands);
    case '*': return Repeat(CalcMultiply, operands);
    case '-': return Unary(CalcNegate, operands);
    case '/': return Binary(CalcDivide, operands);
    case '^': return Binary(CalcPower, operands);
    case '!': return Unary(CalcFactorial, operands);
    case '%': return Unary(CalcSqrt, operands);
    case '$': return Binary(CalcRoot, operands);
    case '|': return Unary(CalcAbs, operands);
    case 'a': return Unary(CalcAdjoint, operands);
    case 'c': return Binary(CalcCross, operands);
    case 'd': return Binary(CalcDot, operands);
    case '<': case '=': case '>': case '[': case '\\': case ']':
      if (operands != 2 || CalcStackCount() < 2) return false;
      CalcCompare(type);
      return true;
    default: return false;
  }
}

}  // namespace calvora
