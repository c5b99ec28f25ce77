#include "graphs/animation/graph_animation_sync.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "calc/values/calc_value_tree.h"
#include "calc/evaluator/calculator.h"
#include "core/knowledge/builtin_table.h"
#include "core/nodes/constructors.h"
#include "core/knowledge/declare.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/knowledge/theory.h"
#include "graphs/animation/graph_animation.h"
#include "graphs/graph_animation_fixture.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/graph_settings.h"
#include "notebook/notebook.h"
#include "support/tree_builder.h"

namespace calvora::graphs_test {
namespace {

using Sync = AnimationTest;

constexpr double kPi = std::numbers::pi;

int Slot(int which) { return kGraph2DAnimationSlot + which; }

// Puts the expression into the slot as an edit would and synchronises.
void Edit(ObjHandle g, int which, ObjHandle value) {
  SetChild(g, Slot(which), value);
  SyncAnimationRange(g, GetChild(g, Slot(which)));
}

double ValueOf(ObjHandle g, ObjHandle e) {
  ObjHandle saved = CurrentTheory();
  SetTheory(g);
  double v = CalcReal(e);
  SetTheory(saved);
  return v;
}

ObjHandle TwoPi() { return MakeProduct(MakeInteger(2), MakeBuiltinRef(kBuiltinPi)); }

TEST_F(Sync, PeriodicCountSetsTheStepAndStepSetsTheCount) {
  ObjHandle g = AnimatedGraph(0, 1, MakeReal(0.1), 10);
  SetChild(GetChild(GraphAnimation(g, kAnimSentence), 1), 1, TwoPi());
  Edit(g, kAnimFrames, MakeInteger(20));
  EXPECT_NEAR(ValueOf(g, GraphAnimation(g, kAnimStep)), kPi / 10, 1e-12);
  Edit(g, kAnimStep, MakeQuotient(MakeBuiltinRef(kBuiltinPi), MakeInteger(2)));
  EXPECT_NEAR(ValueOf(g, GraphAnimation(g, kAnimFrames)), 4, 1e-12);
}

TEST_F(Sync, OneWayStepMovesTheEndAndTheSentenceSetsTheStep) {
  ObjHandle g = AnimatedGraph(0, 1, MakeReal(0.5), 11);
  SetGraphButtonByCommand(g, kGraphRepeatSlot, kCommandRepeatOneWay);
  SyncAnimationRange(g, kNoObj);
  EXPECT_NEAR(ValueOf(g, GraphAnimation(g, kAnimStep)), 0.1, 1e-12);
  Edit(g, kAnimStep, MakeReal(0.2));
  ObjHandle end = GetChild(GetChild(GraphAnimation(g, kAnimSentence), 1), 1);
  EXPECT_NEAR(ValueOf(g, end), 2, 1e-12);
}

TEST_F(Sync, AZeroStepLeavesThePeriodicCountUndefined) {
  ObjHandle g = AnimatedGraph(0, 1, MakeReal(0.1), 10);
  Edit(g, kAnimStep, MakeInteger(0));
  EXPECT_TRUE(IsUndefined(GraphAnimation(g, kAnimFrames)));
}

TEST_F(Sync, ARepeatChangeKeepsTheThreeConsistent) {
  ObjHandle g = AnimatedGraph(0, 1, MakeReal(0.1), 10);
  ASSERT_TRUE(SetAnimationRepeat(g, kCommandRepeatOneWay));
  EXPECT_NEAR(ValueOf(g, GraphAnimation(g, kAnimStep)), 1.0 / 9, 1e-12);
  EXPECT_FALSE(SetAnimationRepeat(g, kMenuRepeat << 8 | 3));
}

TEST_F(Sync, AnEditOutsideTheThreeChangesNothing) {
  ObjHandle g = AnimatedGraph(0, 1, MakeReal(0.1), 10);
  ObjHandle before = GraphAnimation(g, kAnimStep);
  SyncAnimationRange(g, GraphRange(g, 0));
  EXPECT_EQ(GraphAnimation(g, kAnimStep), before);
}

TEST_F(Sync, EditingTheAnimationDropsItsFrames) {
  ObjHandle g = AnimatedGraph(0, 1, MakeReal(0.25), 4);
  AnimateGraph(g);
  PauseAnimation();
  ASSERT_FALSE(Animation().frames.empty());
  Edit(g, kAnimFrames, MakeInteger(2));
  EXPECT_TRUE(Animation().frames.empty());
  AnimateGraph(g);
  EXPECT_EQ(Animation().count, 2);
  EXPECT_EQ(Rendered().size(), 2u);  // frame 0 built again at the new step
  EXPECT_DOUBLE_EQ(Rendered().back(), 0);
}

// The hidden given's variable (after one frame was shown, so that it exists).
std::string GivenVariable(ObjHandle g) {
  ObjHandle given = FindAnimationGiven(g);
  return given ? test::TreeText(GetChild(GetChild(given, 0), 0)) : "";
}

TEST_F(Sync, ASentenceReplacedByItsVariableBecomesAnOpenRange) {
  ObjHandle g = AnimatedGraph(0, 1, MakeReal(0.25), 4);
  AnimateGraph(g);
  PauseAnimation();
  ObjHandle s = MakeVarRef(DeclareVar("s", 2, notebook_->root));
  Edit(g, kAnimSentence, s);
  EXPECT_EQ(test::TreeText(GraphAnimation(g, kAnimSentence)), "=(@s, :(?, ?))");
  EXPECT_EQ(GivenVariable(g), "@s");
}

TEST_F(Sync, ASentenceReplacedByANumberKeepsTheGivensVariable) {
  ObjHandle g = AnimatedGraph(0, 1, MakeReal(0.25), 4);
  AnimateGraph(g);
  PauseAnimation();
  Edit(g, kAnimSentence, MakeInteger(5));
  EXPECT_EQ(test::TreeText(GraphAnimation(g, kAnimSentence)), "=(@t, :(5, ?))");
}

TEST_F(Sync, ANewLeftSideMovesTheGiven) {
  ObjHandle g = AnimatedGraph(0, 1, MakeReal(0.25), 4);
  AnimateGraph(g);
  PauseAnimation();
  ObjHandle sentence = GraphAnimation(g, kAnimSentence);
  SetChild(sentence, 0, MakeVarRef(DeclareVar("s", 2, notebook_->root)));
  SyncAnimationRange(g, GetChild(sentence, 0));
  EXPECT_EQ(GivenVariable(g), "@s");
}

TEST_F(Sync, AnEquationWithoutRangeGetsAnOpenEnd) {
  ObjHandle g = AnimatedGraph(0, 1, MakeReal(0.25), 4);
  Edit(g, kAnimSentence, MakeEquation(DupObj(VarT()), MakeInteger(3)));
  EXPECT_EQ(test::TreeText(GraphAnimation(g, kAnimSentence)), "=(@t, :(3, ?))");
}

}  // namespace
}  // namespace calvora::graphs_test
