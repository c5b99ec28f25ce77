#include "dialogs/dialogs/big_expansion_dialog.h"

#include <gtest/gtest.h>

#include "algebra/engine/simplifier/big_expansion.h"
#include "core/nodes/obj_lifetime.h"
#include "dialogs/framework/dialog_state.h"
#include "dialogs/name_choice_dialogs_fixture.h"

namespace calvora {
namespace {

using platform::DialogHandle;
using BigExpansionDialogTest = testing::NameChoiceFixture;

TEST_F(BigExpansionDialogTest, AnswersAndTheBoxReadBack) {
  struct Case {
    int button;
    bool check;
    int result;
    int flagAfter;  // from a flag of 0
  };
  const Case cases[] = {
      {3941, true, 1, 1}, {3941, false, 1, 0}, {3943, true, 2, 1}, {2, true, 0, 0}};
  for (const Case& c : cases) {
    BigExpansionArgs args;
    bool viewSet = false;
    Answer([&](DialogHandle d) {
      platform::EnableItem(d, 3943, true);  // as where a numeric answer is allowed
      viewSet = args.view != nullptr;
      if (c.check) platform::SimulateButton(d, 3946);
      platform::SimulateButton(d, c.button);
    });
    EXPECT_EQ(BigExpansionDialog(&args), c.result) << c.button;
    EXPECT_EQ(args.dontAskAgain, c.flagAfter) << c.button;
    EXPECT_TRUE(viewSet);
    EXPECT_EQ(args.view, nullptr);
  }
}

TEST_F(BigExpansionDialogTest, BoxStartsFromTheRecordAndPressesTurnIt) {
  BigExpansionArgs args;
  args.dontAskAgain = 1;
  int before = -1, afterTwo = -1;
  Answer([&](DialogHandle d) {
    before = platform::CheckState(d, 3946);
    platform::SimulateButton(d, 3946);
    platform::SimulateButton(d, 3946);
    afterTwo = platform::CheckState(d, 3946);
    platform::SimulateButton(d, 3941);
  });
  EXPECT_EQ(BigExpansionDialog(&args), 1);
  EXPECT_EQ(before, platform::kChecked);
  EXPECT_EQ(afterTwo, platform::kChecked);
  EXPECT_EQ(args.dontAskAgain, 1);
}

TEST_F(BigExpansionDialogTest, EnterDoesNothing) {
  BigExpansionArgs args;
  bool stillOpen = false;
  Answer([&](DialogHandle d) {
    platform::SimulateEnter(d);
    stillOpen = CurrentDialog() == d;
    platform::SimulateEscape(d);
  });
  EXPECT_EQ(BigExpansionDialog(&args), 0);
  EXPECT_TRUE(stillOpen);
}

// The engine's question: the numerically button follows what the caller allows, the view
// shows the expression, and a "don't ask again" Yes answers later questions without asking;
// with the box checked and No, the next question asks again.
TEST_F(BigExpansionDialogTest, TheEngineAsksThroughTheDialogAndRemembersYes) {
  ObjHandle expr = test::BuildTree("^(+(a, b), 40)");
  int runs = 0;
  std::vector<bool> numericEnabled;
  Answer([&](DialogHandle d) {
    ++runs;
    numericEnabled.push_back(platform::ItemEnabled(d, 3943));
    testing::NameChoiceFixture::Paint(d);
    platform::SimulateButton(d, 3946);
    platform::SimulateButton(d, runs == 1 ? 2 : 3941);
  });
  std::uint8_t remembered = 0;
  EXPECT_EQ(ConfirmBigExpansion(expr, &remembered, false), kBigExpansionNo);
  EXPECT_EQ(remembered, 0);
  EXPECT_EQ(ConfirmBigExpansion(expr, &remembered, true), kBigExpansionYes);
  EXPECT_EQ(remembered, kBigExpansionYes);
  EXPECT_EQ(ConfirmBigExpansion(expr, &remembered, true), kBigExpansionYes);
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(numericEnabled, (std::vector<bool>{false, true}));
  ASSERT_FALSE(testing::DrawnViews::drawn.empty());
  EXPECT_EQ(testing::DrawnViews::drawn.back().second, "^(+(a, b), 40)");
  EXPECT_FALSE(DialogExpr());
  DisposeObj(expr);
}

}  // namespace
}  // namespace calvora
