// The shell's answers to the user service (core/user_services.h): the message boxes, the
// beep, the file dialogs, the clock, the input poll and the drag loop of the active view.
#pragma once

namespace calvora {

class UserServices;

// The shell's object (one for the run).
UserServices& ShellUserServices();
// Installs it (start-up).
void InstallUserServices();

}  // namespace calvora
