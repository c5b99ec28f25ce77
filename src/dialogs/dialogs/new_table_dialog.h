// Dialog 4116 "새로운 테이블", the last step of making a table: the independent variable
// from the prepared name lists, real or complex values, and the range of the variable
// (start, end, number of rows, step), with the tabulated expression in a view. While the
// user types, the step follows the start, end and count, and the end follows the step; the
// fields write the caller's table range as they change, so typed values stay there after
// Cancel. A double click on a name accepts the dialog with it.
#pragma once
#include <cstdint>

#include "core/handle.h"
#include "graphs/tables/table_files_make.h"

namespace calvora {

struct Range;

inline constexpr int kNewTableTextBytes = 240;
inline constexpr int kItemTableReal = 4969;
inline constexpr int kItemTableComplex = 4970;
inline constexpr int kItemTableMemory = 4971;
inline constexpr int kItemTableView = 4973;
inline constexpr int kItemTableVariables = 4975;
inline constexpr int kItemTableStart = 4977;
inline constexpr int kItemTableEnd = 4979;
inline constexpr int kItemTableCount = 4981;
inline constexpr int kItemTableStep = 4984;

// The record of the dialog, owned by the caller while it runs.
struct NewTableArgs {
  std::int32_t kind = 0;        // 0 real values, 1 complex values
  std::uint8_t memory = 0;      // the "Recurvise Function Memory" box
  void* view = nullptr;         // the dialog's expression view, its own while it runs
  std::int32_t selection = -1;  // the chosen entry of the variable list (-1 none)
  void* list = nullptr;         // the variable list, its own while it runs
  char start[kNewTableTextBytes] = {};
  char end[kNewTableTextBytes] = {};
  char count[kNewTableTextBytes] = {};
  char step[kNewTableTextBytes] = {};
  // What the caller keeps for the table being made: the range the fields write while the
  // user types (its last index is the count - 1; null: none), and the table's current
  // variable, which the list starts on.
  Range* range = nullptr;
  ObjHandle variable = kNoObj;
};

// The variable list has to be prepared (PrepVarListBox) and DialogExpr set by the caller.
// 1 OK (the record then holds the fields), 0 Cancel, -1 when the dialog cannot be made.
int NewTableDialog(NewTableArgs* args);

// What the table-making code asks: prepares the name lists (nested names and constants, no
// matrices; 708 when the notebook declares none), shows the expression, offers the range
// ("%lg", the count "%ld") and the number kind, and runs the dialog. On OK the chosen name
// (a new copy the caller owns, or none) goes to *chosen and the kind to *complex; the range
// holds what the fields last said, after Cancel too. The dialog's result.
int AskNewTableSettings(ObjHandle expression, Range& range, ObjHandle variable, bool* complex,
                        ObjHandle* chosen);

// The table-making code's dialog on its record (UserServices::RunDialog), through
// AskNewTableSettings: the range the fields last showed goes back into the settings after
// Cancel too; on OK the chosen variable (a copy kept here until the next choice, for as long
// as the program runs) and the kind. The count is the dialog's whole number of rows.
int RunNewTableDialog(NewTableRequest& request);

// The range arithmetic on the running dialog's fields. ReadTableDialog reads start, end and
// step, and the count as x, stored as floor(x + 0.5) (and written back when x was not that
// whole number). After a change of the start, end or count the step becomes
// (end - start) / (count - 1) when the count is at least 2 (with fewer rows the step read
// from its field stays, so a single row is the start itself); after a change of the
// step the end becomes (count - 1) * step + start.
void ReadTableDialog(Range& range);
void TableStepFromCount(Range& range);
void TableEndFromStep(Range& range);

}  // namespace calvora
