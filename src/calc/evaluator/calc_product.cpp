// Products, whose factors may include operators that act on the factors after them:
// "s(k, 1, n) * k^2" is the sum of k^2, "p(x) * x^3" the derivative of x^3.
#include "calc/evaluator/calc_eval.h"
#include "calc/calc_messages.h"
#include "calc/evaluator/calc_nodes.h"
#include "calc/evaluator/calc_operators.h"
#include "calc/values/calc_stack.h"
#include "core/nodes/constructors.h"
#include "core/errors.h"
#include "core/nodes/obj.h"

namespace calvora {

bool IsOperatorFactor(ObjHandle node) {
  char t = TypeOf(node);
  if (t == kObjSummation) return true;
  if (t != kObjDerivative || ChildCount(node) != 1) return false;
  std::int32_t kind = TailWord(node);
  return kind != 'u' && kind != 'v';
}

void CalcOperatorOn(ObjHandle op, const CalcBody& body) {
  if (TypeOf(op) == kObjSummation) return CalcSumOn(op, body);
  CalcDerivativeOn(op, GetChild(op, 0), body);
}

void CalcFactors(ObjHandle product, int from, int to) {
  int end = to < 0 ? ChildCount(product) : to;
  int pushed = 0;
  for (int i = from; i < end; ++i) {
    ObjHandle factor = GetChild(product, i);
    if (IsOperatorFactor(factor)) {
      if (i + 1 >= end) UnCalc(factor);
      CalcOperatorOn(factor, CalcBody{product, i + 1, end});
      ++pushed;
      break;
    }
    CalcObj(factor);
    ++pushed;
  }
  if (pushed == 0) {
    PushInteger(1);
    return;
  }
  CalcOperator(kObjProduct, pushed);
}

void CalcProductNode(ObjHandle node) {
  if (ChildCount(node) < 1) UnCalc(node);
  CalcFactors(node, 0, -1);
}

}  // namespace calvora
