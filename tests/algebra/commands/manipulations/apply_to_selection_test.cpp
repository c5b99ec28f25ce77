#include <gtest/gtest.h>

#include <algorithm>

#include "core/user_services_overlay.h"
#include "algebra/commands/manipulations/algebra_commands.h"
#include "algebra/commands/manipulations/manip_ops.h"
#include "algebra/commands/steps/conclusions.h"
#include "algebra/commands/steps/recompute.h"
#include "algebra/engine/rewrites/rule_choice.h"
#include "algebra/engine/simplifier/simp.h"
#include "algebra/manip_engine_fixture.h"
#include "algebra/record/step.h"
#include "algebra/record/switches.h"
#include "core/errors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "core/knowledge/theory.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using engine_test::EngineTest;
using test::BuildTree;
using test::TreeText;
using Texts = std::vector<std::string>;

TEST_F(EngineTest, SimplifyDerivesAConclusionWithOneStep) {
  ObjHandle given = AddGiven("=(+(x, x), y)");
  SelectOnly(GetChild(given, 0));
  DoSimplify();
  ASSERT_EQ(Items(root_).size(), 2u);
  ObjHandle conclusion = Items(root_)[1];
  EXPECT_EQ(ItemText(given), "A:=(+(x, x), y)") << "the given stays as it was";
  EXPECT_EQ(ItemText(conclusion), "C:=(*(2, x), y)");
  std::vector<Step> steps = GetSteps(conclusion);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].kind, kStepSimplify);
  EXPECT_EQ(steps[0].path, (std::vector<std::int32_t>{0}));
  EXPECT_EQ(GetContings(conclusion), std::vector<ObjHandle>{given});
  ASSERT_EQ(doc_.selection.size(), 1u);
  EXPECT_EQ(doc_.selection[0].obj, GetChild(conclusion, 0)) << "the result is selected";
  EXPECT_EQ(doc_.undoLog, (Texts{"reset", "ins"}));
}

TEST_F(EngineTest, SelectedPartOrWholeStatementIsWhatChanges) {
  ObjHandle given = AddGiven("=(+(x, x), +(y, y))");
  SelectOnly(At(given, {0, 1}));
  DoSimplify();
  ASSERT_EQ(Items(root_).size(), 2u);
  EXPECT_EQ(ItemText(Items(root_)[1]), "C:=(+(x, x), *(2, y))");
  EXPECT_EQ(GetSteps(Items(root_)[1])[0].path, (std::vector<std::int32_t>{0, 1}));

  SelectOnly(given);
  DoSimplify();
  ASSERT_EQ(Items(root_).size(), 3u);
  EXPECT_EQ(ItemText(Items(root_)[1]), "C:=(*(2, x), *(2, y))") << "next to its statement";
}

TEST_F(EngineTest, UnchangedCopiesAreRemoved) {
  ObjHandle same = AddGiven("=(x, y)");
  ObjHandle other = AddGiven("+(y, y)");
  std::size_t cells = LiveCellCount();
  SelectOnly(GetChild(same, 0));
  DoSimplify();
  EXPECT_EQ(Items(root_).size(), 2u);
  EXPECT_EQ(LiveCellCount(), cells) << "the copy is freed";
  EXPECT_EQ(doc_.selection.size(), 1u) << "the selection stays";

  doc_.selection = {{GetChild(same, 0), -1}, {GetChild(other, 0), -1}};
  DoSimplify();
  EXPECT_EQ(ItemTexts(root_), (Texts{"A:=(x, y)", "A:+(y, y)", "C:*(2, y)"}));
}

// A selected node that the command leaves as it was adds no conclusion, at any depth and
// with or without its parentheses, and every cell of the work is freed.
TEST_F(EngineTest, AWholeNodeLeftAsItWasAddsNothing) {
  struct Case {
    std::vector<int> path;
    std::int32_t range;
  };
  ObjHandle given = AddGiven("=(+(x, 1), *(2, y))");
  for (const Case& c : {Case{{0}, -1}, Case{{0, 1}, -1}, Case{{0, 0}, -2}, Case{{0, 1, 1}, -1}}) {
    ObjHandle node = given;
    for (int i : c.path) node = GetChild(node, i);
    std::size_t cells = LiveCellCount();
    SelectOnly(node, c.range);
    DoSimplify();
    EXPECT_EQ(ItemTexts(root_), Texts{"A:=(+(x, 1), *(2, y))"}) << c.path.size() << " deep";
    EXPECT_EQ(LiveCellCount(), cells) << c.path.size() << " deep";
  }
}

// Simplify of a whole statement reads the statement instead of copying it: the statement
// stays as it was, the conclusion is what the simplifier makes of a copy, and a statement
// already simple adds nothing and leaves no cell behind.
TEST_F(EngineTest, SimplifyOfAWholeStatementLeavesItAsItWas) {
  const char* kLikeTerms = "+(x, *(2, x), *(3, y), y, x, y, *(4, x), y, *(-(1), x))";
  for (const char* text : {kLikeTerms, "=(+(x, x), y)", "+(x, *(2, x), *(-(1), x), *(-(2), x), y, y, y, *(-(3), y))",
                           "+(^(x, 2), x, y, 1, *(x, y), ^(y, 2), z, *(x, z))", "*(x, x)", "*(2, x)"}) {
    UniqueTree expected = SimpExpr(UniqueTree(BuildTree(text)));
    ObjHandle given = AddGiven(text);
    const std::string written = TreeText(GetChild(given, 0));
    bool same = TreeText(expected.get()) == written;
    std::size_t cells = LiveCellCount();
    for (ObjHandle selected : {given, GetChild(given, 0)}) {
      SelectOnly(selected);
      DoSimplify();
      EXPECT_EQ(TreeText(GetChild(given, 0)), written) << text;
      if (same) {
        EXPECT_EQ(Items(root_).size(), 1u) << text;
        EXPECT_EQ(LiveCellCount(), cells) << text;
        continue;
      }
      ASSERT_EQ(Items(root_).size(), 2u) << text;
      ObjHandle conclusion = Items(root_)[1];
      EXPECT_EQ(TreeText(GetChild(conclusion, 0)), TreeText(expected.get())) << text;
      EXPECT_EQ(GetContings(conclusion), std::vector<ObjHandle>{given});
      EXPECT_EQ(doc_.selection[0].obj, GetChild(conclusion, 0)) << "the result is selected";
      DeleteChildRange(root_, IndexInParent(conclusion), IndexInParent(conclusion) + 1);
      EXPECT_EQ(LiveCellCount(), cells) << text;
    }
    DeleteChildRange(root_, IndexInParent(given), IndexInParent(given) + 1);
  }
}

TEST_F(EngineTest, InPlaceChangesTheStatementAndQueuesItsDependants) {
  ObjHandle given = AddGiven("=(+(x, x), y)");
  SelectOnly(GetChild(given, 0));
  DoSimplify();
  ObjHandle conclusion = Items(root_)[1];
  env_.inPlace = true;
  SelectOnly(At(conclusion, {0, 0}));
  DoCollect();  // nothing to collect in 2x
  EXPECT_EQ(Items(root_).size(), 2u);

  Edit(given, "=(+(x, x, x), y)");
  env_.queue.clear();
  doc_.undoLog.clear();
  SelectOnly(At(given, {0, 0}));
  DoSimplify();
  EXPECT_EQ(ItemTexts(root_), (Texts{"A:=(*(3, x), y)", "C:=(*(2, x), y)"}));
  EXPECT_TRUE(GetSteps(given).empty()) << "a given keeps no steps";
  EXPECT_EQ(env_.queue, std::deque<ObjHandle>{conclusion});
  EXPECT_TRUE(IsStale(conclusion));
  EXPECT_EQ(doc_.undoLog, (Texts{"reset", "replace"}));
}

TEST_F(EngineTest, AnErrorLeavesTheNotebookAsItWas) {
  ObjHandle fine = AddGiven("+(x, x)");
  ObjHandle integral = AddGiven("j(*(^(x, x), #16, x))");
  ObjHandle theory = NewCaseTheory();
  SetTheory(theory);
  std::size_t cells = LiveCellCount();
  doc_.selection = {{GetChild(fine, 0), -1}, {GetChild(integral, 0), -1}};
  EXPECT_EQ(RunGuarded([] { DoSimplify(); }), kMsgIntegralUnresolved);
  EXPECT_EQ(ItemTexts(root_), (Texts{"A:+(x, x)", "A:j(*(^(x, x), #16, x))"}));
  EXPECT_EQ(LiveCellCount(), cells) << "the new conclusions are freed";
  EXPECT_EQ(CurrentTheory(), theory) << "the current theory is put back";
  EXPECT_EQ(doc_.selection.size(), 2u);
  ClearTheory();
  DisposeObj(theory);
}

TEST_F(EngineTest, MoveOverWithAndWithoutAutomaticSimplification) {
  ObjHandle given = AddGiven("=(+(x, 2), 5)");
  {
    SwitchScope off(AutoSimplifyFlag(), 0);
    SelectOnly(At(given, {0, 0, 1}));
    DoMoveOver();
  }
  SelectOnly(At(given, {0, 0, 1}));
  DoMoveOver();
  EXPECT_EQ(ItemTexts(root_), (Texts{"A:=(+(x, 2), 5)", "C:=(x, 3)", "C:=(x, +(5, -(2)))"}));
  EXPECT_EQ(GetSteps(Items(root_)[1])[0].kind, kStepMoveOver);
  EXPECT_EQ(GetSteps(Items(root_)[1])[0].path, (std::vector<std::int32_t>{0, 0, 1}));
}

TEST_F(EngineTest, MoveOverOfAWholeRelationIsRefused) {
  ObjHandle given = AddGiven("=(+(x, 2), 5)");
  SelectOnly(GetChild(given, 0));
  EXPECT_EQ(RunGuarded([] { DoMoveOver(); }), kMsgCannotMoveOver);
  EXPECT_EQ(Items(root_).size(), 1u);
}

TEST_F(EngineTest, IsolateSolvesALinearEquation) {
  ObjHandle given = AddGiven("=(+(*(3, x), 1), 7)");
  SelectOnly(At(given, {0, 0, 0, 1}));
  DoIsolate();
  EXPECT_EQ(ItemTexts(root_), (Texts{"A:=(+(*(3, x), 1), 7)", "C:=(x, 2)"}));
}

TEST_F(EngineTest, IsolatePutsTheRootsOfAQuadraticIntoCaseTheories) {
  ObjHandle given = AddGiven("=(+(^(x, 2), -(*(5, x)), 6), 0)");
  SelectOnly(At(given, {0, 0, 0, 0}));
  DoIsolate();
  std::vector<ObjHandle> items = Items(root_);
  ASSERT_EQ(items.size(), 3u);
  Texts roots{ItemText(items[1]), ItemText(items[2])};
  std::sort(roots.begin(), roots.end());
  EXPECT_EQ(roots, (Texts{"T[C:=(x, 2)]", "T[C:=(x, 3)]"}));
  for (int k = 1; k <= 2; ++k) {
    ObjHandle conclusion = Items(items[static_cast<std::size_t>(k)])[0];
    EXPECT_EQ(GetContings(conclusion), std::vector<ObjHandle>{given});
    ASSERT_EQ(GetSteps(conclusion).size(), 1u);
    EXPECT_EQ(GetSteps(conclusion)[0].flags & kStepFlagSolutionMask, k - 1);
  }

  // Without automatic casing the roots are conclusions side by side.
  SwitchScope off(AutoCasingFlag(), 0);
  SelectOnly(At(given, {0, 0, 0, 0}));
  DoIsolate();
  EXPECT_EQ(ItemText(Items(root_)[1]).substr(0, 2), "C:");
  EXPECT_EQ(ItemText(Items(root_)[2]).substr(0, 2), "C:");
}

TEST_F(EngineTest, IsolateRefusesWhatItCannotSolve) {
  ObjHandle given = AddGiven("+(x, 1)");
  SelectOnly(At(given, {0, 0}));
  EXPECT_EQ(RunGuarded([] { DoIsolate(); }), kMsgCannotIsolate);
  EXPECT_EQ(Items(root_).size(), 1u);
}

TEST_F(EngineTest, SubstituteTakesTheOtherSelectedEquations) {
  ObjHandle eq = AddGiven("=(a, 2)");
  ObjHandle target = AddGiven("=(y, +(a, a, 1))");
  doc_.selection = {{eq, -1}, {GetChild(target, 0), -1}};
  DoSubstitute();
  std::vector<ObjHandle> items = Items(root_);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(ItemText(items[2]), "C:=(y, 5)");
  EXPECT_EQ(GetContings(items[2]), (std::vector<ObjHandle>{target, eq}));
}

TEST_F(EngineTest, CommuteAndTransformRecordTheirKinds) {
  ObjHandle rule = NewTransformRule(BuildTree("y"), BuildTree("+(a, b)"));
  AppendProp(rule, root_);
  ObjHandle given = AddGiven("=(y, ^(b, 2))");
  SelectOnly(At(given, {0, 0}));
  DoTransform();
  ObjHandle transformed = Items(root_)[2];
  ASSERT_EQ(TypeOf(transformed), kObjConclusion);
  EXPECT_EQ(GetSteps(transformed)[0].kind, kStepTransform);
  EXPECT_EQ(GetSteps(transformed)[0].rule, rule) << "the chosen rule is the step's source";
  EXPECT_TRUE(DependsOn(transformed, rule));

  SelectOnly(GetChild(given, 0));
  DoCommute();
  ASSERT_EQ(Items(root_).size(), 4u) << testing::PrintToString(ItemTexts(root_));
  EXPECT_EQ(ItemText(Items(root_)[2]), "C:=(^(b, 2), y)");
  EXPECT_EQ(GetSteps(Items(root_)[2])[0].kind, kStepCommute);
}

TEST_F(EngineTest, InPlaceRootsOfAQuadraticLeaveTheStatement) {
  ObjHandle given = AddGiven("=(+(^(x, 2), -(*(5, x)), 6), 0)");
  env_.inPlace = true;
  SelectOnly(At(given, {0, 0, 0, 0}));
  DoIsolate();
  std::vector<std::string> texts = ItemTexts(root_);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0], "A:=(+(^(x, 2), -(*(5, x)), 6), 0)");
  std::sort(texts.begin() + 1, texts.end());
  EXPECT_EQ(texts[1], "T[C:=(x, 2)]");
  EXPECT_EQ(texts[2], "T[C:=(x, 3)]");
}

TEST_F(EngineTest, APartTakenAwayByAnEarlierEntryIsLeftAlone) {
  ObjHandle given = AddGiven("=(+(x, 2, 3), 9)");
  doc_.selection = {{At(given, {0, 0, 1}), -1}, {At(given, {0, 0, 2}), -1}};
  {
    SwitchScope off(AutoSimplifyFlag(), 0);
    DoMoveOver();
  }
  // The first term went over; the relation holding the second was replaced, so the second
  // entry does nothing rather than act on whatever now stands at its old place.
  ASSERT_EQ(Items(root_).size(), 2u);
  EXPECT_EQ(ItemText(Items(root_)[1]), "C:=(+(x, 3), +(9, -(2)))");
  EXPECT_EQ(GetSteps(Items(root_)[1]).size(), 1u);

  // Two parts in different places of one statement both change, each in its own step.
  ObjHandle two = AddGiven("=(+(a, a), +(b, b))");
  doc_.selection = {{At(two, {0, 0}), -1}, {At(two, {0, 1}), -1}};
  DoSimplify();
  ObjHandle both = Items(root_)[3];
  EXPECT_EQ(ItemText(both), "C:=(*(2, a), *(2, b))");
  EXPECT_EQ(GetSteps(both).size(), 2u);
  EXPECT_EQ(doc_.selection.size(), 2u);
}

// Answers the rule choice with the second candidate.
class SecondChoice : public test::UserServicesOverlay {
 public:
  int Answer(int dialogId, DialogArgs&) override {
    if (dialogId != kDialogResultChoice) return dialogId == kDialogChooseOneOfTwo ? 0 : -1;
    ++runs;
    return 2;
  }
  int runs = 0;
};

TEST_F(EngineTest, TheChosenOfTwoRulesIsTheStepsSourceAndReplayAsksNothing) {
  AppendProp(NewTransformRule(BuildTree("y"), BuildTree("+(a, b)")), root_);
  ObjHandle second = NewTransformRule(BuildTree("y"), BuildTree("*(a, b)"));
  AppendProp(second, root_);
  ObjHandle given = AddGiven("=(y, 1)");
  SecondChoice dialogs;
  SelectOnly(At(given, {0, 0}));
  DoTransform();
  EXPECT_EQ(dialogs.runs, 1);
  ObjHandle conclusion = Items(root_).back();
  EXPECT_EQ(ItemText(conclusion), "C:=(*(a, b), 1)");
  EXPECT_EQ(GetSteps(conclusion)[0].rule, second);
  EXPECT_TRUE(DependsOn(conclusion, second));

  Edit(given, "=(y, 2)");
  EXPECT_TRUE(ReplayConclusion(conclusion));
  EXPECT_EQ(dialogs.runs, 1) << "the replay uses the recorded rule";
  EXPECT_EQ(ItemText(conclusion), "C:=(*(a, b), 2)");
}

}  // namespace
}  // namespace calvora
