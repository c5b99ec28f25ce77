// The notebook's services: the graphs render and animate, the shell's menus check and grey
// their items and the interface language is the shell's.
#pragma once

namespace calvora {

// Installs them; called once at start-up.
void InstallNotebookServices();

}  // namespace calvora
