#include "dialogs/dialogs/name_choice_dialogs.h"

#include <cstdint>

#include "algebra/engine/rewrites/rule_choice.h"
#include "algebra/engine/simplifier/big_expansion.h"
#include "core/nodes/constructors.h"
#include "core/knowledge/decl_questions.h"
#include "core/nodes/unique_tree.h"
#include "dialogs/dialogs/big_expansion_dialog.h"
#include "dialogs/framework/calc_dialog_link.h"
#include "dialogs/dialogs/declare_name_dialog.h"
#include "dialogs/framework/dialog_controls.h"
#include "dialogs/framework/dialog_widget.h"
#include "dialogs/dialogs/name_dialog.h"
#include "dialogs/dialogs/result_choice_dialog.h"

namespace calvora {
namespace {

// DialogExpr holds `expr` while the scope lives.
class ShownExpr {
 public:
  explicit ShownExpr(ObjHandle expr) : saved_(DialogExpr()) { DialogExpr() = expr; }
  ~ShownExpr() { DialogExpr() = saved_; }
  ShownExpr(const ShownExpr&) = delete;
  ShownExpr& operator=(const ShownExpr&) = delete;

 private:
  ObjHandle saved_;
};

void DrawFramedOn(void* view, ObjHandle expr) {
  if (!view || !expr) return;
  ShownExpr shown(expr);
  DrawFramedDialogExpr(*static_cast<oDlgWidget*>(view));
}

}  // namespace

int NameQuestionDialogRunner::AskDeclareName(int dialogId, ObjHandle name, DeclNameArgs& args) {
  ShownExpr shown(name);
  return DeclareNameDialog(dialogId, &args);
}

int NameQuestionDialogRunner::AskPredefinedName(NameProposal& proposal) {
  return PredefinedNameDialog(&proposal.view);
}

int NameQuestionDialogRunner::AskChooseName(NameProposal& proposal) {
  return ChooseNameDialog(proposal.typedName);
}

void NameQuestionDialogRunner::DrawNameProposal(const NameProposal& proposal) {
  if (!proposal.view || !proposal.proposedName[0]) return;
  UniqueTree name(MakeName(proposal.proposedName));
  DrawFramedOn(proposal.view, name.get());
}

void NameQuestionDialogRunner::ShowErrorBox(int message) { ShowCalculationMessage(message); }

std::string NameQuestionDialogRunner::ItemText(int itemId) { return GetDlgText(itemId); }

void NameQuestionDialogRunner::SetItemText(int itemId, const std::string& text) {
  SetDlgText(itemId, text.c_str());
}

void NameQuestionDialogRunner::EnableItem(int itemId, bool enable) { EnableDlgItem(itemId, enable); }

int BigExpansionDialogRunner::RunBigExpansion(ObjHandle expression, std::uint8_t* dontAskAgain) {
  ShownExpr shown(expression);
  BigExpansionArgs args;
  args.dontAskAgain = dontAskAgain && *dontAskAgain ? 1 : 0;
  int result = BigExpansionDialog(&args);
  if (dontAskAgain && (result == kBigExpansionYes || result == kBigExpansionNumeric))
    *dontAskAgain = args.dontAskAgain;
  return result;
}

void BigExpansionDialogRunner::EnableItem(int item, bool enabled) { EnableDlgItem(item, enabled); }

int RuleChoiceDialogRunner::RunResultChoice(ObjHandle part) {
  ShownExpr shown(part);
  ResultChoiceViews views;
  return ChooseResultDialog(&views);
}

int RuleChoiceDialogRunner::RunChooseOneOfTwo(ObjHandle name) {
  ShownExpr shown(name);
  ResultChoiceViews views;
  return ChooseOfTwoDialog(&views);
}

void RuleChoiceDialogRunner::EnableItem(int item, bool enabled) { EnableDlgItem(item, enabled); }

void RuleChoiceDialogRunner::DrawCandidate(void* view, ObjHandle candidate) {
  DrawFramedOn(view, candidate);
}

}  // namespace calvora
