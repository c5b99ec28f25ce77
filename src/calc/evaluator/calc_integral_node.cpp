// Definite integrals 'j' (integrand product ending in the differential d·x, lower bound,
// upper bound), evaluated by adaptive numeric integration, and evaluation at bounds ')'.
#include "calc/values/calc_arith.h"
#include "calc/evaluator/calc_bindings.h"
#include "calc/evaluator/calc_compiled.h"
#include "calc/evaluator/calc_eval.h"
#include "calc/calc_messages.h"
#include "calc/evaluator/calc_nodes.h"
#include "calc/values/calc_stack.h"
#include "calc/numeric/numeric_integration.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"

namespace calvora {
namespace {

bool IsDifferentialOf(ObjHandle d, ObjHandle variable) {
  return IsDifferentialD(d) && IsBindableVar(variable);
}

// The integrand without its differential, and the variable of integration.
bool SplitIntegrand(ObjHandle integrand, CalcBody* body, ObjHandle* variable) {
  if (TypeOf(integrand) != kObjProduct) return false;
  int n = ChildCount(integrand);
  if (n >= 2 && IsDifferentialOf(GetChild(integrand, n - 2), GetChild(integrand, n - 1))) {
    *body = CalcBody{integrand, 0, n - 2};
    *variable = GetChild(integrand, n - 1);
    return true;
  }
  ObjHandle last = GetChild(integrand, n - 1);
  if (n >= 1 && TypeOf(last) == kObjProduct && ChildCount(last) == 2 &&
      IsDifferentialOf(GetChild(last, 0), GetChild(last, 1))) {
    *body = CalcBody{integrand, 0, n - 1};
    *variable = GetChild(last, 1);
    return true;
  }
  return false;
}

// "v = a" gives v and a; anything else is no bound of an evaluation.
bool SplitBound(ObjHandle bound, ObjHandle* variable, ObjHandle* value) {
  if (TypeOf(bound) != kObjEqual || ChildCount(bound) != 2) return false;
  *variable = GetChild(bound, 0);
  *value = GetChild(bound, 1);
  return IsBindableVar(*variable) && *value;
}

CalcValue ValueAt(ObjHandle expr, ObjHandle variable, const CalcValue& at) {
  ScopedVarBinding binding(variable, at);
  return CalcEvalValue(expr);
}

}  // namespace

void CalcIntegralNode(ObjHandle node) {
  CalcBody body;
  ObjHandle variable;
  if (ChildCount(node) != 3 || !GetChild(node, 1) || !GetChild(node, 2) ||
      !SplitIntegrand(GetChild(node, 0), &body, &variable))
    RaiseErrorWithObj(kMsgIntegralUnresolved, node);
  double a = CalcEvalReal(GetChild(node, 1));
  double b = CalcEvalReal(GetChild(node, 2));
  // The integrand is compiled once for its many evaluations.
  CompiledRealFunction integrand(body, variable);
  PushReal(NumericIntegration([&](double t) { return integrand(t); }, a, b));
}

// ")"(F, v = a) is F at v = a; ")"(F, v = a, b) is F at b less F at a.
void CalcEvalAtNode(ObjHandle node) {
  int n = ChildCount(node);
  ObjHandle variable, lower;
  if ((n != 2 && n != 3) || !SplitBound(GetChild(node, 1), &variable, &lower)) UnCalc(node);
  ObjHandle expr = GetChild(node, 0);
  CalcValue a = CalcEvalValue(lower);
  if (n == 2) return PushValue(ValueAt(expr, variable, a));
  ObjHandle upper = GetChild(node, 2), upperVar, upperValue;
  if (SplitBound(upper, &upperVar, &upperValue)) upper = upperValue;
  if (!upper) UnCalc(node);
  CalcValue b = CalcEvalValue(upper);
  PushValue(SubtractValues(ValueAt(expr, variable, b), ValueAt(expr, variable, a)));
}

}  // namespace calvora
