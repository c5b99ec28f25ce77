#include <gtest/gtest.h>

#include "algebra/commands/manipulations/apply_mode.h"
#include "algebra/commands/steps/conclusions.h"
#include "algebra/commands/steps/recompute.h"
#include "algebra/manip_engine_fixture.h"
#include "algebra/record/step.h"
#include "core/errors.h"
#include "core/nodes/obj.h"

namespace calvora {
namespace {

using engine_test::EngineTest;
using Texts = std::vector<std::string>;

void Type(const char* keys) {
  for (const char* k = keys; *k; ++k) RecordApplyingKey(kTypedCharBase + *k);
}

TEST_F(EngineTest, ApplyActsOnBothSidesAndIsReplayed) {
  ObjHandle given = AddGiven("=(/(x, 2), 3)");
  SelectOnly(GetChild(given, 0));
  StartApplying();
  EXPECT_TRUE(ApplyPending());
  EXPECT_TRUE(env_.applyChecked);
  Type("*2");
  RecordApplyingKey(0x4001);  // any other code ends it
  EXPECT_FALSE(ApplyPending());
  EXPECT_FALSE(env_.applyChecked);
  ASSERT_EQ(ItemTexts(root_), (Texts{"A:=(/(x, 2), 3)", "C:=(x, 6)"}));
  ObjHandle conclusion = Items(root_)[1];
  ASSERT_EQ(GetSteps(conclusion).size(), 1u);
  EXPECT_EQ(GetSteps(conclusion)[0].kind, kStepApply);

  Edit(given, "=(/(x, 2), 5)");
  EXPECT_TRUE(ReplayConclusion(conclusion));
  EXPECT_EQ(ItemText(conclusion), "C:=(x, 10)");
}

TEST_F(EngineTest, ApplyWithNoKeysLeavesNoCopy) {
  ObjHandle given = AddGiven("=(x, 3)");
  SelectOnly(given);
  StartApplying();
  EXPECT_EQ(Items(root_).size(), 2u);
  EndApplying();
  EXPECT_EQ(ItemTexts(root_), (Texts{"A:=(x, 3)"}));
}

TEST_F(EngineTest, AnInequalityResultIsMarkedStaleAndQueued) {
  ObjHandle given = AddGiven("<(-(x), 3)");
  SelectOnly(GetChild(given, 0));
  StartApplying();
  Type("+1");
  EndApplying();
  ObjHandle conclusion = Items(root_)[1];
  EXPECT_EQ(ItemText(conclusion), "C:<(+(-(x), 1), 4)");
  EXPECT_TRUE(IsStale(conclusion));
  EXPECT_EQ(env_.queue, std::deque<ObjHandle>{conclusion});
}

TEST_F(EngineTest, ApplyNeedsOneRelationOrArithmeticNode) {
  ObjHandle given = AddGiven("=(x, 3)");
  SelectOnly(At(given, {0, 0}));
  EXPECT_EQ(RunGuarded([] { StartApplying(); }), kMsgApplyNeedsRelation);
  doc_.selection = {{At(given, {0, 0}), -1}, {At(given, {0, 1}), -1}};
  EXPECT_EQ(RunGuarded([] { StartApplying(); }), kMsgApplyNeedsRelation);
  EXPECT_FALSE(ApplyPending());
  EXPECT_EQ(Items(root_).size(), 1u);

  // An operand that is no number and no name: the copy goes and the message is raised.
  SelectOnly(GetChild(given, 0));
  StartApplying();
  Type("+2a");
  EXPECT_EQ(RunGuarded([] { EndApplying(); }), kMsgApplyNeedsRelation);
  EXPECT_EQ(ItemTexts(root_), (Texts{"A:=(x, 3)"}));
}

}  // namespace
}  // namespace calvora
