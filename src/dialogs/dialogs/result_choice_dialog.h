// The result-choice dialogs: the part (DialogExpr, set by the caller) above the candidate
// results of Transform (RuleChoices()), one candidate to a view; a click on a view that holds
// a candidate chooses it. 4113 shows a page of four with More and Back (each ends the dialog
// so the caller opens it again on the next page); 4114 shows two, without pages.
//
// A press on a candidate view is followed until the button is released (the tracker): the
// choice is made only when it is released inside the view.
#pragma once

namespace calvora {

class oDlgWidget;

inline constexpr int kItemChoiceTopView = 4199;
inline constexpr int kItemFirstChoiceView = 4201;  // 4201-4204
inline constexpr int kItemTwoTopView = 4455;
inline constexpr int kItemFirstOfTwoView = 4457;   // 4457, 4458

// The views of a run: the top one, then the candidates in order (4 in 4113, 2 in 4114).
struct ResultChoiceViews {
  oDlgWidget* top = nullptr;
  oDlgWidget* candidates[4] = {};
};

// 1-4 the candidate view clicked, 5 More, 6 Back, 0 Cancel; -1 when it cannot be made.
int ChooseResultDialog(ResultChoiceViews* views);
// 1 or 2 the candidate view clicked, 0 Cancel; -1 when it cannot be made.
int ChooseOfTwoDialog(ResultChoiceViews* views);

// Follows a press on the view until its release and tells whether the release was inside.
// The default answers true: the host delivers a view's press as its command once the press
// is over, inside the view.
using ChoiceTracker = bool (*)(oDlgWidget& view);
void SetChoiceTracker(ChoiceTracker tracker);

}  // namespace calvora
