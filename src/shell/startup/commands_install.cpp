#include "shell/startup/commands_install.h"

#include "notebook/current_notebook.h"
#include "dialogs/dialogs/small_dialogs.h"
#include "help/about_box.h"
#include "core/command_actions.h"
#include "shell/menus/window_page_break.h"

namespace calvora {

void InstallShellCommands() {
  // The menu rows that act on a notebook run only while one is current.
  SetCurrentNotebookQuery([] { return Cur().curNotebook != nullptr; });
  RegisterCommandAction("InsertPageBreak", [](const CommandArgs&) { InsertPageBreak(); });
  RegisterCommandAction("DoAboutCommand", [](const CommandArgs&) {
    ShowAbout([] { AcknowledgementsDialog(nullptr); });
  });
}

}  // namespace calvora
