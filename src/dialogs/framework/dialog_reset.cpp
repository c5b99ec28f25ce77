#include "dialogs/framework/dialog_reset.h"

#include "dialogs/framework/dialog_menu_combo.h"
#include "dialogs/framework/dialog_state.h"

namespace calvora {

void ResetDialogs() {
  ResetDialogState();
  ForgetMenuComboOwners();
}

}  // namespace calvora
