// Start-up wiring of the dialog layer: what it needs of the shell and where its menus come
// from. Every remembered dialog position starts as (-1, -1) (centred) and lives only for the
// run.
#pragma once
#include "dialogs/dialog_menu_combo.h"
#include "dialogs/dialog_state.h"

namespace calvora {

// The link's slots and routines, and the value-menu source (kept, not owned; null: none).
void InstallDialogs(const DialogShellLink& link, DialogMenuSource* menus);
// Undoes InstallDialogs (shutdown, tests).
void RemoveDialogs();

}  // namespace calvora
