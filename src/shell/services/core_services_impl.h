// The expression core's services: the notebook answers the current notebook, its selection
// and settings; the shell adds the error environment's side of raises and checks, the
// Escape poll, the questions about names (the dialogs) and the name lists (the ui's list
// boxes).
#pragma once

namespace calvora {

class CoreServices;

// The program's core services (layered on the notebook's); never destroyed, since raises
// and internal checks may come from the destructors of other objects at exit.
CoreServices& ShellCoreServices();

// Installs them; called once at start-up.
void InstallCoreServices();

}  // namespace calvora
