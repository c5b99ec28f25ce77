#include <gtest/gtest.h>

#include "algebra/engine/polynomials/partial_fractions.h"
#include "algebra/engine/simplifier/big_expansion.h"
#include "algebra/eval_util.h"
#include "core/user_services_overlay.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_storage.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using test::BuildTree;
using test::TreeText;

struct Case {
  const char* input;
  const char* output;  // null: no decomposition; "": any text
};

TEST(PartialFractions, DecomposesAndKeepsTheValue) {
  const Case cases[] = {
      {"/(1, +(^(x, 2), -(1)))", "+(/(1, *(2, +(x, -(1)))), -(/(1, *(2, +(x, 1)))))"},
      {"/(+(*(3, x), 5), *(+(x, 1), +(x, 2)))", "+(/(2, +(x, 1)), /(1, +(x, 2)))"},
      {"/(x, ^(+(x, 1), 2))", "+(/(1, +(x, 1)), -(/(1, ^(+(x, 1), 2))))"},
      {"/(1, *(x, +(^(x, 2), 1)))", "+(/(1, x), -(/(x, +(^(x, 2), 1))))"},
      {"/(^(x, 3), +(^(x, 2), -(1)))", "+(x, /(1, *(2, +(x, -(1)))), /(1, *(2, +(x, 1))))"},
      {"/(1, +(x, 1))", "/(1, +(x, 1))"},
      {"+(x, 1)", nullptr},
      {"/(1, +(x, 0.5))", nullptr},
      {"/(1, +(;(#256, x), 1))", nullptr},
  };
  ObjHandle x = BuildTree("x");
  for (const Case& c : cases) {
    ObjHandle input = BuildTree(c.input);
    std::size_t cells = LiveCellCount();
    ObjHandle result = PartialFracs(input, x);
    if (!c.output) {
      EXPECT_FALSE(result) << c.input;
    } else {
      if (*c.output) {
        EXPECT_EQ(TreeText(result), c.output) << c.input;
      }
      EXPECT_EQ(test::SameValueAtRandomPoints(input, result, 12), "") << c.input;
    }
    DisposeObj(result);
    EXPECT_EQ(LiveCellCount(), cells) << c.input;
    DisposeObj(input);
  }
  DisposeObj(x);
}

class ScriptedBigExpansion : public test::UserServicesOverlay {
 public:
  int Answer(int dialogId, DialogArgs&) override {
    if (dialogId != kDialogBigExpansion) return -1;
    ++asked;
    return answer;
  }
  int answer = kBigExpansionYes;
  int asked = 0;
};

TEST(PartialFractions, ALargeDenominatorAsksFirst) {
  ObjHandle x = BuildTree("x");
  ObjHandle input = BuildTree("/(+(x, 2), +(^(x, 6), -(1)))");
  {
    ScriptedBigExpansion dialog;
    ObjHandle result = PartialFracs(input, x);
    EXPECT_EQ(dialog.asked, 1);
    ASSERT_TRUE(result);
    EXPECT_EQ(TypeOf(result), kObjSum);
    EXPECT_EQ(ChildCount(result), 4) << TreeText(result);  // x - 1, x + 1 and two quadratics
    EXPECT_EQ(test::SameValueAtRandomPoints(input, result, 12), "");
    DisposeObj(result);
    dialog.answer = kBigExpansionNo;
    EXPECT_FALSE(PartialFracs(input, x));
    EXPECT_EQ(dialog.asked, 2);
  }
  EXPECT_FALSE(PartialFracs(input, x)) << "no dialog counts as no";
  DisposeObj(input);
  DisposeObj(x);
}

}  // namespace
}  // namespace calvora
