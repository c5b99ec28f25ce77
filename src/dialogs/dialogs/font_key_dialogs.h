// Start-up wiring of the font and key dialogs: the key roles and math font settings become
// named commands.
#pragma once
#include "dialogs/dialogs/calculation_dialogs.h"

namespace calvora {

// Registers "DoNotebookKeysDialog" (command 2306) and "MathFontDialog" (command 2567).
void RegisterFontAndKeyDialogs(const DialogCommandRegistrar& registrar);

}  // namespace calvora
