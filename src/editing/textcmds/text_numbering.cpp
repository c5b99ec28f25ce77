// Cell numbering: the number of the matrix cell holding the selection, by the formula the
// index dialog chose.
#include <string>

#include "editing/keys/cell_numbers.h"
#include "display/objects/word.h"
#include "display/templates/matrix.h"
#include "editing/editing_services.h"
#include "editing/textcmds/text_cmd_state.h"

namespace calvora {

namespace {

constexpr int kDirections = 5;
constexpr int kRowFactor[kDirections] = {1, 0, 1, 1, -1};
constexpr int kColumnFactor[kDirections] = {0, 1, 1, -1, 1};

}  // namespace

CellNumberingState& CellNumbering() {
  static CellNumberingState state;
  return state;
}

void SetCellNumberingDirection(int direction) {
  CellNumberingState& s = CellNumbering();
  s.direction = direction >= 0 && direction < kDirections ? direction : 0;
  s.rowFactor = kRowFactor[s.direction];
  s.columnFactor = kColumnFactor[s.direction];
}

bool AskCellNumbering() {
  CellNumbers asked;
  if (!AskCellNumbers(&asked)) return false;
  CellNumberingState& s = CellNumbering();
  s.start = asked.start;
  s.depth = asked.depth;
  s.rowFactor = asked.rowStep;
  s.columnFactor = asked.columnStep;
  for (int d = 0; d < kDirections; ++d)
    if (kRowFactor[d] == s.rowFactor && kColumnFactor[d] == s.columnFactor) s.direction = d;
  return true;
}

std::unique_ptr<eExpr> CellNumberWord(TextCommandRun& run) {
  const CellNumberingState& s = CellNumbering();
  int found = 0;
  for (eExpr* n = run.record.owner; n && n->parent(); n = n->parent()) {
    if (!n->parent()->isMatrix()) continue;
    if (found++ < s.depth) continue;
    const auto* m = static_cast<const eMatrix*>(n->parent());
    const int c = m->columns();
    const int row = n->index() / c, column = n->index() - row * c;
    const long number = static_cast<long>(s.rowFactor) * row + static_cast<long>(s.columnFactor) * column + s.start;
    dobj::StyleRecord style = dobj::UnsetStyle();
    CollectSelectionStyle(run.ed, run.record, style, true, true);
    return NewWord(std::to_string(number), 0, style, 0);
  }
  run.notInMatrix = true;
  return nullptr;
}

}  // namespace calvora
