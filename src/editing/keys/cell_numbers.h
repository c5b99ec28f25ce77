// How the cells of a matrix are numbered, asked with the index dialog (4105) through the user
// services, and the last answer, which the key handlers number the cells with.
#pragma once
#include <cstdint>

#include "core/dialog_args.h"

namespace calvora {

// start + rowStep x row + columnStep x column, after passing over `depth` enclosing
// matrices.
struct CellNumbers {
  std::int32_t start = 1;
  std::int32_t rowStep = 1;
  std::int32_t columnStep = 0;
  std::int32_t depth = 0;
};

// The record of the index dialog: on OK it holds the answer.
inline constexpr int kDialogCellNumbering = 4105;
struct CellNumberingArgs : DialogArgs {
  CellNumbers numbers;
};

// Asks how to number the cells: true on OK, with the answer kept as the last one and given
// in *out (may be null); false when cancelled or when the dialog cannot be shown.
bool AskCellNumbers(CellNumbers* out);
// The last answer (the first numbering until one was given), and putting it back to that.
const CellNumbers& LastCellNumbers();
void ForgetCellNumbers();

}  // namespace calvora
