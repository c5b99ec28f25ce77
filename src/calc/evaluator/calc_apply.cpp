// Function application: built-in functions by their codes, functions defined in the
// knowledge tables, and operators written as functions ("Derivative(x)(f)").
#include <deque>
#include <vector>

#include "calc/evaluator/calc_bindings.h"
#include "calc/builtins/calc_builtins.h"
#include "calc/evaluator/calc_definitions.h"
#include "calc/evaluator/calc_eval.h"
#include "calc/calc_messages.h"
#include "calc/evaluator/calc_nodes.h"
#include "calc/values/calc_stack.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"

namespace calvora {
namespace {

// A user function: the arguments are evaluated where the call stands, then the body with
// the parameters bound to them.
void CallDefinition(ObjHandle apply, const CalcDefinition& def) {
  std::vector<ObjHandle> params = ListEntries(def.parameters);
  std::vector<ObjHandle> args = ListEntries(CalcSkipParens(GetChild(apply, 1)));
  if (params.size() != args.size()) RaiseErrorWithObj(kMsgWrongArgumentCount, apply);
  std::vector<CalcValue> values;
  for (ObjHandle a : args) values.push_back(CalcEvalValue(a));
  std::deque<ScopedVarBinding> bindings;
  for (std::size_t i = 0; i < params.size(); ++i) bindings.emplace_back(params[i], values[i]);
  DefinitionScope scope;
  CalcObj(def.body);
}

void ApplyReference(ObjHandle apply, ObjHandle function) {
  if (int code = RefBuiltinCode(function)) {
    const BuiltinCalcEntry* e = FindBuiltinCalc(code);
    if (!e || e->kind == BuiltinCalcKind::kConstant) UnCalc(apply);
    CalcObj(GetChild(apply, 1));
    CalcBuiltin(code);
    return;
  }
  CalcDefinition def;
  if (!FindDefinition(function, &def)) RaiseCalcUnresolved(function);
  if (def.table) return CalcTableValue(GetChild(apply, 1), def.table);
  if (!def.parameters) RaiseErrorWithObj(kMsgWrongArgumentCount, apply);
  CallDefinition(apply, def);
}

}  // namespace

void CalcApplyNode(ObjHandle node) {
  if (ChildCount(node) != 2) UnCalc(node);
  ObjHandle function = CalcSkipParens(GetChild(node, 0));
  ObjHandle argument = GetChild(node, 1);
  if (TypeOf(function) == kObjVarRef) return ApplyReference(node, function);
  if (IsOperatorFactor(function)) return CalcOperatorOn(function, CalcBody{argument});
  if (TypeOf(function) == kObjName) RaiseCalcUnresolved(function);
  UnCalc(node);
}

}  // namespace calvora
