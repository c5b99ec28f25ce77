// Start-up of the program: the application object, start-up steps and the message loop.
#pragma once

namespace calvora {

// Runs the program with its command line; returns the exit status.
int RunApplication(int argc, char** argv);

}  // namespace calvora
