#include "algebra/commands/macros/newton_macro.h"

#include "algebra/commands/macros/macro_install.h"
#include "algebra/commands/manipulations/apply_to_selection.h"
#include "calc/evaluator/calculator.h"
#include "calc/evaluator/root_finding.h"
#include "core/knowledge/binding.h"
#include "core/knowledge/build_knowledge.h"
#include "core/nodes/constructors.h"
#include "core/knowledge/decl.h"
#include "core/knowledge/declare.h"
#include "core/core_services.h"
#include "core/errors.h"
#include "core/knowledge/independence.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/placement.h"
#include "core/knowledge/theory.h"
#include "core/nodes/unique_tree.h"

#include <cmath>

namespace calvora {
namespace {

constexpr int kClassVariable = 2;

// The notebook's names and knowledge made new after a change of its items.
void Refresh(ObjHandle container) {
  ObjHandle root = FindRoot(container);
  BuildKnowledge(root ? root : container);
  GetCoreServices().RelayoutNotebook(FindNotebook(container));
}

// The variable declaration of the name in reach of the container, made (or made a
// variable) when needed.
ObjHandle VariableNamed(const char* text, ObjHandle container) {
  ObjHandle decl = VarLookupStr(container, text);
  if (decl && DeclClassOf(decl) == kClassVariable) return decl;
  if (decl) {
    SetDeclClass(decl, kClassVariable);
  } else {
    decl = DeclareVar(text, kClassVariable, container);
    GetCoreServices().UndoSavePropIns(decl);
  }
  GetCoreServices().RebuildNamePalettes();
  Refresh(container);
  return decl;
}

// The starting value: what NewtonSeed stands for, 1 when it is not declared or has none.
double SeedValue() {
  ObjHandle decl = VarLookupStr(TheoryOrRoot(), kNewtonSeedName);
  if (!decl) return 1;
  ObjHandle ref = MakeVarRef(decl);
  double seed = 1;
  int message = RunGuarded([&] { seed = CalcReal(ref); });
  DisposeObj(ref);
  if (message == kMsgUserCancelled) RaiseError(message);
  if (message) ClearErrorFlag();
  return message || !std::isfinite(seed) ? 1 : seed;
}

// The first variable of the equation other than NewtonSeed and NewtonVar (a copy), for an
// equation whose every name has a value: the root is searched with the variable bound, which
// hides its value (such as the one a solution found before gives it).
ObjHandle FirstVariable(ObjHandle equation) {
  ObjHandle excluded[2];
  const char* names[2] = {kNewtonSeedName, kNewtonVarName};
  for (int i = 0; i < 2; ++i) {
    ObjHandle decl = VarLookupStr(TheoryOrRoot(), names[i]);
    excluded[i] = decl ? MakeVarRef(decl) : kNoObj;
  }
  ObjHandle v = DupObj(FindVarIn(equation, excluded[0], excluded[1], 2, false));
  for (ObjHandle e : excluded) DisposeObj(e);
  return v;
}

ObjHandle SolveByNewton(ObjHandle part) {
  if (TypeOf(part) != kObjEqual || ChildCount(part) != 2 || !GetChild(part, 0) || !GetChild(part, 1))
    RaiseError(kMsgNotAnEquation);
  ObjHandle difference = MakeDifference(DupObj(GetChild(part, 0)), DupObj(GetChild(part, 1)));
  ObjHandle unknown;
  int message = RunGuarded([&] { unknown = DupObj(FindUnknownVar(difference)); });
  DisposeObj(difference);
  RaiseIfError(message);
  if (!unknown) unknown = FirstVariable(part);
  if (!unknown) RaiseError(kMsgNewtonNoRoot);
  RootResult r;
  message = RunGuarded([&] { r = FindRootNewton(part, unknown, SeedValue()); });
  if (message || !r.converged()) {
    DisposeObj(unknown);
    RaiseIfError(message);
    RaiseError(kMsgNewtonNoRoot);
  }
  return MakeEquation(unknown, MakeReal(r.root));
}

}  // namespace

void PrepareNewtonSolve(ObjHandle node) {
  ObjHandle item = FindProp(node);
  if (!item) RaiseError(kMsgNotebookDataError);
  ObjHandle theory = FindTheory(item);
  ObjHandle seed = VariableNamed(kNewtonSeedName, theory);
  VariableNamed(kNewtonVarName, theory);
  UniqueTree owned(NewProp(MakeEquation(MakeVarRef(seed), MakeOne())));
  ObjHandle given = owned.get();
  InsertSubProp(given, item);
  (void)owned.release();  // now in the notebook
  GetCoreServices().UndoSavePropIns(given);
  Refresh(theory);
  GetCoreServices().SelectNode(given);
}

ObjHandle SolveByNewtonManip(ObjHandle part) { return ConsumingPart<SolveByNewton>(part); }
void DoSolveByNewton() { ApplyToSelection(SolveByNewtonManip, kStepSolveByNewton); }

}  // namespace calvora
