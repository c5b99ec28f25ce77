#include "dialogs/dialogs/font_key_dialogs.h"

#include "dialogs/dialogs/key_roles_dialog.h"
#include "dialogs/dialogs/notebook_font_dialog.h"

namespace calvora {

void RegisterFontAndKeyDialogs(const DialogCommandRegistrar& registrar) {
  registrar("DoNotebookKeysDialog", AskKeyRoles);
  registrar("MathFontDialog", AskNotebookFont);
}

}  // namespace calvora
