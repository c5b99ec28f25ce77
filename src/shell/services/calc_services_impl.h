// The numeric engine's services: the algebra's recompute cascade records the definitions an
// evaluation reads, the graphs' tables give the values of data tables, the graph last
// prepared gives the values of its bound constants.
#pragma once

namespace calvora {

// Installs them; called once at start-up.
void InstallCalcServices();

}  // namespace calvora
