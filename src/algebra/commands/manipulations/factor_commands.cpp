#include "algebra/commands/manipulations/factor_commands.h"

#include "algebra/commands/manipulations/apply_to_selection.h"
#include "algebra/commands/manipulations/manip_ops.h"
#include "algebra/engine/factoring/factor.h"
#include "algebra/engine/factoring/factor_macros.h"
#include "algebra/record/step.h"
#include "algebra/record/switches.h"
#include "core/core_services.h"
#include "core/current_state.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/placement.h"

namespace calvora {
namespace {

// None of them simplifies its result afterwards: that would multiply the factors out again.
const ManipOp kFactorOps[] = {
    {kStepFactor, ManipShape::kPart, FactorManip, nullptr, false},
    {kStepFactorNice, ManipShape::kPart, FactorNiceManip, nullptr, false},
    {kStepFactorOverReals, ManipShape::kPart, FactorOverRealsManip, nullptr, false},
    {kStepFactorSelect, ManipShape::kPart, FactorSelectManip, nullptr, false},
    {kStepRationalizeDenominator, ManipShape::kPart, RationalizeDenominatorManip, nullptr, false},
    {kStepCompleteSquare, ManipShape::kPart, CompleteSquareManip, nullptr, false},
    {kStepFactorPairs, ManipShape::kPart, FactorPairsManip, nullptr, false},
    {kStepReduceRoot, ManipShape::kPart, ReduceRootManip, nullptr, false},
    {kStepSolveByFactoring, ManipShape::kPart, SolveByFactoringManip, nullptr, false},
};

void RegisterOps() {
  for (const ManipOp& op : kFactorOps) RegisterManipOp(op);
}

void Run(std::int32_t kind) {
  RegisterOps();
  const ManipOp* op = FindManipOp(kind);
  if (!op) {
    CALVORA_INTERNAL_CHECK("ApplyToSelection");
    return;
  }
  ApplyOpToSelection(*op);
}

}  // namespace

void DoFactor() {
  SwitchScope off(AutoSimplifyFlag(), 0);
  Run(kStepFactor);
}

void DoFactorNice() { Run(kStepFactorNice); }
void DoFactorOverReals() { Run(kStepFactorOverReals); }
void DoRationalizeDenominator() { Run(kStepRationalizeDenominator); }
void DoFactorPairs() { Run(kStepFactorPairs); }
void DoReduceRoot() { Run(kStepReduceRoot); }
void DoCompleteSquare() { Run(kStepCompleteSquare); }

void DoFactorSelect() {
  ErrorFrame frame;
  CoreServices& core = GetCoreServices();
  if (SelectionCount() < 1) return;
  SelectedPart sel = SelectionEntry(0);
  ObjHandle sum;
  std::int32_t flags = 0;
  if (!FactorSelectFlags(sel.obj, sel.range, &sum, &flags)) RaiseError(kMsgNotFactorOfSum);
  // The engine works on the sum; the callback learns where the factor stands.
  core.ClearSelection();
  core.Select(sum, -1);
  SetPendingFactorSelect(flags);
  try {
    Run(kStepFactorSelect);
  } catch (...) {
    SetPendingFactorSelect(-1);
    throw;
  }
  SetPendingFactorSelect(-1);
}

void InstallFactorCommands(CommandRegistrar registrar) {
  if (!registrar) return;
  registrar("DoFactor", DoFactor);
  registrar("DoFactorNice", DoFactorNice);
  registrar("DoFactorOverReals", DoFactorOverReals);
  registrar("DoFactorSelect", DoFactorSelect);
  registrar("DoRationalizeDenominator", DoRationalizeDenominator);
  registrar("DoFactorPairs", DoFactorPairs);
  registrar("DoReduceRoot", DoReduceRoot);
  registrar("DoCompleteSquare", DoCompleteSquare);
  registrar("DoSolveByFactoring", DoSolveByFactoring);
}

void RegisterFactorManipulations() {
  RegisterOps();
  RegisterScriptedManipulation("Factor", DoFactor);
  RegisterScriptedManipulation("FactorNice", DoFactorNice);
}

}  // namespace calvora
