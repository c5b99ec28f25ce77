#include "dialogs/dialogs/calculation_dialogs.h"

#include "dialogs/dialogs/num_integ_dialog.h"

namespace calvora {

void InstallCalculationDialogs(const DialogCommandRegistrar& registrar) {
  if (registrar) registrar("DoNumericIntegrationOptions", AskNumIntegSettings);
}

}  // namespace calvora
