#include "shell/startup/dialogs_install.h"

#include "dialogs/dialogs/calculation_dialogs.h"
#include "dialogs/dialogs/font_key_dialogs.h"
#include "dialogs/dialogs/graph_option_dialogs.h"
#include "dialogs/dialogs/print_and_small_dialogs.h"
#include "core/command_actions.h"

namespace calvora {
namespace {

void RegisterPlainAction(std::string_view name, void (*action)()) {
  RegisterCommandAction(name, [action](const CommandArgs&) { action(); });
}

}  // namespace

void InstallEngineDialogs() {
  RegisterFontAndKeyDialogs(RegisterPlainAction);
  InstallPrintAndSmallDialogs();
  RegisterPlainAction("DoGraphCreateOptions", AskGraphCreationOptions);
  RegisterPlainAction("DoGraphSaveOptions", AskGraphSaveOptions);
  RegisterPlainAction("DoGraphDrawOptions", AskGraphDrawOptions);
  InstallCalculationDialogs(RegisterPlainAction);
}

}  // namespace calvora
