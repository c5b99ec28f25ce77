#include "algebra/manip_init.h"

#include "algebra/recompute.h"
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
}

void FreeManip() {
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
