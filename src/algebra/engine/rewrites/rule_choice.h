// Transform by rules: the candidates of the Transform rules that match a part, and the
// choice among several through the result-choice dialog.
#pragma once
#include <cstdint>

#include "core/dialog_args.h"
#include "core/handle.h"
#include "core/nodes/unique_tree.h"

namespace calvora {

inline constexpr int kMaxRuleChoices = 20;
inline constexpr int kDialogResultChoice = 4113;
inline constexpr int kDialogChooseOneOfTwo = 4114;
inline constexpr int kItemNextChoices = 4205;
inline constexpr int kItemPreviousChoices = 4206;
inline constexpr int kChoicesPerPage = 4;

// The record of the result-choice dialogs 4113 and 4114 (UserServices::RunDialog): the part or
// name their top view shows; the candidates are RuleChoices().
struct RuleChoiceArgs : DialogArgs {
  ObjHandle shown = kNoObj;  // borrowed for the dialog's run
};

// The candidates of one Transform, each with the rule that produced it (candidates owned by
// the list while it is filled; rules are references).
struct RuleChoiceList {
  std::int32_t count = 0;
  std::int32_t firstShown = 0;
  ObjHandle candidates[kMaxRuleChoices];
  ObjHandle rules[kMaxRuleChoices];
};
RuleChoiceList& RuleChoices();

// While asking is off (a recorded step is replayed) every choice counts as Cancel and no
// dialog is opened. Returns the previous state; asking is on at start.
bool SetRuleChoicesAsked(bool asked);

// The part transformed by the Transform rules in force: no match gives the part; one
// match its candidate; several the candidate chosen in the dialog, or the part when the
// choice is cancelled. The chosen rule is remembered for the step (RememberConting). The
// part is consumed (returned when nothing replaces it). At most 20 candidates are collected.
UniqueTree LookupTrans(UniqueTree part);
// LookupTrans and then one pass of the simplifier: the callback of the Transform command.
ObjHandle TransformManip(ObjHandle part);

// The index of the chosen candidate, or -1 for Cancel (also when the dialog cannot be shown).
int ChooseRuleResult(ObjHandle part);
// Dialog 4114 over two candidates (which stay the caller's) and a name made from the text.
int ChooseOneOfTwo(ObjHandle first, ObjHandle second, const char* nameText);
bool HasRuleChoice(int i);
// Candidate i of the page shown (the list keeps it); none past the candidates.
ObjHandle ShownRuleChoice(int i);
// For the paging buttons of the dialog: whether a later page exists (the next-page button),
// and whether the first page is not the one shown (the previous-page button).
bool HasNextChoicePage();
bool HasPreviousChoicePage();

// The source rule of the step being built (none: no rule), read by the manipulation engine
// when it records the step.
void RememberConting(ObjHandle rule);
ObjHandle RememberedRule();

}  // namespace calvora
