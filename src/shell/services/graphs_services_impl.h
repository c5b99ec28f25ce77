// Start-up wiring of the graphs: their services object (message boxes, file dialogs, the
// clipboard, the clock and the graph commands' dialogs), the change cascade's notices to the
// graphs, and the copy and free handlers of the graph items.
#pragma once

#include "graphs/graphs_services.h"

namespace calvora {

void InstallGraphsServices();

}  // namespace calvora
