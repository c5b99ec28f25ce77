#include "shell/install_hooks.h"

#include "calc/calculator.h"
#include "core/decl_init.h"
#include "graphs/table_commands.h"
#include "graphs/table_function.h"
#include "ports/graphics_init.h"
#include "shell/command_actions.h"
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

// Commands of the areas below the shell that take no arguments from the menu table.
void RegisterPlainCommands() {
  RegisterTableCommands([](std::string_view name, void (*action)()) {
    RegisterCommandAction(name, [action](const CommandArgs&) { action(); });
  });
}

}  // namespace

void InstallSubsystemHooks() {
  InstallMenuKeyAndFileHooks();
  RegisterPlainCommands();
  InstallTableFunctions();

  ShellHooks& hooks = GetShellHooks();
  hooks.initColoursAndMetrics = InitGraphics;
  hooks.releaseGraphicsObjects = ShutdownGraphics;

  SetModuleInitialiser(ModuleStep::kAlgebra, InitAlgebraModule);
}

}  // namespace calvora
