// The graphs' commands, under their dispatcher names. (Their services are installed by
// InstallGraphsServices, shell/services/graphs_services_impl.h.)
#pragma once
#include <cstdint>

#include "graphs/graphs_services.h"
#include "graphs/tables/table_commands.h"

namespace calvora {

void RegisterGraphCommands(const TableCommandRegistrar& registrar);

// The command codes of the animation and redraw commands: Start Animation (0x7461), Stop
// Animation (0x7462) and Redraw Graphs (0x7481) run; true for them, false for any other code.
bool RunGraphViewCode(int code);

}  // namespace calvora
