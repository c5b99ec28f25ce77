#include "graphs/table_commands.h"

#include "graphs/fourier.h"
#include "graphs/ode_command.h"

namespace calvora {

void RegisterTableCommands(const TableCommandRegistrar& registrar) {
  registrar("DoIntegrateODE", DoIntegrateODE);
  registrar("DoFourierTransform", DoFourierTransform);
  registrar("DoInverseFourierTransform", DoInverseFourierTransform);
}

}  // namespace calvora
