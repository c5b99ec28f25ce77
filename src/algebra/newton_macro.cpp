#include "algebra/newton_macro.h"

#include "algebra/apply_to_selection.h"
#include "algebra/macro_install.h"
#include "algebra/manip_env.h"
#include "calc/calculator.h"
#include "calc/root_finding.h"
#include "core/binding.h"
#include "core/constructors.h"
#include "core/decl.h"
#include "core/declare.h"
#include "core/doc_context.h"
#include "core/errors.h"
#include "core/items.h"
#include "core/obj.h"
#include "core/obj_lifetime.h"
#include "core/placement.h"
#include "core/theory.h"

#include <cmath>

namespace calvora {
namespace {

constexpr int kClassVariable = 2;

void RefreshAfterDeclaring(ObjHandle decl) {
  DocContext& doc = Doc();
  doc.UndoSavePropIns(decl);
  doc.RebuildNamePalettes();
  doc.MarkKnowledgeStale(nullptr);
  doc.RelayoutNotebook(nullptr);
}

// The variable declaration of the name in reach of the container, made when needed.
ObjHandle VariableNamed(const char* text, ObjHandle container) {
  ObjHandle decl = VarLookupStr(container, text);
  if (decl && DeclClassOf(decl) == kClassVariable) return decl;
  if (decl) SetDeclClass(decl, kClassVariable);
  else decl = DeclareVar(text, kClassVariable, container);
  RefreshAfterDeclaring(decl);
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

ObjHandle SolveByNewton(ObjHandle part) {
  if (TypeOf(part) != kObjEqual || ChildCount(part) != 2 || !GetChild(part, 0) || !GetChild(part, 1))
    RaiseError(kMsgNotAnEquation);
  ObjHandle difference = MakeDifference(DupObj(GetChild(part, 0)), DupObj(GetChild(part, 1)));
  ObjHandle unknown;
  int message = RunGuarded([&] { unknown = DupObj(FindUnknownVar(difference)); });
  DisposeObj(difference);
  RaiseIfError(message);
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
  if (!item) RaiseError(kMsgNoPlace);
  ObjHandle theory = FindTheory(item);
  ObjHandle seed = VariableNamed(kNewtonSeedName, theory);
  VariableNamed(kNewtonVarName, theory);
  ObjHandle given = NewProp(MakeEquation(MakeVarRef(seed), MakeOne()));
  try {
    InsertSubProp(given, item);
  } catch (...) {
    DisposeObj(given);
    throw;
  }
  Doc().UndoSavePropIns(given);
  Doc().MarkKnowledgeStale(nullptr);
  Doc().RelayoutNotebook(nullptr);
  Doc().SelectNode(given);
}

ObjHandle SolveByNewtonManip(ObjHandle part) { return ConsumingPart<SolveByNewton>(part); }
void DoSolveByNewton() { ApplyToSelection(SolveByNewtonManip, kStepSolveByNewton); }

}  // namespace calvora
