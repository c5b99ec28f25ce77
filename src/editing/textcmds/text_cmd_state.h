// The state of the typeset-text command interpreter while it runs one command, and the
// parts it is made of: insertions by code, the edit table, cell numbering and nudges.
#pragma once
#include <cstdint>
#include <memory>

#include "editing/textcmds/text_command.h"

namespace calvora {

struct TextCommandRun {
  TextCommandRun(TextEditState& e, TextCommandTarget& t, TextEditSession& s) : ed(e), target(t), session(s) {}
  TextEditState& ed;
  TextCommandTarget& target;
  TextEditSession& session;
  std::uint16_t code = 0;
  TextSelRec record;          // the record being worked on
  std::size_t recordIndex = 0;  // its place in the selection snapshot
  bool styleChanged = false;  // a style was applied to the text
  bool notInMatrix = false;   // a cell number was asked for outside every matrix
};

// How cells are numbered: row factor x row + column factor x column + start.
struct CellNumberingState {
  int direction = 0;  // 0-4
  int depth = 0;      // 0 the innermost matrix
  int start = 1;
  int rowFactor = 1, columnFactor = 0;
};
CellNumberingState& CellNumbering();
// Direction 0 row, 1 column, 2 row + column, 3 row - column, 4 column - row.
void SetCellNumberingDirection(int direction);
// Asks with the index dialog; false when cancelled.
bool AskCellNumbering();
// The number of the cell holding the record, as a word in the selection style; null (and
// the run's flag set) outside a matrix.
std::unique_ptr<eExpr> CellNumberWord(TextCommandRun& run);

// The node of an insertion code inserted at the record.
void InsertForCode(TextCommandRun& run);
// The template of a template code (null for a code that names none).
std::unique_ptr<eExpr> TemplateForCode(TextCommandRun& run);
// The edit commands 0x6000-0x7FFF on the record.
void EditTextSelection(TextCommandRun& run);
// The chosen style on every leaf of the record.
void ApplyStyleToSelection(TextCommandRun& run, const TextSelRec& record);
// The Font-Size-Style dialog over the selection set; 33 confirmed, 0 cancelled.
int AskStyleForSelection(TextEditState& ed);

// Nudges stay within these bounds (in 1/64 of the node's size).
inline constexpr int kMostNudge = 32;
// The step of one key nudge: one device pixel in nudge units, at least 1.
int NudgeStep(int scale, int fontSize);
void NudgeSelection(TextCommandRun& run, const TextSelRec& record, int dx, int dy);
void ApplyNudge(TextCommandRun& run, const TextSelRec& record, int dx, int dy, bool reset, bool deep,
                bool putBack);
void ResetNudge(TextCommandRun& run, const TextSelRec& record, bool deep);

}  // namespace calvora
