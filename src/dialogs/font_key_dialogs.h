// Start-up wiring of the font and key dialogs: the family lists of the text style and math
// font dialogs get their list boxes from the shell, and the key roles and math font settings
// become named commands.
#pragma once
#include "dialogs/calculation_dialogs.h"
#include "dialogs/font_dialog_list.h"
#include "dialogs/notebook_font_dialog.h"
#include "dialogs/text_style_dialog.h"

namespace calvora {

struct FontAndKeyDialogLinks {
  FontDialogListLink fontList;
  NotebookFontLink notebookFont;
  TextStyleLink textStyle;
};

// Installs the links and, with a registrar, registers "DoNotebookKeysDialog" (command 2306)
// and "MathFontDialog" (command 2567).
void InstallFontAndKeyDialogs(const FontAndKeyDialogLinks& links = {},
                              const DialogCommandRegistrar& registrar = {});

}  // namespace calvora
