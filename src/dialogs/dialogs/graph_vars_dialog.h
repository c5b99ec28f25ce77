// The graph-variables dialogs 4144 to 4148 "그래프 변수들", one per row count from 2 to 6:
// the statement being graphed at the top, and per graph slot (axes first, then parameters) a
// label, a list of the declared names (entry 0 stands for a new variable or the slot's fixed
// meaning) and a "Dep" box. The graph code decides what the rows offer and keeps the right
// number of boxes checked; this layer shows the rows and reports the choices.
#pragma once
#include <cstdint>
#include <vector>

#include "core/handle.h"
#include "graphs/commands/graph_command_roles.h"
#include "graphs/scales/auto_scale_var_rows.h"
#include "platform/dialog_host/list_control.h"

namespace calvora {

class oDlgWidget;
class oGraphPort;

inline constexpr int kGraphVarsMinRows = 2;
inline constexpr int kGraphVarsMaxRows = 6;

// The ids of one member of the family.
struct GraphVarsMember {
  int dialogId = 0;
  int rows = 0;
  int topView = 0;
  int labelViews[kGraphVarsMaxRows] = {};
  int lists[kGraphVarsMaxRows] = {};
  int depBoxes[kGraphVarsMaxRows] = {};
  int bitmapX = 0;
  int bitmapY = 0;
};
// The member with that many rows (2 to 6), or null.
const GraphVarsMember* GraphVarsMemberOf(int rows);

struct GraphVarsDialogRow {
  oDlgWidget* labelView = nullptr;  // the dialog's while it runs
  std::int32_t selection = 0;       // out: 0 the list's first entry, k the k-th listed name
  std::uint8_t dep = 0;             // in: initial check; out: final check
};

struct GraphVarsRecord {
  oDlgWidget* exprView = nullptr;  // the dialog's while it runs
  int rowCount = 0;                // 2 to 6
  GraphVarsDialogRow rows[kGraphVarsMaxRows];
};

// 1 OK (the rows hold the choices), 0 Cancel (selection and dep untouched), -1 when the
// dialog cannot be made or the row count has no member.
int GraphVarsDialog2(GraphVarsRecord* record);
int GraphVarsDialog3(GraphVarsRecord* record);
int GraphVarsDialog4(GraphVarsRecord* record);
int GraphVarsDialog5(GraphVarsRecord* record);
int GraphVarsDialog6(GraphVarsRecord* record);
int GraphVarsDialogOf(GraphVarsRecord* record);  // the member of record->rowCount

// The new-graph command's dialog on its record (UserServices::RunDialog): tells the graph code
// the member's Dep boxes, fills a dialog record (dep from the command's default marks), shows
// the graphed statement, runs the member of args.rows, whose rows show what the graph code
// offers them, and turns the selections into the record's answers. 1 OK, 0 Cancel (also for
// a row count that has no member).
int RunGraphVarsDialog(GraphVarsArgs& args);

// The label as the row's view shows it: before, the letter, after, from the zone's left (less
// the pad) with the baseline through its middle.
void DrawGraphVarsLabel(oGraphPort& port, const GraphVarsRowLabel& label);

}  // namespace calvora
