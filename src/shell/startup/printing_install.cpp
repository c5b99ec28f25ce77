#include "shell/startup/printing_install.h"

#include "core/command_actions.h"
#include "shell/printing/key_chart.h"
#include "shell/menus/key_translate.h"
#include "shell/printing/notebook_print.h"
#include "shell/printing/page_breaks.h"
#include "shell/startup/module_init.h"

namespace calvora {

void InstallPrinting() {
  RegisterCommandAction("PrintNotebook", [](const CommandArgs&) { PrintNotebook(); });
  RegisterCommandAction("PageSetup", [](const CommandArgs&) { PageSetup(); });
  RegisterCommandAction("PrintKeyChart", [](const CommandArgs&) { PrintKeyChart(); });
  SetModuleInitialiser(ModuleStep::kPageMetrics, LoadPageSetup);
  SetAltCtrlChangedHook(PageBreakKeysChanged);
}

}  // namespace calvora
