// The rows of the graph-variables dialogs (one per row count, 2 to 6 rows): the variables a
// row's list offers, the label drawn beside it, and the rule that keeps the number of rows
// marked "dependent" at the count the graph kind needs. The new-graph command fills the
// dialog state before it runs the dialog; the dialogs layer shows the rows through
// the graphs services.
#pragma once
#include <string>
#include <vector>

#include "core/handle.h"
#include "message_numbers.h"

namespace calvora {

inline constexpr int kGraphKindComplex = 196;

// What the new-graph command knows while the dialog is up. Rows are the axes first, then the
// parameters. The handles are the command's; nothing here owns them.
struct GraphVarsDialogState {
  int kind = 0;
  int axisRows = 0;                   // rows that stand for axes
  std::vector<ObjHandle> axes;        // the axis list's filled entries
  std::vector<ObjHandle> parameters;  // the parameter list's entries
  std::vector<ObjHandle> pool;        // the candidates of every row
  std::vector<ObjHandle> realPool;    // complex kind, row 0: the real-part candidates
  std::vector<ObjHandle> imagPool;    // complex kind, row 1: the imaginary-part candidates
  std::string letters;                // one letter a row, in the notebook's character set
  std::vector<int> checkIds;          // the dialog item of each row's "dependent" check box
  int requiredDependents = 0;
  bool marksChangeable = true;        // whether the kind lets the user change the marks
};
GraphVarsDialogState& CurrentGraphVarsDialog();

// The list of one row: the names offered and the one selected at first (none).
struct GraphVarsRowList {
  const std::vector<ObjHandle>* names = nullptr;
  ObjHandle selected;
};
// Axis rows show the variable of their axis entry, later rows their parameter entry; an
// entry that is missing or no variable selects nothing. Rows 0 and 1 of the complex kind
// offer their own pools with nothing selected.
GraphVarsRowList GraphVarsRowChoice(const GraphVarsDialogState& state, int row);

// The label of a row: `before`, then the row's letter drawn with the Symbol-font character
// remapping right after it, then `after`. The text is 589 for an axis row, 591 for a row
// lettered 'A', else 590, split at its "%c" (a text without one is all `before`).
struct GraphVarsRowLabel {
  std::string before;
  unsigned char letter = 0;
  std::string after;
};
GraphVarsRowLabel GraphVarsRowLabelOf(const GraphVarsDialogState& state, int row);

// The dialog procedure's call after the check box of changedRow changed, on the rows' marks
// (one per row, in and out): while the count of marks differs from the required one (held
// to 0..rows), marks move cyclically from the row after the changed one: a missing mark goes
// to the next unmarked row, a surplus one leaves the next marked row. (When the kind does
// not let the user change the marks, the dialog disables every box.)
void BalanceGraphVarsChecks(int changedRow, std::vector<bool>& marks);

}  // namespace calvora
