#include "shell/startup/notebook_settings_install.h"

#include "notebook/notebook_settings_commands.h"
#include "core/command_actions.h"

namespace calvora {

void InstallNotebookSettingsCommands() {
  SetSettingToggler(ToggleSettingByName);
  for (const NotebookSettingsCommand& c : NotebookSettingsCommands()) {
    RegisterCommandAction(c.name, [run = c.run](const CommandArgs& a) { run(a.count ? a.v[0] : 0); });
  }
}

}  // namespace calvora
