// The dialogs that the engine opens while it works, each run on the record its caller hands
// to UserServices::RunDialog (dialogs/dialogs/requested_dialogs.h finds them by id): the
// declaration questions (declare-name, predefined-name and choose-name dialogs,
// core/knowledge/decl_questions.h), the big-expansion question
// (algebra/engine/simplifier/big_expansion.h) and the result choices of Transform
// (algebra/engine/rewrites/rule_choice.h). Each question shows its expression through
// DialogExpr for the length of its dialog and puts the previous one back after.
#pragma once
namespace calvora {

struct BigExpansionQuestion;
struct DeclNameArgs;
struct NameProposal;
struct RuleChoiceArgs;

// The declaration questions: a declare-name dialog (4106-4109) over the record's name node,
// the predefined-name dialog (4110) and the choose-name dialog (4111) on the proposal.
int RunDeclareName(int dialogId, DeclNameArgs& args);
int RunPredefinedName(NameProposal& proposal);
int RunChooseName(NameProposal& proposal);

// Dialog 4112 over the question's expression: 1 expand, 2 numerically, 0 no, -1 when it
// cannot be shown. The "don't ask again" box starts as the question's flag and is written
// back on results 1 and 2.
int RunBigExpansionQuestion(BigExpansionQuestion& question);

// The result choice of Transform: dialog 4113 over the part (0 Cancel, 1-4 a shown
// candidate, 5 the next page, 6 the previous page) and dialog 4114 over a name node; -1
// when the dialog cannot be shown.
int RunResultChoice(RuleChoiceArgs& args);
int RunChooseOneOfTwo(RuleChoiceArgs& args);

}  // namespace calvora
