#include "graphs/scales/auto_scale_var_rows.h"

#include <algorithm>

#include "core/dialog_item_services.h"
#include "core/nodes/obj_traits.h"
#include "core/text/resstrings.h"

namespace calvora {
namespace {

GraphVarsDialogState gState;

ObjHandle EntryAt(const std::vector<ObjHandle>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? list[i] : kNoObj;
}

ObjHandle RowVariable(const GraphVarsDialogState& s, int row) {
  ObjHandle entry = row < s.axisRows ? EntryAt(s.axes, row) : EntryAt(s.parameters, row - s.axisRows);
  return entry && IsVariable(entry) ? entry : kNoObj;
}

int CheckId(const GraphVarsDialogState& s, int row) {
  return row >= 0 && row < static_cast<int>(s.checkIds.size()) ? s.checkIds[row] : 0;
}

int CountChecked(const GraphVarsDialogState& s, int rows) {
  int c = 0;
  for (int r = 0; r < rows; ++r)
    if (GetDialogItems().IsDialogItemChecked(CheckId(s, r))) ++c;
  return c;
}

}  // namespace

GraphVarsDialogState& CurrentGraphVarsDialog() { return gState; }

GraphVarsRowList GraphVarsRowChoice(const GraphVarsDialogState& state, int row) {
  if (state.kind == kGraphKindComplex && row == 0) return {&state.realPool, kNoObj};
  if (state.kind == kGraphKindComplex && row == 1) return {&state.imagPool, kNoObj};
  return {&state.pool, RowVariable(state, row)};
}

GraphVarsRowLabel GraphVarsRowLabelOf(const GraphVarsDialogState& state, int row) {
  GraphVarsRowLabel label;
  if (row >= 0 && row < static_cast<int>(state.letters.size()))
    label.letter = static_cast<unsigned char>(state.letters[row]);
  int message = kMsgParameterRowLabel;
  if (row < state.axisRows) {
    message = kMsgAxisRowLabel;
  } else if (label.letter == 'A') {
    message = kMsgContourRowLabel;
  }
  const char* text = GetResString(message);
  const std::string whole = text ? text : "";
  const std::size_t mark = whole.find("%c");
  label.before = whole.substr(0, mark);
  if (mark != std::string::npos) label.after = whole.substr(mark + 2);
  return label;
}

void BalanceGraphVarsChecks(int changedRow, int rowCount) {
  if (rowCount <= 0) return;
  // A count beyond the rows could never be reached: the marks would go round for ever.
  const int required = std::clamp(gState.requiredDependents, 0, rowCount);
  int a = ((changedRow % rowCount) + rowCount) % rowCount;
  int c = CountChecked(gState, rowCount);
  // Each turn round the rows mends at least one mark; the bound only guards against a
  // dialog whose boxes do not keep what they are told.
  const int turns = rowCount * (rowCount + 1);
  for (int t = 0; c != required && t < turns; ++t) {
    if (c < required) {
      const int next = CheckId(gState, (a + 1) % rowCount);
      if (!GetDialogItems().IsDialogItemChecked(next)) {
        GetDialogItems().SetDialogItemChecked(next, true);
        ++c;
      }
    }
    a = (a + 1) % rowCount;
    if (c > required && GetDialogItems().IsDialogItemChecked(CheckId(gState, a))) {
      GetDialogItems().SetDialogItemChecked(CheckId(gState, a), false);
      --c;
    }
  }
  if (!gState.marksChangeable)
    for (int r = 0; r < rowCount; ++r) GetDialogItems().EnableDialogItem(CheckId(gState, r), false);
}

}  // namespace calvora
