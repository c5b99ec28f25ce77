// Start-up wiring of the clipboard layer and the foreign pictures.
#pragma once

namespace calvora {

// Gives the recording picture port its maker of foreign pictures, the clipboard its typeset
// display and the notebook's copy and paste the display-object encoding.
void InstallClipboard();

}  // namespace calvora
