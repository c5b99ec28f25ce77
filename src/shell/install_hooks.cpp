#include "shell/install_hooks.h"

#include "calc/calculator.h"
#include "core/decl_init.h"
#include "ports/graphics_init.h"
#include "shell/commands_install.h"
#include "shell/module_init.h"
#include "shell/shell_hooks.h"

namespace calvora {
namespace {

// The algebra step of the module initialisers: the calculator's stack and hooks, then the
// predefined names and the built-in references.
void InitAlgebraModule() {
  InitCalculator();
  InitDeclarations();
}

}  // namespace

void InstallSubsystemHooks() {
  InstallMenuKeyAndFileHooks();

  ShellHooks& hooks = GetShellHooks();
  hooks.initColoursAndMetrics = InitGraphics;
  hooks.releaseGraphicsObjects = ShutdownGraphics;

  SetModuleInitialiser(ModuleStep::kAlgebra, InitAlgebraModule);
}

}  // namespace calvora
