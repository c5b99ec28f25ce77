// The dialog layer as at the start of a run: every remembered dialog position (-1, -1)
// (centred), no dialog running, no double click pending, and no combo box remembered as
// filled from a menu. Positions live only for the run.
#pragma once

namespace calvora {

void ResetDialogs();

}  // namespace calvora
