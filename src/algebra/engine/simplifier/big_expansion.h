// The question asked before an expansion that may grow very large: expand, do not expand,
// or (where the caller allows it) work numerically. The answer is recorded in the step being
// built, so that replaying the step gives the same answer without asking, and a "don't ask
// again" answer is kept in the caller's remembered-answer byte for the rest of the run. The
// dialog is 4112, asked through the user services.
#pragma once
#include <cstdint>

#include "core/dialog_args.h"
#include "core/handle.h"

namespace calvora {

// The answers.
inline constexpr int kBigExpansionNo = 0;
inline constexpr int kBigExpansionYes = 1;
inline constexpr int kBigExpansionNumeric = 2;

inline constexpr int kDialogBigExpansion = 4112;
inline constexpr int kItemBigExpansionNumeric = 3943;

// The record of the question's dialog (4112, UserServices::RunDialog): the expression it
// shows, and its "don't ask again" box, which starts as dontAskAgain (0 or 1) and is
// written back on the answers 1 and 2.
struct BigExpansionQuestion : DialogArgs {
  ObjHandle expression = kNoObj;  // borrowed for the dialog's run
  std::uint8_t dontAskAgain = 0;
};

// Asks whether the expression should be expanded: 0 do not expand, 1 expand, 2 numerically
// (only when numericAllowed; otherwise a 2 counts as 0). While a recorded step is replayed
// the step's recorded answer is returned and nothing is asked. Otherwise a remembered byte
// (may be null) holding 1 or 2 gives that answer without a dialog; else the dialog asks, and
// when its "don't ask again" box came back checked the answer is stored in the byte. Every
// answer given while a step is being built is recorded in it, in the order asked.
int ConfirmBigExpansion(ObjHandle expression, std::uint8_t* remembered, bool numericAllowed);

// For the dialog being shown: whether the question allows a numeric answer (its
// numerically button, 3943, is enabled only then).
bool BigExpansionNumericAllowed();
// The expression the dialog shows (none outside a question).
ObjHandle BigExpansionExpression();

// The rule for an integer power of an expression: asked when the operand's child count
// (squared when the operand is a sum) times the exponent is 76 or more.
inline constexpr long kBigPowerThreshold = 76;
bool IsBigPowerExpansion(ObjHandle operand, long exponent);
// The remembered-answer byte of the power expansion: 0 at start, kept for the whole run.
std::uint8_t* PowerExpansionRemembered();

}  // namespace calvora
