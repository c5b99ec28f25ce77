// The shell's answers to what the widgets and windows ask of it (ui/ui_services.h). They
// stay beside the start-up, not with the other answers in shell/services/: the last document
// window closed ends the program and the first one shown starts the hand-off listening,
// both the application's own work.
#pragma once

namespace calvora {

class UiServices;

// The shell's object (one for the run).
UiServices& ShellUiServices();
// Installs it (start-up).
void InstallUiServices();

}  // namespace calvora
