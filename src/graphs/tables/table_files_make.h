// Making a table: an expression tabulated over a range of its variable, chosen in the
// new-table dialog. The range, the variable and the real/complex choice are kept between
// uses of the command.
#pragma once
#include <cstdint>

#include "core/dialog_args.h"
#include "core/handle.h"
#include "graphs/tables/table_commands.h"

namespace calvora {

inline constexpr int kCmdMakeTable = 9473;

// The process-wide make-table settings. The expression is owned here (none: '?'); the
// variable is a node of it or of the theory, never owned.
struct MakeTableState {
  ObjHandle expression;
  ObjHandle variable;
  double start = 0;
  double end = 6.3;
  std::int32_t count = 64;
  double step = 6.3 / 64;
  bool complex = false;
};
MakeTableState& MakeTableSettings();
// Replaces the expression (taking ownership) and forgets the variable.
void SetMakeTableExpression(ObjHandle expression);

// The record of the new-table dialog (4116, UserServices::RunDialog): it shows the state's
// expression and range, and on OK writes the chosen variable, range and kind back into the
// state. 1 OK, 0 Cancel, -1 when it cannot be made.
inline constexpr int kDialogNewTable = 4116;
struct NewTableRequest : DialogArgs {
  MakeTableState* state = nullptr;
};

// Whether the expression has a complex value at 0.851 a + 0.149 b of the range (errors of
// the probe count as real).
bool ProbeComplexValue(ObjHandle expression, ObjHandle variable, double a, double b);

// The variable to bind while tabulating: the occurrence in the expression of a variable of
// the same name (a name and a reference to its declaration are bound apart), else the
// variable itself.
ObjHandle VariableOfExpression(ObjHandle expression, ObjHandle variable);

// A new table of the state's count values from its start in steps of its step: the
// expression evaluated (a fresh copy each time) with the variable bound to each argument;
// a vector value gives its second component. When the expression is a variable y and the
// range variable x differs from it, the head is y(x). Errors pass on and free the table.
ObjHandle TabulateExpression(const MakeTableState& state);

// Probes the expression, runs the dialog and, on OK, tabulates in the theory and inserts
// the table after `after` (none: at the current place), its head selected.
void MakeTable(ObjHandle after, ObjHandle theory);

// The command, on the selection (nothing without one): with the highlight off, the knowledge
// brought up to date, the selection cleared and the undo buffer emptied, a table of each
// selected curve (twice its samples, over its range), of each selected part inside a
// statement, or of a selected given's or conclusion's expression (an equation gives its
// right side); with none of these, of the first curve of the graph the graph commands act
// on, else of '?'.
void DoMakeTable();

// Start-up: registers "DoMakeTable" (command 9473) and "NewTable" (the code 0x7520 of
// Ctrl+T), both the command.
void RegisterMakeTable(const TableCommandRegistrar& registrar);

}  // namespace calvora
