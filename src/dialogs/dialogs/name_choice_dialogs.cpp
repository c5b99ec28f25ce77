#include "dialogs/dialogs/name_choice_dialogs.h"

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
int RunDeclareName(int dialogId, DeclNameArgs& args) {
  DialogExprScope shown(args.name);
  return DeclareNameDialog(dialogId, &args);
}

int RunPredefinedName(NameProposal& proposal) { return PredefinedNameDialog(&proposal.view); }

int RunChooseName(NameProposal& proposal) { return ChooseNameDialog(proposal.typedName); }

int RunBigExpansionQuestion(BigExpansionQuestion& question) {
  DialogExprScope shown(question.expression);
  BigExpansionArgs args;
  args.dontAskAgain = question.dontAskAgain ? 1 : 0;
  int result = BigExpansionDialog(&args);
  if (result == kBigExpansionYes || result == kBigExpansionNumeric) question.dontAskAgain = args.dontAskAgain;
  return result;
}

int RunResultChoice(RuleChoiceArgs& args) {
  DialogExprScope shown(args.shown);
  ResultChoiceViews views;
  return ChooseResultDialog(&views);
}

int RunChooseOneOfTwo(RuleChoiceArgs& args) {
  DialogExprScope shown(args.shown);
  ResultChoiceViews views;
  return ChooseOfTwoDialog(&views);
}

}  // namespace calvora
