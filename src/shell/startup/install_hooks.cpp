#include "shell/startup/install_hooks.h"

#include "algebra/commands/install/algebra_install.h"
#include "algebra/commands/install/manip_init.h"
#include "editing/encode_rewrites.h"
#include "editing/palettes/palette_state.h"
#include "graphs/file/graph_records.h"
#include "graphs/graphs_services.h"
#include "graphs/interaction/graph_click_rules.h"
#include "graphs/tables/table_commands.h"
#include "core/command_actions.h"
#include "shell/menus/key_translate.h"
#include "shell/menus/menus.h"
#include "shell/menus/status_bar.h"
#include "shell/services/algebra_services_impl.h"
#include "shell/services/calc_services_impl.h"
#include "shell/startup/clipboard_install.h"
#include "shell/startup/catalog_install.h"
#include "shell/startup/commands_install.h"
#include "shell/services/core_services_impl.h"
#include "shell/startup/dialogs_install.h"
#include "shell/services/dialogs_services_impl.h"
#include "shell/services/display_services_impl.h"
#include "shell/services/editing_services_impl.h"
#include "shell/services/graphs_install.h"
#include "shell/services/graphs_services_impl.h"
#include "shell/startup/lessons_install.h"
#include "shell/startup/module_init.h"
#include "shell/startup/notebook_commands_install.h"
#include "shell/startup/notebook_lock_install.h"
#include "shell/services/notebook_services_impl.h"
#include "shell/services/user_services_impl.h"
#include "shell/startup/notebook_settings_install.h"
#include "shell/startup/help_install.h"
#include "shell/startup/printing_install.h"
#include "shell/startup/text_items_install.h"
#include "shell/startup/ui_services_impl.h"
#include "shell/windows/palette_window.h"
#include "ui/arrow_button.h"

namespace calvora {
namespace {

// The engine's module initialiser and finaliser at their places in the start-up list.
void InstallSymbolicEngine() {
  InstallAlgebraModule([](ModuleRoutine r) { SetModuleInitialiser(ModuleStep::kAlgebra, r); },
                       [](ModuleRoutine r) { SetModuleFinaliser(ModuleFinaliser::kAlgebra, r); });
}

// Commands of the areas below the shell that take no arguments from the menu table.
void RegisterPlainCommands() {
  RegisterGraphCommands([](std::string_view name, void (*action)()) {
    RegisterCommandAction(name, [action](const CommandArgs&) { action(); });
  });
  InstallAlgebraCommands([](const char* name, void (*action)()) {
    RegisterCommandAction(name, [action](const CommandArgs&) { action(); });
  });
}

// The palettes' grids, pictures and kept window zone at their place in the start-up list.
void InstallPalettes() {
  SetModuleInitialiser(ModuleStep::kPaletteBitmaps, [] {
    InitPaletteBitmaps();
    ReadPaletteZone();
  });
}

}  // namespace

void InstallSubsystemHooks() {
  InstallUserServices();
  InstallUiServices();
  InstallDialogsServices();
  InstallArrowButtonClass();
  InstallEngineDialogs();
  InstallLessons();
  InstallShellCommands();
  InstallTextItemCommands();
  InstallCoreServices();
  InstallSymbolicEngine();
  InstallTextCatalog();
  InstallAlgebraServices();
  InstallEditingServices();
  InstallDisplayServices();
  RegisterDoKey();
  InstallEncodeRewrites();
  InstallNotebookServices();
  InstallNotebookSettingsCommands();
  InstallNotebookLockCommands();
  InstallGraphsServices();
  InstallGraphRecords();
  InstallGraphClickRules();
  RegisterPlainCommands();
  InstallCalcServices();
  InstallStatusBar();
  InstallClipboard();
  InstallNotebookCommands();
  InstallPalettes();
  InstallPrinting();
  InstallHelpCommands();
}

}  // namespace calvora
