#include <gtest/gtest.h>

#include "algebra/commands/manipulations/manip_ops.h"
#include "algebra/engine/calculus/integrate.h"
#include "algebra/engine/calculus/integrate_table.h"
#include "algebra/engine/simplifier/simp.h"
#include "algebra/integrate_fixture.h"
#include "algebra/record/step.h"
#include "algebra/record/step_context.h"
#include "algebra/record/switches.h"
#include "core/nodes/constructors.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/unique_tree.h"
#include "support/tree_builder.h"

namespace calvora::integrate_test {
namespace {

using test::TreeText;

// The arbitrary constants are new subscripted names of the real-constant base, numbered on
// from the notebook's counter (100 at first) in the order they are made.
using ConstantTermTest = IntegrateTest;

TEST_F(ConstantTermTest, IntegralOfZeroWithAndWithoutAutomaticCasing) {
  struct Case {
    const char* integral;
    int casing;
    const char* onePass;
  };
  const Case kCases[] = {
      {"j(0)", 0, "0"},
      {"j(0)", 1, "+(0, _(c, 100))"},
      {"j(*(0, `E, @x))", 0, "0"},
      {"j(*(0, `E, @x))", 1, "+(0, _(c, 101))"},
      {"j(*(+(@x, -(@x)), `E, @x))", 1, "+(0, _(c, 102))"},
  };
  for (const Case& c : kCases) {
    SwitchScope casing(AutoCasingFlag(), static_cast<std::uint8_t>(c.casing));
    ObjHandle r = SimpOne(UniqueTree(Expr(c.integral))).release();
    EXPECT_EQ(TreeText(r), c.onePass) << c.integral << " casing " << c.casing;
    DisposeObj(r);
  }
}

TEST_F(ConstantTermTest, AnIntegralGetsOneNewConstantWithAutomaticCasing) {
  ObjHandle r = SimpExpr(UniqueTree(IntegralOf("*(2, @x)"))).release();
  EXPECT_EQ(TreeText(r), "+(^(@x, 2), _(c, 100))");
  DisposeObj(r);
  // One constant was made: the next integral's is the next one.
  r = SimpExpr(UniqueTree(IntegralOf("*(2, @x)"))).release();
  EXPECT_EQ(TreeText(r), "+(^(@x, 2), _(c, 101))");
  DisposeObj(r);
  SwitchScope off(AutoCasingFlag(), 0);
  r = SimpExpr(UniqueTree(IntegralOf("*(2, @x)"))).release();
  EXPECT_EQ(TreeText(r), "^(@x, 2)");
  DisposeObj(r);
}

TEST_F(IntegrateTest, AnUnresolvedIntegralStaysWithItsIntegrandSimplified) {
  ObjHandle r = Integrated(IntegralOf("*(@x, @x, ;(`H, ^(@x, 4)))"));
  EXPECT_EQ(TreeText(r), TreeText(IntegralOf("*(^(@x, 2), ;(`H, ^(@x, 4)))")));
  DisposeObj(r);
  // Simplify on a selected integral that stays an integral: 722.
  const ManipOp* simplify = FindManipOp(kStepSimplify);
  ASSERT_TRUE(simplify);
  EXPECT_EQ(RunGuarded([&] { DisposeObj(simplify->part(IntegralOf(";(`H, ^(@x, 3))"))); }),
            kMsgIntegralUnresolved);
}

TEST_F(IntegrateTest, ADefiniteIntegralKeepsItsDifferentialAndVariable) {
  // One whose antiderivative is not found stays, simplified.
  ObjHandle r = Integrated(Expr("j(*(@x, @x, ;(`H, ^(@x, 4)), `E, @x), 0, +(1, 1))"));
  EXPECT_EQ(TreeText(r), TreeText(Expr("j(*(^(@x, 2), ;(`H, ^(@x, 4)), `E, @x), 0, 2)")));
  DisposeObj(r);
  // One whose antiderivative is found is worked out: F(2) - F(0).
  r = Integrated(Expr("j(*(@x, @x, `E, @x), 0, +(1, 1))"));
  EXPECT_EQ(TreeText(r), "/(8, 3)");
  DisposeObj(r);
  r = Integrated(Expr("j(*(+(@x, -(@x)), `E, @x), 0, 1)"));
  EXPECT_EQ(TreeText(r), "0");
  DisposeObj(r);
}

TEST_F(IntegrateTest, AfterNoTheNextRequestPassesSilentlyAndTheOneAfterAsks) {
  ScriptedLoadDialog dialog;
  dialog.answers = {0, 0};
  auto request = [] { DisposeObj(Integrated(IntegralOf(";(`H, ^(@x, 3))"))); };
  request();
  EXPECT_EQ(dialog.calls, 1);
  EXPECT_TRUE(IntegralTableDeclined());
  request();
  EXPECT_EQ(dialog.calls, 1);
  EXPECT_FALSE(IntegralTableDeclined());
  request();
  EXPECT_EQ(dialog.calls, 2);
  EXPECT_TRUE(IntegralTableDeclined());
  EXPECT_FALSE(IntegralTableLoaded());
  // What the per-type table resolves never asks.
  DisposeObj(Integrated(IntegralOf(";(`H, @x)")));
  EXPECT_EQ(dialog.calls, 2);
}

// The integral a sum leaves belongs to the same request: one question per Simplify.
TEST_F(IntegrateTest, ASumWithATermLeftOverAsksOnce) {
  ScriptedLoadDialog dialog;
  dialog.answers = {0, 0};
  ObjHandle r = Integrated(IntegralOf("+(;(`H, ^(@x, 3)), *(2, @x))"));
  EXPECT_EQ(dialog.calls, 1);
  EXPECT_EQ(TypeOf(r), kObjSum) << TreeText(r);
  DisposeObj(r);
}

TEST_F(IntegrateTest, ADialogThatCannotBeShownCountsAsNo) {
  {
    ScriptedLoadDialog dialog;  // answers -1
    DisposeObj(Integrated(IntegralOf(";(`H, ^(@x, 3))")));
    EXPECT_EQ(dialog.calls, 1);
    EXPECT_TRUE(IntegralTableDeclined());
    EXPECT_FALSE(IntegralTableLoaded());
  }
  UnloadIntegralTable();
  // No dialog installed at all.
  DisposeObj(Integrated(IntegralOf(";(`H, ^(@x, 3))")));
  EXPECT_TRUE(IntegralTableDeclined());
}

TEST_F(IntegrateTest, YesLoadsTheTableAndTheIntegralIsLookedUp) {
  ScriptedLoadDialog dialog;
  dialog.answers = {1};
  ObjHandle f = Expr("/(1, +(2, *(3, ^(`B, *(5, @x)))))");
  ObjHandle F = Integrated(IntegralOf("/(1, +(2, *(3, ^(`B, *(5, @x)))))"));
  EXPECT_EQ(dialog.calls, 1);
  EXPECT_TRUE(IntegralTableLoaded());
  EXPECT_EQ(TreeText(F).find("j("), std::string::npos) << TreeText(F);
  EXPECT_EQ(DerivativeMismatch(F, f, -2, 2), "");
  DisposeObj(F);
  DisposeObj(f);
}

TEST_F(IntegrateTest, AReplayedStepFollowsTheRecordedAnswerAndNeverAsks) {
  ScriptedLoadDialog dialog;
  dialog.answers = {0};
  Step step;
  {
    StepScope recording(&step, false);
    DisposeObj(Integrated(IntegralOf(";(`H, ^(@x, 3))")));
  }
  EXPECT_EQ(StepAnswer(step, 0), 0);
  SetStepAnswer(&step, 0, 1);
  {
    StepScope replay(&step, true);
    DisposeObj(Integrated(IntegralOf(";(`H, ^(@x, 3))")));
  }
  EXPECT_EQ(dialog.calls, 1);
  EXPECT_TRUE(IntegralTableLoaded()) << "the recorded yes loads the table without asking";
}

TEST_F(IntegrateTest, CancellingTheDeclarationOfEAbandonsTheLoad) {
  ObjHandle integral = IntegralOf(";(`H, ^(@x, 3))");
  test::FakeDoc bare;  // declares nothing: the end marker asks for a name for e
  SetTheory(bare.root);
  test::ScriptedQuestions questions;  // no answer: Cancel
  EXPECT_EQ(RunGuarded([] { LoadIntegralTable(); }), kMsgUserCancelled);
  EXPECT_FALSE(IntegralTableLoaded());
  EXPECT_EQ(questions.proposals.size(), 1u);
  ClearErrorFlag();
  // Through an integration: the error ends the integration, and the table stays unloaded.
  ScriptedLoadDialog dialog;
  dialog.answers = {1};
  EXPECT_EQ(RunGuarded([&] { DisposeObj(Integrated(integral)); }), kMsgUserCancelled);
  EXPECT_FALSE(IntegralTableLoaded());
  ClearErrorFlag();
  SetTheory(doc_.root);
}

}  // namespace
}  // namespace calvora::integrate_test
