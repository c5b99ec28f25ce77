#include "dialogs/dialog_install.h"

namespace calvora {

void InstallDialogs(const DialogShellLink& link, DialogMenuSource* menus) {
  SetDialogShellLink(link);
  SetDialogMenuSource(menus);
  ResetDialogState();
}

void RemoveDialogs() {
  SetDialogShellLink(DialogShellLink{});
  SetDialogMenuSource(nullptr);
  ResetDialogState();
}

}  // namespace calvora
