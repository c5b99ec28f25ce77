// Start-up wiring of the graph dialogs: the graph-variables dialogs as the new-graph
// command's runner and the rows' host, and the tag text dialog as the add-tag command's
// question. The option dialogs (4127 to 4129) are called by their settings commands.
#pragma once

namespace calvora {

void InstallGraphDialogs();
// Puts the graph code's defaults back (shutdown, tests).
void RemoveGraphDialogs();

}  // namespace calvora
