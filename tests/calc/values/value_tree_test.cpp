#include <gtest/gtest.h>

#include "calc/calc_services.h"
#include "calc/evaluator/calc_commands.h"
#include "calc/calc_messages.h"
#include "calc/values/calc_value_tree.h"
#include "calc/values/uncalculate.h"
#include "../calc_eval_fixture.h"
#include "core/nodes/constructors.h"
#include "core/errors.h"
#include "core/services.h"
#include "core/nodes/obj_lifetime.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using calc_test::CalcEvalTest;

std::string TextAndDispose(ObjHandle tree) {
  std::string text = test::TreeText(tree);
  DisposeObj(tree);
  return text;
}

TEST_F(CalcEvalTest, UnCalculateGivesExactFormsAsTrees) {
  struct Case {
    const char* number;
    const char* exact;
  } cases[] = {
      {"0.75", "/(3, 4)"},
      {"1.5707963267948966", "/(#1, 2)"},
      {"1.4142135623730951", "%(2)"},
      {"n\"2.0943951023931953\"", "/(*(2, #1), 3)"},
      {"0.3183098861837907", "/(1, #1)"},
      {"0.123456789123", "0.123456789123"},
      {"-(0.75)", "-(/(3, 4))"},
      {"+(@x, 0.5, 7)", "+(@x, /(1, 2), 7)"},
  };
  for (const Case& c : cases) {
    ObjHandle exact = kNoObj;
    ASSERT_EQ(RunGuarded([&] { exact = UnCalculateManip(Tree(c.number)); }), 0) << c.number;
    EXPECT_EQ(TextAndDispose(exact), c.exact) << c.number;
  }
}

ObjHandle CancelledNaming(int) { RaiseError(kMsgUserCancelled); }

TEST_F(CalcEvalTest, UnCalculateKeepsTheNumberWhenNoBuiltinIsNamed) {
  SetCalcBuiltinRefMaker(CancelledNaming);
  ObjHandle t = kNoObj;
  ASSERT_EQ(RunGuarded([&] { t = UnCalculateManip(Tree("1.5707963267948966")); }), 0);
  ClearErrorFlag();
  EXPECT_EQ(TextAndDispose(t), "1.5707963267948966");
}

TEST_F(CalcEvalTest, CalculateGivesTheValueAsATree) {
  struct Case {
    const char* tree;
    const char* value;
  } cases[] = {
      {"+(1, 2.5)", "3.5"},
      {"*(6, 7)", "42"},
      {"*(2, #4)", "*(2, #4)"},
      {"+(1, *(-(2), #4))", "+(1, *(-(2), #4))"},
      {"/(1, 0)", "?"},
      {"*(2, m(1, 2; 3, 4))", "m(2, 4; 6, 8)"},
  };
  for (const Case& c : cases) {
    ObjHandle v = kNoObj;
    ASSERT_EQ(RunGuarded([&] { v = CalculateManip(Tree(c.tree)); }), 0) << c.tree;
    EXPECT_EQ(TextAndDispose(v), c.value) << c.tree;
  }
  EXPECT_EQ(RunGuarded([&] { CalculateManip(Tree("+(@nothing, 1)")); }), kMsgUndefinedValue);
  ClearErrorFlag();
}

TEST(SolveNumerically, RaisesTheNotImplementedNotice) {
  EXPECT_EQ(RunGuarded([] { DoSolveNumerically(); }), kMsgNotImplemented);
  ClearErrorFlag();
}

}  // namespace
}  // namespace calvora
