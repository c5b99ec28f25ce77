#include <gtest/gtest.h>

#include "algebra/commands/steps/conclusions.h"
#include "algebra/manip_engine_fixture.h"
#include "algebra/record/conclusion.h"
#include "algebra/record/step.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/placement.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using engine_test::EngineTest;

Step SimplifyStep() {
  Step step;
  step.kind = kStepSimplify;
  return step;
}

TEST_F(EngineTest, TxconcTurnsAGivenIntoAConclusionOfItsSource) {
  ObjHandle source = AddGiven("=(a, 1)");
  ObjHandle given = AddGiven("+(a, 1)");
  ASSERT_TRUE(txconc(given, GetChild(source, 0)));
  EXPECT_EQ(TypeOf(given), kObjConclusion);
  EXPECT_EQ(ItemText(given), "C:+(a, 1)");
  EXPECT_EQ(GetContings(given), std::vector<ObjHandle>{source});
  ASSERT_EQ(GetSteps(given).size(), 1u);
  EXPECT_EQ(GetSteps(given)[0].kind, kStepFromGiven);

  // Again on the conclusion: its steps and sources start over.
  AppendStep(given, Step{});
  env_.queue.push_back(given);
  ASSERT_TRUE(txconc(given, kNoObj));
  EXPECT_TRUE(GetContings(given).empty());
  EXPECT_EQ(GetSteps(given).size(), 1u);
  EXPECT_TRUE(env_.queue.empty());
  EXPECT_FALSE(txconc(root_, kNoObj)) << "only statements";
}

TEST_F(EngineTest, ConcToPropFreesTheListsAndLeavesTheQueue) {
  ObjHandle source = AddGiven("=(a, 1)");
  std::size_t cells = LiveCellCount();
  ObjHandle conclusion = NewConclusion(test::BuildTree("+(a, 1)"));
  AppendProp(conclusion, root_);
  AddConting(conclusion, source);
  AppendStep(conclusion, SimplifyStep());
  SetStatementFlags(conclusion, kStatementStale, 0);
  SetConclusionError(conclusion, kMsgResultNotStored);
  env_.queue.push_back(conclusion);
  ASSERT_TRUE(ConcToProp(conclusion));
  EXPECT_EQ(ItemText(conclusion), "A:+(a, 1)");
  EXPECT_EQ(ChildCount(conclusion), 1);
  EXPECT_FALSE(IsStale(conclusion));
  EXPECT_TRUE(env_.queue.empty());
  EXPECT_FALSE(ConcToProp(conclusion)) << "a given is no conclusion";
  EXPECT_EQ(LiveCellCount(), cells + 4) << "the given and its three nodes, nothing else";
}

TEST_F(EngineTest, ContingencyListsHoldEachStatementOnce) {
  ObjHandle a = AddGiven("=(a, 1)");
  ObjHandle b = AddGiven("=(b, 2)");
  ObjHandle conclusion = NewConclusion(test::BuildTree("x"));
  AppendProp(conclusion, root_);
  EXPECT_TRUE(AddConting(conclusion, At(a, {0, 1})));
  EXPECT_TRUE(AddConting(conclusion, a));
  EXPECT_TRUE(AddConting(conclusion, b));
  EXPECT_TRUE(AddConting(conclusion, conclusion)) << "itself: nothing to add";
  EXPECT_EQ(GetContings(conclusion), (std::vector<ObjHandle>{a, b}));
  EXPECT_FALSE(AddConting(a, b)) << "a given keeps no list";
  RemoveConting(conclusion, a);
  EXPECT_EQ(GetContings(conclusion), std::vector<ObjHandle>{b});
  ZeroContings(conclusion);
  EXPECT_TRUE(GetContings(conclusion).empty());

  AppendStep(conclusion, SimplifyStep());
  env_.queue.push_back(conclusion);
  ZeroSteps(conclusion);
  EXPECT_TRUE(GetSteps(conclusion).empty());
  EXPECT_TRUE(env_.queue.empty());
}

}  // namespace
}  // namespace calvora
