#include <gtest/gtest.h>

#include "algebra/commands/manipulations/numeric_commands.h"
#include "algebra/commands/steps/recompute.h"
#include "algebra/manip_engine_fixture.h"
#include "algebra/record/step.h"
#include "calc/evaluator/calc_bindings.h"
#include "calc/calc_messages.h"
#include "core/knowledge/declare.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/knowledge/theory.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using engine_test::EngineTest;

struct NumericCase {
  void (*command)();
  const char* given;
  const char* result;
  std::int32_t kind;
};

TEST_F(EngineTest, NumericCommandsRecordTheirStepKinds) {
  // The built-ins that the rounding and complex commands put around the part.
  for (int code : {33, 34, 36, 37, 38, 42}) DeclareBuiltin(root_, code);
  const NumericCase cases[] = {
      {DoCalculate, "*(2, ;(#256, /(#1, 6)))", "C:1", kStepCalculate},
      {DoCalculate, "+(/(1, 3), 1)", "C:1.3333333333333333", kStepCalculate},
      {DoCalculate, "=(y, *(2, ;(#256, /(#1, 6))))", "C:=(y, 1)", kStepCalculate},
      {DoUnCalculate, "0.75", "C:/(3, 4)", kStepUnCalculate},
      {DoRoundNearest, "2.6", "C:3", 15},
      {DoRoundDown, "2.6", "C:2", 16},
      {DoRoundUp, "2.2", "C:3", 17},
      {DoRealPart, "+(3, *(4, #4))", "C:3", 18},
      {DoImagPart, "+(3, *(4, #4))", "C:4", 19},
  };
  for (const NumericCase& c : cases) {
    ObjHandle given = AddGiven(c.given);
    SelectOnly(GetChild(given, 0));
    c.command();
    ObjHandle conclusion = Items(root_).back();
    ASSERT_EQ(TypeOf(conclusion), kObjConclusion) << c.given;
    EXPECT_EQ(ItemText(conclusion), c.result) << c.given;
    ASSERT_EQ(GetSteps(conclusion).size(), 1u) << c.given;
    EXPECT_EQ(GetSteps(conclusion)[0].kind, c.kind) << c.given;
    EXPECT_TRUE(ReplayConclusion(conclusion)) << c.given;
    EXPECT_EQ(ItemText(conclusion), c.result) << "replayed: " << c.given;
  }
  EXPECT_EQ(VarBindingCount(), 0);
}

TEST_F(EngineTest, CalculateOfWhatHasNoValueRaisesAndAddsNothing) {
  ObjHandle given = AddGiven("=(y, +(z, 1))");
  SelectOnly(GetChild(given, 0));
  EXPECT_EQ(RunGuarded([] { DoCalculate(); }), kMsgUndefinedValue);
  EXPECT_EQ(Items(root_).size(), 1u);
}

}  // namespace
}  // namespace calvora
