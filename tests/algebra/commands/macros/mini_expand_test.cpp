#include "algebra/commands/macros/mini_expand.h"

#include <gtest/gtest.h>

#include "algebra/commands/macros/macro_install.h"
#include "algebra/commands/steps/recompute.h"
#include "algebra/eval_util.h"
#include "algebra/manip_engine_fixture.h"
#include "algebra/record/step.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using engine_test::EngineTest;
using test::BuildTree;
using test::TreeText;

TEST(MiniExpand, OneLevelOnly) {
  const struct {
    const char* input;
    const char* output;
  } cases[] = {
      // Only the first sum among the factors is distributed; the inner sums stay.
      {"*(a, +(b, c))", "+(*(a, b), *(a, c))"},
      {"*(+(a, b), +(c, d))", "+(*(a, +(c, d)), *(b, +(c, d)))"},
      {"*(2, +(x, 1))", "+(*(2, x), 2)"},
      // One factor of the power is peeled off.
      {"^(+(a, b), 2)", "+(*(a, +(a, b)), *(b, +(a, b)))"},
      {"^(+(x, 1), 3)", "+(*(x, ^(+(x, 1), 2)), ^(+(x, 1), 2))"},
      {"-(+(a, b))", "+(-(a), -(b))"},
      {"/(+(a, b), c)", "+(/(a, c), /(b, c))"},
      // A sum mini-expands its terms; a relation its sides.
      {"+(x, *(2, +(x, 1)))", "+(x, *(2, x), 2)"},
      {"=(y, *(a, +(b, c)))", "=(y, +(*(a, b), *(a, c)))"},
      // Nothing to distribute: unchanged.
      {"^(+(a, b), x)", "^(+(a, b), x)"},
      {"^(+(a, b), /(1, 2))", "^(+(a, b), /(1, 2))"},
      {"*(a, b)", "*(a, b)"},
      {";(f, +(a, b))", ";(f, +(a, b))"},
      {"x", "x"},
  };
  for (const auto& c : cases) {
    ObjHandle in = BuildTree(c.input);
    ObjHandle out = MiniExpandManip(DupObj(in));
    EXPECT_EQ(TreeText(out), c.output) << c.input;
    EXPECT_EQ(test::TreeLinkFault(out), "") << c.input;
    if (!IsRelation(in)) {
      EXPECT_EQ(test::SameValueAtRandomPoints(in, out), "") << c.input;
    }
    DisposeObj(in);
    DisposeObj(out);
  }
}

TEST_F(EngineTest, MiniExpandCommandRecordsItsStep) {
  RegisterMacroManipulations();
  ObjHandle given = AddGiven("=(y, *(a, +(b, c)))");
  SelectOnly(GetChild(GetChild(given, 0), 1));
  DoMiniExpand();
  ObjHandle conclusion = Items(root_).back();
  ASSERT_EQ(TypeOf(conclusion), kObjConclusion);
  EXPECT_EQ(ItemText(conclusion), "C:=(y, +(*(a, b), *(a, c)))");
  ASSERT_EQ(GetSteps(conclusion).size(), 1u);
  EXPECT_EQ(GetSteps(conclusion)[0].kind, kStepMiniExpand);
  Edit(given, "=(y, *(a, +(b, d)))");
  EXPECT_TRUE(ReplayConclusion(conclusion));
  EXPECT_EQ(ItemText(conclusion), "C:=(y, +(*(a, b), *(a, d)))");
  // Nothing to distribute: no conclusion.
  ObjHandle plain = AddGiven("=(z, *(a, b))");
  SelectOnly(GetChild(GetChild(plain, 0), 1));
  DoMiniExpand();
  EXPECT_EQ(Items(root_).back(), plain);
}

}  // namespace
}  // namespace calvora
