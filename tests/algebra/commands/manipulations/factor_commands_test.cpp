#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "algebra/algebra_services_overlay.h"
#include "algebra/commands/install/algebra_install.h"
#include "algebra/commands/manipulations/factor_commands.h"
#include "algebra/commands/steps/recompute.h"
#include "algebra/engine/factoring/factor_macros.h"
#include "algebra/engine/factoring/factor_questions.h"
#include "algebra/manip_engine_fixture.h"
#include "algebra/record/step.h"
#include "algebra/record/switches.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_tree.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using engine_test::EngineTest;

class FactorCommandsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterFactorManipulations();
  }
  void TearDown() override {
    // The scripted names are the program's; other tests expect them unregistered.
    RegisterScriptedManipulation("Factor", nullptr);
    RegisterScriptedManipulation("FactorNice", nullptr);
    EngineTest::TearDown();
  }
  bool Tick() { return RecomputeOne(*reinterpret_cast<Notebook*>(&dummy_)); }
  void Change(ObjHandle given, const std::string& text) {
    Edit(given, text);
    PropChanged(GetChild(given, 0));
  }
  int dummy_ = 0;
};

// The question Factor asks, answered with Escape.
class RaisingQuestions : public test::AlgebraServicesOverlay {
 public:
  int AskSplitOverReals(ObjHandle) override { RaiseError(kMsgUserCancelled); }
};

TEST_F(FactorCommandsTest, FactorRecordsItsStepWithoutSimplifyingAndReplays) {
  ObjHandle given = AddGiven("=(y, +(^(x, 2), -(1)))");
  SelectOnly(At(given, {0, 1}));
  DoFactor();
  EXPECT_EQ(AutoSimplifyFlag(), 1);
  std::vector<ObjHandle> items = Items(root_);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(ItemText(items[1]), "C:=(y, *(+(x, -(1)), +(x, 1)))");
  std::vector<Step> steps = GetSteps(items[1]);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].kind, kStepFactor);
  EXPECT_EQ(steps[0].autoSimplify, 0) << "factoring ran with automatic simplification off";

  Change(given, "=(y, +(^(x, 2), -(*(5, x)), 6))");
  EXPECT_TRUE(Tick());
  EXPECT_EQ(ItemText(items[1]), "C:=(y, *(+(x, -(3)), +(x, -(2))))");
}

TEST_F(FactorCommandsTest, TheSwitchComesBackWhenFactorRaises) {
  RaisingQuestions questions;
  ObjHandle given = AddGiven("+(^(x, 2), -(2))");
  SelectOnly(GetChild(given, 0));
  EXPECT_EQ(RunGuarded([] { DoFactor(); }), kMsgUserCancelled);
  EXPECT_EQ(AutoSimplifyFlag(), 1);
  EXPECT_EQ(Items(root_).size(), 1u) << "no conclusion is left behind";
  AutoSimplifyFlag() = 0;
  EXPECT_EQ(RunGuarded([] { DoFactor(); }), kMsgUserCancelled);
  EXPECT_EQ(AutoSimplifyFlag(), 0) << "the switch as it was, not simply on";
}

TEST_F(FactorCommandsTest, FactorSelectTakesTheSelectedFactorOutOfItsSum) {
  ObjHandle given = AddGiven("=(y, +(*(a, x), *(a, z)))");
  SelectOnly(At(given, {0, 1, 0, 0}));  // the a of a x
  DoFactorSelect();
  std::vector<ObjHandle> items = Items(root_);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(ItemText(items[1]), "C:=(y, *(a, +(x, z)))");
  // The replay takes the factor from the same place of the edited statement.
  Change(given, "=(y, +(*(b, x), *(^(b, 2), z), b))");
  EXPECT_TRUE(Tick());
  EXPECT_EQ(ItemText(items[1]), "C:=(y, *(b, +(x, *(b, z), 1)))");

  SelectOnly(At(given, {0, 1}));  // the whole sum is no factor of a term
  EXPECT_EQ(RunGuarded([] { DoFactorSelect(); }), kMsgNotFactorOfSum);
  EXPECT_EQ(Items(root_).size(), 2u);
}

TEST_F(FactorCommandsTest, FactorSelectOfABaseAndOfARun) {
  ObjHandle given = AddGiven("+(^(x, 2), *(3, x))");
  SelectOnly(At(given, {0, 0, 0}));  // the x of x^2
  ASSERT_EQ(RunGuarded([] { DoFactorSelect(); }), 0);
  EXPECT_EQ(ItemText(Items(root_)[1]), "C:*(x, +(x, 3))");
  ObjHandle other = AddGiven("+(*(2, a, b), *(4, a, b, c))");
  SelectOnly(At(other, {0, 1}), 1 << 16 | 3);  // "a b" of 4 a b c
  ASSERT_EQ(RunGuarded([] { DoFactorSelect(); }), 0);
  EXPECT_EQ(ItemText(Items(root_).back()), "C:*(*(a, b), +(2, *(4, c)))");
}

TEST_F(FactorCommandsTest, SolveByFactoringGivesEachSolutionACaseAndReplaysIt) {
  ObjHandle given = AddGiven("=(+(^(x, 3), -(x)), 0)");
  SelectOnly(given);
  DoSolveByFactoring();
  std::vector<ObjHandle> items = Items(root_);
  ASSERT_EQ(items.size(), 4u);
  std::vector<std::string> texts{ItemText(items[1]), ItemText(items[2]), ItemText(items[3])};
  EXPECT_EQ(texts, (std::vector<std::string>{"T[C:=(x, 0)]", "T[C:=(x, 1)]", "T[C:=(x, -(1))]"}));
  EXPECT_EQ(doc_.selection.size(), 3u);

  Change(given, "=(+(^(x, 3), -(*(4, x))), 0)");
  while (Tick()) {
  }
  texts = {ItemText(items[1]), ItemText(items[2]), ItemText(items[3])};
  EXPECT_EQ(texts, (std::vector<std::string>{"T[C:=(x, 0)]", "T[C:=(x, 2)]", "T[C:=(x, -(2))]"}));
}

TEST_F(FactorCommandsTest, SolveByFactoringWithoutCasingAndWhatItCannotSolve) {
  AutoCasingFlag() = 0;
  ObjHandle given = AddGiven("=(^(x, 2), 4)");
  SelectOnly(At(given, {0, 0, 0}));  // the x
  DoSolveByFactoring();
  EXPECT_EQ(ItemTexts(root_), (std::vector<std::string>{"A:=(^(x, 2), 4)", "C:=(x, 2)", "C:=(x, -(2))"}));
  ObjHandle hard = AddGiven("=(+(^(x, 5), x, 1), 0)");
  SelectOnly(hard);
  EXPECT_EQ(RunGuarded([] { DoSolveByFactoring(); }), kMsgCannotSolveByFactoring);
  EXPECT_EQ(Items(root_).size(), 4u);
}

TEST_F(FactorCommandsTest, TheMacrosRecordTheirKindsAndReplay) {
  ObjHandle given = AddGiven("=(y, +(^(x, 2), *(6, x), 5))");
  SelectOnly(At(given, {0, 1}));
  DoCompleteSquare();
  ObjHandle conclusion = Items(root_)[1];
  EXPECT_EQ(ItemText(conclusion), "C:=(y, +(^(+(x, 3), 2), -(4)))");
  EXPECT_EQ(GetSteps(conclusion)[0].kind, kStepCompleteSquare);
  Change(given, "=(y, +(^(x, 2), *(2, x)))");
  EXPECT_TRUE(Tick());
  EXPECT_EQ(ItemText(conclusion), "C:=(y, +(^(+(x, 1), 2), -(1)))");

  ObjHandle root = AddGiven("%(12)");
  SelectOnly(GetChild(root, 0));
  DoReduceRoot();
  EXPECT_EQ(ItemText(Items(root_).back()), "C:*(2, %(3))");
  EXPECT_EQ(GetSteps(Items(root_).back())[0].kind, kStepReduceRoot);
}

TEST_F(FactorCommandsTest, InstallNamesEveryCommand) {
  static std::vector<std::string> names;
  names.clear();
  InstallFactorCommands([](const char* name, void (*)()) { names.push_back(name); });
  std::vector<std::string> expected{"DoFactor", "DoFactorNice", "DoFactorOverReals", "DoFactorSelect",
                                    "DoRationalizeDenominator", "DoFactorPairs", "DoReduceRoot",
                                    "DoCompleteSquare", "DoSolveByFactoring"};
  EXPECT_EQ(names, expected);
  ObjHandle given = AddGiven("+(*(2, x), 2)");
  SelectOnly(GetChild(given, 0));
  RunScriptedManipulation("FactorNice");
  EXPECT_EQ(ItemText(Items(root_).back()), "C:*(2, +(x, 1))");
}

}  // namespace
}  // namespace calvora
