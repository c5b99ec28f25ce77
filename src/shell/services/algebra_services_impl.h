// The shell's answers to what the symbolic engine asks of it (algebra/algebra_services.h):
// the editing layer's cutting and pasting, the modifier keys and the menus, the current
// notebook's queue and settings, the graphs' change notices and the engine's dialogs.
#pragma once

namespace calvora {

class AlgebraServices;

// The shell's object (one for the run).
AlgebraServices& ShellAlgebraServices();
// Installs it (start-up).
void InstallAlgebraServices();

}  // namespace calvora
