#include "algebra/manip_init.h"

#include "algebra/factor_commands.h"
#include "algebra/integrate_commands.h"
#include "algebra/integrate_table.h"
#include "algebra/macro_install.h"
#include "algebra/recompute.h"
#include "algebra/taylor.h"
#include "calc/calculator.h"
#include "core/decl_init.h"

namespace calvora {
namespace {

ManipWorkArrays* gWork = nullptr;

}  // namespace

void InitManip() {
  InitCalculator();
  InitDeclarations();
  if (!gWork) gWork = new ManipWorkArrays{};
  InstallDependencyRecorder();
  // The operations of every step kind, so that replaying a recorded step finds its own.
  RegisterTaylorManipulations();
  RegisterIntegrationManipulations();
  RegisterFactorManipulations();
  RegisterMacroManipulations();
}

void FreeManip() {
  UnloadIntegralTable();
  delete gWork;
  gWork = nullptr;
}

ManipWorkArrays& ManipWork() {
  if (!gWork) gWork = new ManipWorkArrays{};
  return *gWork;
}

void InstallAlgebraModule(ModuleRoutineSetter setInitialiser, ModuleRoutineSetter setFinaliser) {
  if (setInitialiser) setInitialiser(InitManip);
  if (setFinaliser) setFinaliser(FreeManip);
}

}  // namespace calvora
