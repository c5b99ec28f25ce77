#include "graphs/scales/auto_scale_var_rows.h"

#include <algorithm>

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

void BalanceGraphVarsChecks(int changedRow, std::vector<bool>& marks) {
  const int rowCount = static_cast<int>(marks.size());
  if (rowCount <= 0) return;
  auto mark = [&](int row) { return marks[static_cast<std::size_t>(row)]; };
  // A count beyond the rows could never be reached: the marks would go round for ever.
  const int required = std::clamp(gState.requiredDependents, 0, rowCount);
  int a = ((changedRow % rowCount) + rowCount) % rowCount;
  int c = static_cast<int>(std::count(marks.begin(), marks.end(), true));
  // Each turn round the rows mends at least one mark; the bound only guards against a
  // count that cannot be reached.
  const int turns = rowCount * (rowCount + 1);
  for (int t = 0; c != required && t < turns; ++t) {
    if (c < required) {
      const int next = (a + 1) % rowCount;
      if (!mark(next)) {
        marks[static_cast<std::size_t>(next)] = true;
        ++c;
      }
    }
    a = (a + 1) % rowCount;
    if (c > required && mark(a)) {
      marks[static_cast<std::size_t>(a)] = false;
      --c;
    }
  }
}

}  // namespace calvora
