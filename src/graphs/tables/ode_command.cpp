#include "graphs/tables/ode_command.h"

#include <cmath>
#include <deque>
#include <vector>

#include "calc/evaluator/calc_bindings.h"
#include "calc/evaluator/calculator.h"
#include "calc/numeric/ode_solver.h"
#include "core/knowledge/binding.h"
#include "core/knowledge/build_knowledge.h"
#include "core/nodes/constructors.h"
#include "core/nodes/equality.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "core/knowledge/theory.h"
#include "core/nodes/unique_tree.h"
#include "graphs/model/table_node.h"
#include "graphs/tables/ode_settings.h"
#include "graphs/tables/table_placing.h"

namespace calvora {
namespace {

ObjHandle SkipParens(ObjHandle node) {
  while (TypeOf(node) == kObjParens && ChildCount(node) == 1) node = GetChild(node, 0);
  return node;
}

// A derivative operator that acts on what follows it (d/dt, the partial sign).
bool IsDerivativeOperator(ObjHandle node) {
  if (TypeOf(node) != kObjDerivative || ChildCount(node) != 1) return false;
  std::int32_t kind = TailWord(node);
  return kind != 'u' && kind != 'v';
}

// Variables made for differentials typed as one name; kept until the next collection.
std::vector<ObjHandle>& MadeVariables() {
  static std::vector<ObjHandle> made;
  return made;
}

// A differential typed as one undeclared name such as "dy": the variable y, as a reference
// to its declaration when one is within reach, else as the name y.
ObjHandle VariableOfDifferentialName(ObjHandle node) {
  if (TypeOf(node) != kObjName) return kNoObj;
  const char* text = LeafText(node);
  if (text[0] != 'd' || text[1] == 0) return kNoObj;
  ObjHandle decl = VarLookupStr(FindTheory(node), text + 1);
  ObjHandle variable = decl ? MakeVarRef(decl) : MakeName(text + 1);
  MadeVariables().push_back(variable);
  return variable;
}

// The variable of a differential "d v" (or "dv"), or none.
ObjHandle DifferentialOf(ObjHandle node) {
  if (TypeOf(node) == kObjName) return VariableOfDifferentialName(node);
  if (TypeOf(node) != kObjProduct || ChildCount(node) != 2 || !IsDifferentialD(GetChild(node, 0)))
    return kNoObj;
  return GetChild(node, 1);
}

bool FindDerivativeParts(ObjHandle lhs, ObjHandle* dependent, ObjHandle* independent) {
  char type = TypeOf(lhs);
  if ((type == kObjProduct || type == kObjApply) && ChildCount(lhs) == 2 &&
      IsDerivativeOperator(GetChild(lhs, 0))) {
    *independent = GetChild(GetChild(lhs, 0), 0);
    *dependent = GetChild(lhs, 1);
    return true;
  }
  if (type == kObjDerivative && ChildCount(lhs) == 2) {
    *independent = GetChild(lhs, 0);
    *dependent = GetChild(lhs, 1);
    return true;
  }
  if (type == kObjQuotient && ChildCount(lhs) == 2) {
    *dependent = DifferentialOf(GetChild(lhs, 0));
    *independent = DifferentialOf(GetChild(lhs, 1));
    return *dependent && *independent;
  }
  return false;
}

bool IsUserVariable(ObjHandle node) { return IsBindableVar(node) && RefBuiltinCode(node) == 0; }

}  // namespace

int ReadDerivative(ObjHandle lhs, ObjHandle* dependent, ObjHandle* independent) {
  ObjHandle dep, indep;
  if (!FindDerivativeParts(SkipParens(lhs), &dep, &indep)) return kMsgOdeNotDerivative;
  dep = SkipParens(dep);
  indep = SkipParens(indep);
  if (!IsUserVariable(dep) || !IsUserVariable(indep) || IsEqual(dep, indep)) return kMsgOdeBadVariables;
  *dependent = dep;
  *independent = indep;
  return 0;
}

namespace {

// The equation of a selected item, after the tests of the command; its independent
// variable goes to `independent`.
OdeEquation ReadEquation(ObjHandle item, ObjHandle* independent) {
  ObjHandle eq = IsStatement(item) ? GetChild(item, 0) : kNoObj;
  if (TypeOf(eq) != kObjEqual || ChildCount(eq) != 2) RaiseErrorWithObj(kMsgOdeNotEquation, item);
  OdeEquation e;
  if (int message = ReadDerivative(GetChild(eq, 0), &e.dependentVar, independent))
    RaiseErrorWithObj(message, eq);
  e.rightSide = GetChild(eq, 1);
  e.statement = item;
  return e;
}

// Every variable appears once: the independent one is shared, the dependent ones differ.
void CheckVariables(const std::vector<OdeEquation>& equations, ObjHandle independent,
                    ObjHandle candidateIndependent, const OdeEquation& candidate) {
  if (!IsEqual(independent, candidateIndependent))
    RaiseErrorWithObj(kMsgOdeBadVariables, GetChild(candidate.statement, 0));
  for (const OdeEquation& e : equations)
    if (IsEqual(e.dependentVar, candidate.dependentVar) || IsEqual(e.dependentVar, independent))
      RaiseErrorWithObj(kMsgOdeBadVariables, GetChild(candidate.statement, 0));
}

// The right sides, evaluated by the calculator with the independent variable and every
// dependent one bound to the values of the step.
class RightSides {
 public:
  explicit RightSides(const OdeSolverState& state) : state_(state) {
    bindings_.emplace_back(state.independentVar, RealValue(state.start));
    for (const OdeEquation& e : state.equations) bindings_.emplace_back(e.dependentVar, RealValue(0.0));
  }
  void operator()(double t, const double* y, double* dydt) {
    bindings_[0].set(t);
    for (std::size_t i = 0; i < state_.equations.size(); ++i) bindings_[i + 1].set(y[i]);
    for (std::size_t i = 0; i < state_.equations.size(); ++i)
      dydt[i] = CalcReal(state_.equations[i].rightSide);
  }

 private:
  const OdeSolverState& state_;
  std::deque<ScopedVarBinding> bindings_;
};

void CheckSettings(const OdeSolverState& state) {
  if (state.count < 1) RaiseError(kMsgRangeNotRange);
  if (state.count > kMaxTableValues) RaiseError(kMsgTooMuchMemory);
  if (state.step == 0) RaiseError(kMsgZeroIncrement);
  if (!std::isfinite(state.start) || !std::isfinite(state.step)) RaiseError(kMsgUndefinedValue);
}

// The solution of each equation, row by row.
std::vector<std::vector<double>> Integrate(OdeSolverState& state) {
  std::vector<std::vector<double>> values(state.equations.size());
  for (auto& v : values) v.reserve(static_cast<std::size_t>(state.count));
  TheoryScope theory(FindTheory(state.equations.front().statement));
  RightSides f(state);
  IntegrateOde(
      state, [&f](double t, const double* y, double* dydt) { f(t, y, dydt); },
      [&values](std::int32_t, double, const double* y) {
        for (std::size_t i = 0; i < values.size(); ++i) values[i].push_back(y[i]);
      });
  return values;
}

// One table y(t) per equation.
std::vector<ObjHandle> MakeTables(OdeSolverState& state, const std::vector<std::vector<double>>& values) {
  std::vector<UniqueTree> made;
  for (std::size_t i = 0; i < values.size(); ++i) {
    auto count = static_cast<std::int32_t>(values[i].size());
    made.emplace_back(NewRealTable(state.start, state.step, count, values[i].data()));
    ObjHandle head = MakeApply(DupObj(state.equations[i].dependentVar), DupObj(state.independentVar));
    SetChild(made.back().get(), kTableHeadSlot, head);
    state.equations[i].resultTable = made.back().get();
  }
  std::vector<ObjHandle> tables;
  for (UniqueTree& t : made) tables.push_back(t.release());
  return tables;
}

}  // namespace

void CollectOdeEquations() {
  for (ObjHandle v : MadeVariables()) DisposeObj(v);
  MadeVariables().clear();
  std::vector<ObjHandle> items = SelectedItems();
  if (items.empty()) RaiseError(kMsgOdeNoEquations);
  std::vector<OdeEquation> equations;
  ObjHandle independent;
  for (ObjHandle item : items) {
    ObjHandle itemIndependent;
    OdeEquation e = ReadEquation(item, &itemIndependent);
    if (!independent) independent = itemIndependent;
    CheckVariables(equations, independent, itemIndependent, e);
    equations.push_back(e);
  }
  OdeSolverState& state = TheOdeSolverState();
  for (std::size_t i = 0; i < equations.size() && i < state.equations.size(); ++i) {
    equations[i].initialValue = state.equations[i].initialValue;
    equations[i].currentValue = state.equations[i].initialValue;
  }
  state.equations = equations;
  state.independentVar = independent;
}

void DoIntegrateODE() {
  UpdateKnowledge();
  CollectOdeEquations();
  if (!AskOdeSettings()) return;
  OdeSolverState& state = TheOdeSolverState();
  CheckSettings(state);
  std::vector<std::vector<double>> values = Integrate(state);
  std::vector<ObjHandle> tables = MakeTables(state, values);
  PlaceTablesAfter(tables, state.equations.back().statement);
}

}  // namespace calvora
