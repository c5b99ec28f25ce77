#include "algebra/engine/simplifier/big_expansion.h"

#include <gtest/gtest.h>

#include <vector>

#include "algebra/commands/manipulations/algebra_commands.h"
#include "algebra/commands/steps/recompute.h"
#include "algebra/engine/simplifier/expand.h"
#include "algebra/eval_util.h"
#include "algebra/manip_engine_fixture.h"
#include "algebra/record/step.h"
#include "algebra/record/step_context.h"
#include "core/dialog_args.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/services.h"
#include "core/user_services.h"
#include "core/nodes/unique_tree.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using engine_test::EngineTest;
using test::BuildTree;
using test::TreeText;

// Answers from a script; records what it was shown, what the dialog enabled and the beeps.
class ScriptedDialog : public UserServices {
 public:
  int RunDialog(int dialogId, DialogArgs& args) override {
    auto* question = dynamic_cast<BigExpansionQuestion*>(&args);
    if (dialogId != kDialogBigExpansion || !question) return -1;
    ++runs;
    shownWhileRunning = TreeText(BigExpansionExpression());
    shownArgument = TreeText(question->expression);
    startBox = question->dontAskAgain;
    enabledItem = kItemBigExpansionNumeric;
    numericEnabled = BigExpansionNumericAllowed();
    if (answer != 0) question->dontAskAgain = box;
    return answer;
  }
  void Beep() override { ++beeps; }
  int answer = 1;
  std::uint8_t box = 0;
  int runs = 0;
  int startBox = -1;
  int enabledItem = 0;
  bool numericEnabled = true;
  int beeps = 0;
  std::string shownWhileRunning, shownArgument;
  ScopedServices<UserServices> userScope_{*this};  // the user's side, while the double lives
};

// No dialog at all: only the beep is heard (and counted).
class CountingBeep : public AlgebraServices, public UserServices {
 public:
  void Beep() override { ++beeps; }
  int beeps = 0;
  ScopedServices<UserServices> userScope_{*this};  // the user's side, while the double lives
};

class BigExpansionTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    *PowerExpansionRemembered() = 0;
  }
  void TearDown() override {
    *PowerExpansionRemembered() = 0;
    EngineTest::TearDown();
  }
  ScriptedDialog dialog_;
};

TEST(BigExpansionRule, OperandSizeTimesExponent) {
  struct Case {
    const char* operand;
    long exponent;
    bool big;
  };
  const Case cases[] = {
      {"+(a, b)", 18, false},     {"+(a, b)", 19, true},  // 2 * 2 * 19 = 76
      {"+(a, b, c)", 8, false},   {"+(a, b, c)", 9, true},
      {"*(a, b, c)", 25, false},  {"*(a, b, c)", 26, true},  // a product is not squared
      {"+(a, b, c, d, e)", 3, false}, {"+(a, b, c, d, e)", 4, true},
  };
  for (const Case& c : cases) {
    ObjHandle operand = BuildTree(c.operand);
    EXPECT_EQ(IsBigPowerExpansion(operand, c.exponent), c.big) << c.operand << "^" << c.exponent;
    DisposeObj(operand);
  }
}

TEST_F(BigExpansionTest, SmallPowerExpandsWithoutAsking) {
  ObjHandle e = BuildTree("^(+(a, b), 3)");
  ObjHandle x = ExpandCopy(e).release();
  EXPECT_EQ(dialog_.runs, 0);
  EXPECT_EQ(dialog_.beeps, 0);
  EXPECT_NE(TypeOf(x), kObjPower);
  EXPECT_EQ(test::SameValueAtRandomPoints(e, x), "");
  DisposeObj(e);
  DisposeObj(x);
}

TEST_F(BigExpansionTest, AnswerDecidesWhetherTheBigPowerExpands) {
  struct Case {
    int answer;
    bool expands;
  };
  // Only "expand" expands: "no", a numeric answer the caller does not allow, and a dialog
  // that cannot be shown all keep the power.
  for (Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
    dialog_.answer = c.answer;
    dialog_.runs = 0;
    dialog_.beeps = 0;
    ObjHandle e = BuildTree("^(+(a, b), 20)");
    ObjHandle x = ExpandCopy(e).release();
    EXPECT_EQ(dialog_.runs, 1);
    EXPECT_EQ(dialog_.beeps, 1);
    EXPECT_EQ(dialog_.shownArgument, "^(+(a, b), 20)");
    EXPECT_EQ(dialog_.shownWhileRunning, "^(+(a, b), 20)");
    EXPECT_EQ(dialog_.startBox, 0);
    EXPECT_EQ(dialog_.enabledItem, kItemBigExpansionNumeric);
    EXPECT_FALSE(dialog_.numericEnabled) << "the power expansion allows no numeric answer";
    EXPECT_EQ(TypeOf(x) != kObjPower, c.expands) << c.answer;
    EXPECT_EQ(test::SameValueAtRandomPoints(e, x), "") << c.answer;
    DisposeObj(e);
    DisposeObj(x);
  }
  EXPECT_FALSE(BigExpansionExpression());
}

TEST_F(BigExpansionTest, WithoutDialogNothingExpandsButTheUserHearsTheBeep) {
  CountingBeep withoutDialog;
  ScopedServices<AlgebraServices> scoped(withoutDialog);
  ObjHandle e = BuildTree("^(+(a, b, c), 9)");
  EXPECT_EQ(ConfirmBigExpansion(e, nullptr, true), kBigExpansionNo);
  EXPECT_EQ(withoutDialog.beeps, 1);
  DisposeObj(e);
}

TEST_F(BigExpansionTest, NumericAnswerOnlyWhereAllowed) {
  ObjHandle e = BuildTree("^(+(a, b, c), 9)");
  dialog_.answer = 2;
  EXPECT_EQ(ConfirmBigExpansion(e, nullptr, true), kBigExpansionNumeric);
  EXPECT_TRUE(dialog_.numericEnabled);
  EXPECT_EQ(ConfirmBigExpansion(e, nullptr, false), kBigExpansionNo);
  EXPECT_FALSE(dialog_.numericEnabled);
  DisposeObj(e);
}

TEST_F(BigExpansionTest, RememberedByteAnswersLaterQuestions) {
  ObjHandle e = BuildTree("^(+(a, b), 20)");
  std::uint8_t remembered = 0;
  // Without the box the answer is not remembered.
  dialog_.answer = 1;
  dialog_.box = 0;
  EXPECT_EQ(ConfirmBigExpansion(e, &remembered, false), 1);
  EXPECT_EQ(remembered, 0);
  // "No" is never remembered: Cancel leaves the box as it was.
  dialog_.answer = 0;
  dialog_.box = 1;
  EXPECT_EQ(ConfirmBigExpansion(e, &remembered, false), 0);
  EXPECT_EQ(remembered, 0);
  // With the box the answer stands for every later question with that byte.
  dialog_.answer = 1;
  EXPECT_EQ(ConfirmBigExpansion(e, &remembered, false), 1);
  EXPECT_EQ(remembered, 1);
  EXPECT_EQ(dialog_.runs, 3);
  dialog_.answer = 0;
  EXPECT_EQ(ConfirmBigExpansion(e, &remembered, false), 1);
  EXPECT_EQ(dialog_.runs, 3);
  EXPECT_EQ(dialog_.beeps, 3);
  // Another byte is asked on its own.
  std::uint8_t other = 0;
  EXPECT_EQ(ConfirmBigExpansion(e, &other, false), 0);
  EXPECT_EQ(dialog_.runs, 4);
  DisposeObj(e);
}

TEST_F(BigExpansionTest, PowerExpansionKeepsItsRememberedAnswer) {
  dialog_.answer = 1;
  dialog_.box = 1;
  for (int i = 0; i < 2; ++i) {
    ObjHandle x = ExpandExpr(UniqueTree(BuildTree("^(+(a, b), 20)"))).release();
    EXPECT_NE(TypeOf(x), kObjPower);
    DisposeObj(x);
  }
  EXPECT_EQ(dialog_.runs, 1);
  EXPECT_EQ(*PowerExpansionRemembered(), 1);
}

TEST_F(BigExpansionTest, AnswersAreRecordedInTheStepInOrderAndReplayedWithoutDialog) {
  ObjHandle e = BuildTree("^(+(a, b), 20)");
  Step built;
  std::uint8_t remembered = 0;
  {
    StepScope scope(&built, false);
    dialog_.answer = 1;
    dialog_.box = 1;
    EXPECT_EQ(ConfirmBigExpansion(e, nullptr, false), 1);
    dialog_.answer = 0;
    EXPECT_EQ(ConfirmBigExpansion(e, nullptr, false), 0);
    dialog_.answer = 1;
    EXPECT_EQ(ConfirmBigExpansion(e, &remembered, false), 1);
    // Answered from the byte, and still recorded in its place.
    EXPECT_EQ(ConfirmBigExpansion(e, &remembered, false), 1);
  }
  EXPECT_EQ(StepAnswer(built, 0), 1);
  EXPECT_EQ(StepAnswer(built, 1), 0);
  EXPECT_EQ(StepAnswer(built, 2), 1);
  EXPECT_EQ(StepAnswer(built, 3), 1);
  int runs = dialog_.runs;
  {
    StepScope scope(&built, true);
    remembered = 0;
    EXPECT_EQ(ConfirmBigExpansion(e, &remembered, false), 1);
    EXPECT_EQ(ConfirmBigExpansion(e, &remembered, false), 0);
    EXPECT_EQ(ConfirmBigExpansion(e, &remembered, false), 1);
  }
  EXPECT_EQ(dialog_.runs, runs);
  EXPECT_EQ(remembered, 0) << "a replay stores nothing in the byte";
  DisposeObj(e);
}

TEST_F(BigExpansionTest, ExpandCommandRecordsTheAnswerAndReplaysIt) {
  for (int answer : {1, 0}) {
    dialog_.answer = answer;
    dialog_.runs = 0;
    ObjHandle given = AddGiven("=(y, ^(+(a, b), 20))");
    SelectOnly(GetChild(given, 0));
    DoExpand();
    ObjHandle conclusion = Items(root_).back();
    EXPECT_EQ(dialog_.runs, 1);
    if (answer == 0) {
      // Nothing changed: no conclusion is left.
      EXPECT_EQ(conclusion, given);
      continue;
    }
    ASSERT_EQ(TypeOf(conclusion), kObjConclusion);
    std::string expanded = ItemText(conclusion);
    ASSERT_EQ(GetSteps(conclusion).size(), 1u);
    EXPECT_EQ(StepAnswer(GetSteps(conclusion)[0], 0), 1);
    // The replay runs the expansion again and takes the recorded answer.
    dialog_.answer = 0;
    EXPECT_TRUE(ReplayConclusion(conclusion));
    EXPECT_EQ(dialog_.runs, 1);
    EXPECT_EQ(ItemText(conclusion), expanded);
    // A recorded "no" replays as "no": the power stays.
    std::vector<Step> steps = GetSteps(conclusion);
    SetStepAnswer(&steps[0], 0, 0);
    SetSteps(conclusion, steps);
    EXPECT_TRUE(ReplayConclusion(conclusion));
    EXPECT_EQ(ItemText(conclusion), "C:=(y, ^(+(a, b), 20))");
    EXPECT_EQ(dialog_.runs, 1);
  }
}

}  // namespace
}  // namespace calvora
