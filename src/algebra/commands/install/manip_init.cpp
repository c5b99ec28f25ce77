#include "algebra/commands/install/manip_init.h"

#include "algebra/commands/macros/macro_install.h"
#include "algebra/commands/manipulations/factor_commands.h"
#include "algebra/commands/manipulations/integrate_commands.h"
#include "algebra/commands/manipulations/manip_work.h"
#include "algebra/commands/manipulations/taylor.h"
#include "algebra/commands/steps/recompute.h"
#include "algebra/engine/calculus/integrate_table.h"
#include "calc/evaluator/calculator.h"
#include "core/knowledge/decl_init.h"

namespace calvora {

void InitManip() {
  InitCalculator();
  InitDeclarations();
  ManipWork();
  // The operations of every step kind, so that replaying a recorded step finds its own.
  RegisterTaylorManipulations();
  RegisterIntegrationManipulations();
  RegisterFactorManipulations();
  RegisterMacroManipulations();
}

void FreeManip() {
  UnloadIntegralTable();
  FreeManipWork();
}

void InstallAlgebraModule(ModuleRoutineSetter setInitialiser, ModuleRoutineSetter setFinaliser) {
  if (setInitialiser) setInitialiser(InitManip);
  if (setFinaliser) setFinaliser(FreeManip);
}

}  // namespace calvora
