#include "editing/keys/cell_numbers.h"

#include "core/user_services.h"

namespace calvora {
namespace {

CellNumbers gLast;

}  // namespace

bool AskCellNumbers(CellNumbers* out) {
  CellNumberingArgs args;
  if (GetUserServices().RunDialog(kDialogCellNumbering, args) != 1) return false;
  gLast = args.numbers;
  if (out) *out = gLast;
  return true;
}

const CellNumbers& LastCellNumbers() { return gLast; }

void ForgetCellNumbers() { gLast = CellNumbers{}; }

}  // namespace calvora
