// The dialogs that the engine opens while it works: the declaration questions
// (declare-name, predefined-name and choose-name dialogs, core/knowledge/decl_questions.h), which the
// shell's core services run, and the big-expansion question
// (algebra/engine/simplifier/big_expansion.h) and the result choices of Transform
// (algebra/engine/rewrites/rule_choice.h), which the shell's algebra services run. Each
// question shows its expression through DialogExpr for the length of its dialog and puts the
// previous one back after.
#pragma once
#include <cstdint>
#include <string>

#include "core/handle.h"

namespace calvora {

struct DeclNameArgs;
struct NameProposal;

// The declaration questions and the dialog helpers they share with the declare-name and
// choose-name dialogs, as CoreServices' members of the same names answer them.
class NameQuestionDialogRunner {
 public:
  // A declare-name dialog (4106-4109) over the name node.
  int AskDeclareName(int dialogId, ObjHandle name, DeclNameArgs& args);
  int AskPredefinedName(NameProposal& proposal);
  int AskChooseName(NameProposal& proposal);
  // The proposed name as the display typesets a name (Greek letters in the symbol face).
  void DrawNameProposal(const NameProposal& proposal);
  // The calculation dialogs' message box (the expression is not shown).
  void ShowErrorBox(int message);
  // An item of the dialog being shown.
  std::string ItemText(int itemId);
  void SetItemText(int itemId, const std::string& text);
  void EnableItem(int itemId, bool enable);
};

// Dialog 4112 over the expression: 1 expand, 2 numerically, 0 no, -1 when it cannot be
// shown. The check box "don't ask again" starts as *dontAskAgain and is written back on
// results 1 and 2.
class BigExpansionDialogRunner {
 public:
  int RunBigExpansion(ObjHandle expression, std::uint8_t* dontAskAgain);
  // Enables or disables an item of the dialog being shown.
  void EnableItem(int item, bool enabled);
};

// The result choice of Transform: dialog 4113 over the part (0 Cancel, 1-4 a shown
// candidate, 5 the next page, 6 the previous page) and dialog 4114 over a name node; -1
// when the dialog cannot be shown.
class RuleChoiceDialogRunner {
 public:
  int RunResultChoice(ObjHandle part);
  int RunChooseOneOfTwo(ObjHandle name);
  void EnableItem(int item, bool enabled);
  // Draws a candidate centred in a view of the dialog.
  void DrawCandidate(void* view, ObjHandle candidate);
};

}  // namespace calvora
