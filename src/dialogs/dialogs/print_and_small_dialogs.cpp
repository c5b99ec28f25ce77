#include "dialogs/dialogs/print_and_small_dialogs.h"

#include "dialogs/dialogs/insert_index_dialog.h"
#include "dialogs/dialogs/print_dialogs.h"

namespace calvora {

void InstallPrintAndSmallDialogs() {
  ResetCellNumbering();
  SetPrintJobPagesAcross(1);
}

}  // namespace calvora
