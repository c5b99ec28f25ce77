#include "calc/evaluator/calculator.h"

#include "calc/evaluator/calc_bindings.h"
#include "calc/evaluator/calc_eval.h"
#include "calc/calc_messages.h"
#include "calc/values/calc_stack.h"
#include "calc/values/calc_vector.h"
#include "core/errors.h"

namespace calvora {

void InitCalculator() { InitCalcStack(); }

double CalcReal(ObjHandle expression) {
  CalcScope scope;
  CalcObj(expression);
  return PopReal();
}

Complex CalcComplex(ObjHandle expression) {
  CalcScope scope;
  CalcObj(expression);
  return PopComplex();
}

void Calc2Vector(ObjHandle expression, double out[2]) {
  CalcScope scope;
  CalcObj(expression);
  PopCalc2Vector(out);
}

void Calc3Vector(ObjHandle expression, double out[3]) {
  CalcScope scope;
  CalcObj(expression);
  PopCalc3Vector(out);
}

CalcValue CalcValueOf(ObjHandle expression) {
  CalcScope scope;
  return CalcEvalValue(expression);
}

ObjHandle FindUnknownVar(ObjHandle expression) {
  SetLastUnresolvedVar(kNoObj);
  try {
    ErrorFrame frame;
    CalcValueOf(expression);
    return kNoObj;
  } catch (const CalvoraError& e) {
    if (e.message() == kMsgUserCancelled) throw;
    ObjHandle v = e.message() == kMsgUndefinedValue ? LastUnresolvedVar() : kNoObj;
    SetLastUnresolvedVar(kNoObj);
    ClearErrorObj();
    ClearErrorFlag();
    return v;
  }
}

}  // namespace calvora
