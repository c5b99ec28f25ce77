// The shell's answers to what the dialogs ask of it (dialogs/dialogs_services.h).
#pragma once

namespace calvora {

class DialogsServices;

// The shell's object (one for the run).
DialogsServices& ShellDialogsServices();
// Installs it (start-up).
void InstallDialogsServices();

}  // namespace calvora
