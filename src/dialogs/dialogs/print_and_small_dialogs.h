// Start-up wiring of the printing dialogs and the small dialogs (insert index,
// acknowledgements, rename, copy address). Their callers call the launchers directly; at
// start-up the remembered cell numbering and the print job's pages-across count start over.
#pragma once

namespace calvora {

void InstallPrintAndSmallDialogs();

}  // namespace calvora
