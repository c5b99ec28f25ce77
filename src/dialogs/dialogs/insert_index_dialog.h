// Dialog 4105 "색인 삽입": how to number the elements of a matrix with their row and column
// indices: the formula, which matrix around the selection (menu 67) and the value of the
// top-left element as text.
#pragma once
#include <cstdint>

#include "editing/keys/cell_numbers.h"

namespace calvora {

inline constexpr int kDlgInsertIndex = kDialogCellNumbering;
inline constexpr int kMenuMatrixDepth = 67;
inline constexpr int kItemIndexFormulaFirst = 2151;
inline constexpr int kItemIndexFormulaLast = 2155;
inline constexpr int kItemIndexDepth = 2157;
inline constexpr int kItemIndexStart = 2159;
inline constexpr int kIndexStartBytes = 244;

struct InsertIndexArgs {
  // 0 row + offset, 1 column + offset, 2 row + column + offset, 3 row - column + offset,
  // 4 column - row + offset.
  std::int32_t formula = 0;
  std::int32_t depth = 0;  // 0 the innermost matrix, 1 the second, 2 the third innermost
  char start[kIndexStartBytes] = {};  // the top-left value, decimal text
};

// 1 OK (the record holds the choices), 0 Cancel (unchanged), -1 when it cannot be made.
int InsertIndexDialog(InsertIndexArgs* args);

// How the cells are numbered: start + rowStep × row + columnStep × column.
struct CellNumbering {
  std::int32_t start = 1;
  std::int32_t rowStep = 1;
  std::int32_t columnStep = 0;
  std::int32_t depth = 0;   // how many enclosing matrices to pass over
  std::int32_t formula = 0;
};

// Asks for the numbering with the last choices (formula 0, depth 0 and start 1 at first):
// on a non-zero result the remembered choices become the new ones (a start text without a
// leading integer gives 0) and go to `out`; on 0 nothing changes. Returns the result.
int AskCellNumbering(CellNumbering* out);
// The remembered choices, and putting them back to the first ones (start-up, tests).
const CellNumbering& LastCellNumbering();
void ResetCellNumbering();

// The editing layer's question on its record (UserServices::RunDialog): the dialog's result,
// with the answer in the record on OK.
int RunCellNumberingDialog(CellNumberingArgs& args);

}  // namespace calvora
