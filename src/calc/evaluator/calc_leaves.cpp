// Leaves: numbers, the undefined value, names and variable references.
#include <limits>

#include "calc/evaluator/calc_bindings.h"
#include "calc/builtins/calc_builtins.h"
#include "calc/evaluator/calc_definitions.h"
#include "calc/evaluator/calc_eval.h"
#include "calc/calc_messages.h"
#include "calc/evaluator/calc_nodes.h"
#include "calc/values/calc_stack.h"
#include "core/nodes/obj_traits.h"
#include "core/errors.h"
#include "core/text/number_text.h"
#include "core/nodes/obj.h"

namespace calvora {
namespace {

// A built-in reference: a constant of the table, or a value the hook answers for.
bool PushBuiltinValue(int code) {
  const BuiltinCalcEntry* e = FindBuiltinCalc(code);
  if (e && e->kind == BuiltinCalcKind::kConstant) {
    PushValue(BuiltinConstantValue(code));
    return true;
  }
  CalcValue v;
  if (!BuiltinValueFromHook(code, &v)) return false;
  PushValue(v);
  return true;
}

// The definition of a variable (not a function) evaluated in its own guard.
bool PushDefinedValue(ObjHandle ref) {
  CalcDefinition def;
  if (!FindDefinition(ref, &def)) return false;
  if (def.table) {
    CalcTableValue(kNoObj, def.table);
    return true;
  }
  if (def.parameters) RaiseErrorWithObj(kMsgWrongArgumentCount, ref);
  DefinitionScope scope;
  CalcObj(def.body);
  return true;
}

}  // namespace

void CalcIntegerNode(ObjHandle node) { PushInteger(IntValue(node)); }

void CalcRealNode(ObjHandle node) { PushReal(RealValue(node)); }

void CalcNumberNode(ObjHandle node) {
  double x = ParseNumText(LeafText(node));
  if (FitsInt32(x)) PushInteger(static_cast<std::int32_t>(x));
  else PushReal(x);
}

void CalcUndefinedNode(ObjHandle) { PushReal(std::numeric_limits<double>::quiet_NaN()); }

void CalcNameNode(ObjHandle node) {
  if (const CalcValue* v = FindVarBinding(node)) return PushValue(*v);
  RaiseCalcUnresolved(node);
}

void CalcVarRefNode(ObjHandle node) {
  int code = RefBuiltinCode(node);
  if (code != 0) {
    if (PushBuiltinValue(code)) return;
    UnCalc(node);
  }
  if (const CalcValue* v = FindVarBinding(node)) return PushValue(*v);
  if (PushDefinedValue(node)) return;
  RaiseCalcUnresolved(node);
}

double CalcVariableValue(ObjHandle variable) {
  if (!IsBindableVar(variable)) UnCalc(variable);
  return CalcEvalReal(variable);
}

}  // namespace calvora
