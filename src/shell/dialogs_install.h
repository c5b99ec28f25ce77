// Start-up wiring of the dialogs layer to the shell: the owner and the other windows of a
// dialog, the modal state, the double-click flag, the modifier keys, the menus behind the
// menu-backed choice lists, and the key translation of the key-assignment field.
#pragma once

namespace calvora {

void InstallDialogLayer();

}  // namespace calvora
