#include "algebra/engine/simplifier/big_expansion.h"

#include "algebra/record/step_context.h"
#include "core/nodes/obj.h"
#include "core/user_services.h"

namespace calvora {
namespace {

ObjHandle gShown;
bool gNumericAllowed = false;
std::uint8_t gPowerRemembered = 0;

// An answer the question can give: a numeric answer it does not allow, or anything that is
// no answer, counts as "do not expand".
int Sanitise(int answer, bool numericAllowed) {
  if (answer == kBigExpansionYes) return answer;
  if (answer == kBigExpansionNumeric && numericAllowed) return answer;
  return kBigExpansionNo;
}

int AskDialog(ObjHandle expression, std::uint8_t* remembered, bool numericAllowed) {
  GetUserServices().Beep();
  ObjHandle savedShown = gShown;
  bool savedAllowed = gNumericAllowed;
  gShown = expression;
  gNumericAllowed = numericAllowed;
  BigExpansionQuestion question;
  question.expression = expression;
  int answer = GetUserServices().RunDialog(kDialogBigExpansion, question);
  const std::uint8_t dontAskAgain = question.dontAskAgain;
  gShown = savedShown;
  gNumericAllowed = savedAllowed;
  if (answer < 0) return kBigExpansionNo;  // a dialog that cannot be shown is a Cancel
  answer = Sanitise(answer, numericAllowed);
  if (remembered && dontAskAgain == 1 && answer != kBigExpansionNo)
    *remembered = static_cast<std::uint8_t>(answer);
  return answer;
}

}  // namespace

int ConfirmBigExpansion(ObjHandle expression, std::uint8_t* remembered, bool numericAllowed) {
  if (ReplayingStep()) return Sanitise(RecordedAnswer(), numericAllowed);
  int answer;
  if (remembered && (*remembered == kBigExpansionYes || *remembered == kBigExpansionNumeric))
    answer = Sanitise(*remembered, numericAllowed);
  else
    answer = AskDialog(expression, remembered, numericAllowed);
  // Recorded on every path, so that the replay reads each question's own answer.
  RecordAnswer(answer);
  return answer;
}

bool BigExpansionNumericAllowed() { return gNumericAllowed; }

ObjHandle BigExpansionExpression() { return gShown; }

bool IsBigPowerExpansion(ObjHandle operand, long exponent) {
  long children = ChildCount(operand);
  if (TypeOf(operand) == kObjSum) children *= children;
  return children * exponent >= kBigPowerThreshold;
}

std::uint8_t* PowerExpansionRemembered() { return &gPowerRemembered; }

}  // namespace calvora
