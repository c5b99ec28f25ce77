#include <vector>

#include "algebra/commands/manipulations/apply_mode.h"
#include "algebra/commands/manipulations/factor_commands.h"
#include "algebra/commands/manipulations/manip_ops.h"
#include "algebra/commands/manipulations/manip_site.h"
#include "algebra/commands/steps/conclusions.h"
#include "algebra/engine/factoring/factor_macros.h"
#include "algebra/engine/polynomials/polynomial_tree.h"
#include "algebra/record/conclusion.h"
#include "algebra/record/step.h"
#include "algebra/record/switches.h"
#include "core/core_services.h"
#include "core/current_state.h"
#include "core/nodes/equality.h"
#include "core/errors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "core/knowledge/theory.h"

namespace calvora {
namespace {

// The equation the selected node stands for: itself, the relation around it, or its
// statement's expression.
ObjHandle SelectedEquation(ObjHandle node, ObjHandle statement) {
  ObjHandle relation = EnclosingRelation(node);
  if (!relation && IsRelation(GetChild(statement, 0))) relation = GetChild(statement, 0);
  return relation && TypeOf(relation) == kObjEqual ? relation : kNoObj;
}

// The solutions for the variable of the given index, computed under the statement's theory.
std::vector<ObjHandle> Solve(ObjHandle statement, ObjHandle equation, ObjHandle variable) {
  TheoryScope theory(FindTheory(statement));
  return SolveByFactoring(equation, variable);
}

// A conclusion of the statement with the equation replaced by solution k; *placed is the
// solution's node in it.
ObjHandle SolutionConclusion(ObjHandle statement, const std::vector<std::int32_t>& path, ObjHandle solution,
                             int k, int varIndex, ObjHandle* placed) {
  ObjHandle conclusion = NewConclusion(DupObj(GetChild(statement, 0)));
  ObjPtr(conclusion)->level = ObjPtr(statement)->level;
  AddConting(conclusion, statement);
  *placed = PlaceResult(NodeAt(conclusion, path), -1, solution);
  Step step;
  step.kind = kStepSolveByFactoring;
  step.path = path;
  step.flags = (k & kStepFlagSolutionMask) | varIndex << 16;
  step.autoSimplify = AutoSimplifyFlag();
  step.autoCasing = AutoCasingFlag();
  AppendStep(conclusion, step);
  return conclusion;
}

void Insert(ObjHandle item, ObjHandle after, int* error) {
  int message = RunGuarded([&] { InsertPropAfter(item, after); });
  if (message) {
    DisposeObj(item);
    if (!*error) *error = message;
    return;
  }
  GetCoreServices().UndoSavePropIns(item);
  GetCoreServices().InvalChange(item);
}

}  // namespace

void DoSolveByFactoring() {
  ErrorFrame frame;
  EndApplying();
  CoreServices& core = GetCoreServices();
  if (SelectionCount() < 1) return;
  ObjHandle node = SelectionEntry(0).obj;
  ObjHandle statement = FindProp(node);
  if (!IsStatement(statement)) return;
  ObjHandle equation = SelectedEquation(node == statement ? GetChild(statement, 0) : node, statement);
  if (!equation) RaiseError(kMsgCannotSolveByFactoring);
  std::vector<ObjHandle> vars = PolynomialVariables(equation);
  int varIndex = 0;
  for (std::size_t i = 0; i < vars.size() && i < 256; ++i)
    if (IsEqual(vars[i], node)) varIndex = static_cast<int>(i);
  if (vars.empty()) RaiseError(kMsgCannotSolveByFactoring);
  std::vector<ObjHandle> solutions = Solve(statement, equation, vars[static_cast<std::size_t>(varIndex)]);

  GetCoreServices().UndoReset();
  std::vector<std::int32_t> path = PathFrom(statement, equation);
  std::vector<ObjHandle> items, placed;
  for (std::size_t k = 0; k < solutions.size(); ++k) {
    ObjHandle at;
    items.push_back(SolutionConclusion(statement, path, solutions[k], static_cast<int>(k), varIndex, &at));
    placed.push_back(at);
  }
  if (items.size() > 1 && AutoCasingFlag()) {
    // Each solution in a case theory of its own.
    for (ObjHandle& item : items) {
      ObjHandle theory = NewCaseTheory();
      ObjPtr(theory)->level = ObjPtr(statement)->level;
      ObjPtr(item)->level = 0;
      AppendProp(item, theory);
      item = theory;
    }
  }
  int error = 0;
  for (auto it = items.rbegin(); it != items.rend(); ++it) Insert(*it, statement, &error);
  core.ClearSelection();
  for (ObjHandle p : placed)
    if (IsLiveHandle(p) && IsNode(p) && FindProp(p)) core.Select(p, -1);
  GetCoreServices().MarkNotebookChanged(nullptr);
  RaiseIfError(error);
}

}  // namespace calvora
