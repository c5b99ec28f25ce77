#include "dialogs/font_key_dialogs.h"

#include "dialogs/key_roles_dialog.h"

namespace calvora {

void InstallFontAndKeyDialogs(const FontAndKeyDialogLinks& links, const DialogCommandRegistrar& registrar) {
  SetFontDialogListLink(links.fontList);
  SetNotebookFontLink(links.notebookFont);
  SetTextStyleLink(links.textStyle);
  if (!registrar) return;
  registrar("DoNotebookKeysDialog", AskKeyRoles);
  registrar("MathFontDialog", AskNotebookFont);
}

}  // namespace calvora
