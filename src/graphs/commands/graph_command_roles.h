// The variable roles of the new-graph command: a pool of distinct variables and the four
// role lists (axes, parameters, independent and dependent variables), filled from the
// selected statements, settled by the graph kind's rules and, when that is ambiguous, by the
// graph-variables dialog. The command keeps them in module state between the analysis, the
// dialog and the builders.
#pragma once
#include <string>
#include <vector>

#include "core/dialog_args.h"
#include "core/handle.h"
#include "graphs/commands/new_graph_items.h"
#include "message_numbers.h"

namespace calvora {

inline constexpr int kMaxRolePool = 7;

struct RoleList {
  int required = 0;
  std::vector<int> entries;  // indexes into the pool
};

struct GraphRoles {
  std::vector<ObjHandle> pool;  // owned; entry 0 is '?'
  std::vector<int> axes;        // pool index per axis row, 0 while the row has none
  RoleList parameters, independents, dependents;
  std::string letters;          // one letter per row: axes first, then parameters
  std::vector<bool> defaultMarks;
  ObjHandle definingEquation;   // the selected equation (the notebook's), or none
  ObjHandle matrixDependent;    // a pool variable of class matrix for the parametric kinds
  int matrixDependentIndex = 0; // its pool index
  ObjHandle table;              // the selected table (the notebook's), or none
  ObjHandle tableFunction;      // its function f (pool entry)
  ObjHandle tableArgument;      // x of a table named f(x) (pool entry), or none
};
GraphRoles& CurrentGraphRoles();
// Frees the pool and empties the lists; the pool holds only '?'.
void ResetGraphRoles();

// The pool index of the variable, added (copied) when new; 0 when the pool is full or for none.
int PoolIndexOf(ObjHandle v);
// Enters the pool entry in the list unless it is there or in the partner list.
bool EnterRole(RoleList& list, const RoleList& partner, int index);

// The required counts of (what, kind) and the kind's axis letters and default marks.
void SetRequiredRoles(int what, int kind);
std::string AxisLettersOf(int kind);

// The kind's rule for which role variables become the axes and parameters.
void AssignRolesToAxes(int kind);
// Makes a name for every empty axis row from its letter, then puts each variable named by a
// row's letter into that row.
void FillAxesByLetter();

// What the graph-variables dialog answers for one row.
struct GraphVarsRowAnswer {
  ObjHandle variable;  // the chosen name (the runner's), or none for a new name
  bool dependent = false;
};
// The record of the graph-variables dialog (UserServices::RunDialog, the family member
// kDialogGraphVarsFirst + rows - 2 for 2 to 6 rows): 1 for OK with one answer per row, 0 for
// Cancel; the count checks show their messages through the user services' ShowError.
inline constexpr int kDialogGraphVarsFirst = 4144;
struct GraphVarsArgs : DialogArgs {
  int rows = 0;
  std::vector<GraphVarsRowAnswer> answers;  // out: one per row
};

// Analyses the selected statements for a graph of the kind; false (after showing its message
// or a Cancel) when the command is to stop. Raises 864 for an implicit curve without an
// equation.
bool AnalyseSelection(int kind);

// The roles as the builders read them.
void FillItemContext(NewItemContext& c);

}  // namespace calvora
