#include <gtest/gtest.h>

#include <algorithm>

#include "algebra/commands/manipulations/algebra_commands.h"
#include "algebra/commands/manipulations/apply_to_selection.h"
#include "algebra/commands/steps/conclusions.h"
#include "algebra/commands/steps/recompute.h"
#include "core/services.h"
#include "algebra/engine/rewrites/manip.h"
#include "algebra/manip_engine_fixture.h"
#include "algebra/record/conclusion.h"
#include "algebra/record/step.h"
#include "algebra/record/step_context.h"
#include "calc/evaluator/calc_definitions.h"
#include "core/nodes/constructors.h"
#include "core/errors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using engine_test::EngineTest;


class RecomputeTest : public EngineTest {
 protected:
  // A given and the conclusion Simplify derives from it.
  ObjHandle Derive(ObjHandle given, void (*command)(), std::initializer_list<int> path) {
    SelectOnly(At(given, path));
    command();
    ObjHandle conclusion = Items(ParentOf(given))[static_cast<std::size_t>(IndexInParent(given) - FirstProp(ParentOf(given)) + 1)];
    EXPECT_EQ(TypeOf(conclusion), kObjConclusion);
    return conclusion;
  }
  bool Tick() { return RecomputeOne(*reinterpret_cast<Notebook*>(&dummy_)); }
  int dummy_ = 0;
};

TEST_F(RecomputeTest, AnEditedGivenQueuesItsConclusionAndOneTickDerivesItAgain) {
  ObjHandle given = AddGiven("=(+(x, x), y)");
  ObjHandle conclusion = Derive(given, DoSimplify, {0});
  EXPECT_EQ(ItemText(conclusion), "C:=(*(2, x), y)");

  Edit(given, "=(+(x, x, x), y)");
  PropChanged(GetChild(given, 0));
  EXPECT_EQ(env_.queue, std::deque<ObjHandle>{conclusion});
  EXPECT_TRUE(IsStale(conclusion));

  EXPECT_TRUE(Tick());
  EXPECT_EQ(ItemText(conclusion), "C:=(*(3, x), y)");
  EXPECT_FALSE(IsStale(conclusion));
  EXPECT_EQ(GetSteps(conclusion).size(), 1u) << "replay records no new step";
  EXPECT_TRUE(env_.queue.empty());
  EXPECT_EQ(env_.emptied, 1);
  EXPECT_FALSE(Tick()) << "nothing queued";
}

TEST_F(RecomputeTest, TheCascadeRunsOneConclusionPerTick) {
  ObjHandle given = AddGiven("=(+(x, 2), +(5, 5))");
  ObjHandle simplified = Derive(given, DoSimplify, {0, 1});
  EXPECT_EQ(ItemText(simplified), "C:=(+(x, 2), 10)");
  ObjHandle moved = Derive(simplified, DoMoveOver, {0, 0, 1});
  EXPECT_EQ(ItemText(moved), "C:=(x, 8)");

  Edit(given, "=(+(x, 2), +(5, 6))");
  PropChanged(given);
  EXPECT_EQ(env_.queue, std::deque<ObjHandle>{simplified});
  EXPECT_TRUE(Tick());
  EXPECT_EQ(env_.queue, std::deque<ObjHandle>{moved}) << "its own dependant comes next";
  EXPECT_TRUE(IsStale(moved));
  EXPECT_TRUE(Tick());
  EXPECT_EQ(ItemText(moved), "C:=(x, 9)");
}

TEST_F(RecomputeTest, WithoutImmediateRippleStaleConclusionsWaitForReComputeAll) {
  MutableCurrentState().curSettings = &doc_.settings;
  doc_.settings.rippleImmediately = 0;
  ObjHandle given = AddGiven("=(+(x, x), y)");
  ObjHandle conclusion = Derive(given, DoSimplify, {0});
  Edit(given, "=(+(x, x, x), y)");
  PropChanged(given);
  EXPECT_TRUE(IsStale(conclusion));
  EXPECT_TRUE(env_.queue.empty());
  ReComputeAll();
  EXPECT_EQ(env_.queue, std::deque<ObjHandle>{conclusion});
}

TEST_F(RecomputeTest, AStepThatNoLongerAppliesLeavesTheResultStaleWithItsMessage) {
  ObjHandle given = AddGiven("=(+(x, 2), 5)");
  ObjHandle moved = Derive(given, DoMoveOver, {0, 0, 1});
  Edit(given, "=(x, 5)");
  PropChanged(given);
  EXPECT_TRUE(Tick());
  EXPECT_EQ(ItemText(moved), "C:=(x, 3)") << "the old result stays";
  EXPECT_TRUE(IsStale(moved));
  EXPECT_NE(ConclusionError(moved), 0);

  Edit(given, "=(+(x, 4), 5)");
  PropChanged(given);
  EXPECT_TRUE(Tick());
  EXPECT_EQ(ItemText(moved), "C:=(x, 1)");
  EXPECT_EQ(ConclusionError(moved), 0);
}

TEST_F(RecomputeTest, CascadeStopsHoldTheChangeBack) {
  ObjHandle given = AddGiven("=(+(x, x), y)");
  ObjHandle conclusion = Derive(given, DoSimplify, {0});
  SelectOnly(conclusion);
  DoStopCascadeAbove();
  PropChanged(given);
  EXPECT_FALSE(IsStale(conclusion));
  DoSwitchCascade();  // one of the two stops is on: both go off
  PropChanged(given);
  EXPECT_TRUE(IsStale(conclusion));

  env_.queue.clear();
  SelectOnly(given);
  DoStopCascadeBelow();
  SetStatementFlags(conclusion, 0, kStatementStale);
  PropChanged(given);
  EXPECT_FALSE(IsStale(conclusion));
  EXPECT_TRUE(env_.queue.empty());
}

TEST_F(RecomputeTest, GraphsThatReadAStatementAreInvalidated) {
  ObjHandle given = AddGiven("=(a, 2)");
  ObjHandle graph = NewOperator(kObjGraph2D, kGraph2DSlots, 0);
  PutSlot(graph, kContingSlot, ContingList(given));
  AppendProp(graph, root_);
  PropChanged(given);
  EXPECT_EQ(env_.invalidated, std::vector<ObjHandle>{graph});
  EXPECT_TRUE(env_.synced.empty());

  // An edit in the graph's own header (its animation sentence) synchronises its range.
  SetChild(graph, FirstProp(graph) - 1, test::BuildTree("=(t, :(0, 1))"));
  PropChanged(At(graph, {FirstProp(graph) - 1, 1, 1}));
  EXPECT_EQ(env_.synced, std::vector<ObjHandle>{graph});
}

TEST_F(RecomputeTest, TheCurrentConclusionRecordsWhatTheCalculatorRead) {
  RecomputeCalcServices recorder;
  ScopedServices<CalcServices> scoped(recorder);
  ObjHandle definition = AddGiven("=(a, 2)");
  ObjHandle given = AddGiven("+(a, a)");
  ObjHandle conclusion = Derive(given, DoSimplify, {0});
  SetCurConc(conclusion);
  RecordCalcDependency(definition);
  RecordCalcDependency(definition);
  SetCurConc(kNoObj);
  RecordCalcDependency(given);
  EXPECT_EQ(GetContings(conclusion), (std::vector<ObjHandle>{given, definition}));
}

TEST_F(RecomputeTest, ADeletedItemLeavesTheQueueAndTheListsThatNameIt) {
  ObjHandle given = AddGiven("=(+(x, x), y)");
  ObjHandle conclusion = Derive(given, DoSimplify, {0});
  ObjHandle second = Derive(conclusion, DoCommute, {0});
  QueueReCompute(conclusion);
  QueueReCompute(conclusion);
  EXPECT_EQ(env_.queue.size(), 1u) << "queued once";
  PropDeleted(conclusion);
  EXPECT_TRUE(env_.queue.empty());
  EXPECT_TRUE(GetContings(second).empty());
  EXPECT_FALSE(ReplayConclusion(second)) << "nothing to derive it from";
}


TEST_F(RecomputeTest, EachCaseTheoryKeepsItsOwnRootWhenReplayed) {
  ObjHandle given = AddGiven("=(+(^(x, 2), -(*(5, x)), 6), 0)");
  SelectOnly(At(given, {0, 0, 0, 0}));
  DoIsolate();
  std::vector<ObjHandle> items = Items(root_);
  ASSERT_EQ(items.size(), 3u);
  std::string first = ItemText(items[1]);
  Edit(given, "=(+(^(x, 2), -(*(7, x)), 12), 0)");
  PropChanged(given);
  EXPECT_EQ(env_.queue.size(), 2u);
  EXPECT_TRUE(Tick());
  EXPECT_TRUE(Tick());
  std::vector<std::string> roots{ItemText(items[1]), ItemText(items[2])};
  std::sort(roots.begin(), roots.end());
  EXPECT_EQ(roots, (std::vector<std::string>{"T[C:=(x, 3)]", "T[C:=(x, 4)]"}));
  EXPECT_EQ(first == "T[C:=(x, 2)]", ItemText(items[1]) == "T[C:=(x, 3)]") << "the smaller root stays first";
}

TEST_F(RecomputeTest, ASubstitutionFollowsItsEquation) {
  ObjHandle eq = AddGiven("=(a, 2)");
  ObjHandle target = AddGiven("=(y, +(a, a, 1))");
  doc_.selection = {{eq, -1}, {GetChild(target, 0), -1}};
  DoSubstitute();
  ObjHandle conclusion = Items(root_)[2];
  EXPECT_EQ(ItemText(conclusion), "C:=(y, 5)");
  Edit(eq, "=(a, 3)");
  PropChanged(eq);
  EXPECT_TRUE(Tick());
  EXPECT_EQ(ItemText(conclusion), "C:=(y, 7)");
}

ObjHandle TimesTwo(ObjHandle part) { return MakeProduct(MakeTwo(), part); }

TEST_F(RecomputeTest, AnotherAreasCallbackIsReplayedAndAnUnknownStepFails) {
  ObjHandle given = AddGiven("+(x, 1)");
  SelectOnly(GetChild(given, 0));
  ApplyToSelection(TimesTwo, kStepFactor);
  ObjHandle conclusion = Items(root_)[1];
  EXPECT_EQ(ItemText(conclusion), "C:*(2, +(x, 1))");
  Edit(given, "+(y, 1)");
  EXPECT_TRUE(ReplayConclusion(conclusion));
  EXPECT_EQ(ItemText(conclusion), "C:*(2, +(y, 1))");

  std::vector<Step> steps = GetSteps(conclusion);
  steps[0].kind = 50;  // no operation has this kind
  SetSteps(conclusion, steps);
  EXPECT_FALSE(ReplayConclusion(conclusion));
  EXPECT_EQ(ConclusionError(conclusion), kMsgResultNotStored);
  EXPECT_EQ(ItemText(conclusion), "C:*(2, +(y, 1))");
}

TEST_F(RecomputeTest, AReplayWithTheSameResultGoesNoFurther) {
  ObjHandle given = AddGiven("=(+(x, x), y)");
  ObjHandle simplified = Derive(given, DoSimplify, {0});
  ObjHandle commuted = Derive(simplified, DoCommute, {0});
  Edit(given, "=(*(2, x), y)");
  PropChanged(given);
  EXPECT_TRUE(Tick());
  EXPECT_TRUE(env_.queue.empty());
  EXPECT_FALSE(IsStale(commuted));
}

int gAsked = 0;

// Asks one question (answered 2 when asked) and wraps the part when the answer is 2.
ObjHandle AskingManip(ObjHandle part) {
  int answer = RecordedAnswer();
  if (answer < 0) {
    ++gAsked;
    answer = 2;
    RecordAnswer(answer);
  }
  return answer == 2 ? MakeNegate(part) : part;
}

TEST_F(RecomputeTest, AQuestionIsAskedOnceAndAnsweredFromTheStepWhenReplayed) {
  ObjHandle given = AddGiven("+(x, 1)");
  SelectOnly(GetChild(given, 0));
  gAsked = 0;
  ApplyToSelection(AskingManip, 51);
  ObjHandle conclusion = Items(root_)[1];
  EXPECT_EQ(gAsked, 1);
  ASSERT_EQ(GetSteps(conclusion).size(), 1u);
  EXPECT_EQ(StepAnswer(GetSteps(conclusion)[0], 0), 2);
  Edit(given, "+(y, 1)");
  EXPECT_TRUE(ReplayConclusion(conclusion));
  EXPECT_EQ(gAsked, 1) << "the replay asked nothing";
  EXPECT_EQ(ItemText(conclusion), "C:-(+(y, 1))");
  EXPECT_EQ(CurrentManipStep(), nullptr);
}

}  // namespace
}  // namespace calvora
