// The shell's answers to the user service (core/user_services.h): the message boxes, the
// beep, the file dialogs, the clock, the input poll and the drag loop of the active view.
#pragma once

namespace calvora {

class UserServices;
class oWidget;

// The shell's object (one for the run).
UserServices& ShellUserServices();
// Installs it (start-up).
void InstallUserServices();
// The widget of the active notebook view (null when none is active).
oWidget* ActiveViewWidget();

}  // namespace calvora
