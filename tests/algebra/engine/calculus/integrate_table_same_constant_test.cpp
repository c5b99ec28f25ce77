// What the integral table gives when one constant stands in two of an entry's places
// (1/(a + a cos x) is 1/(b + c cos x) with b = c): the entry's conditions then compare the
// constant with itself (a^2 > a^2, a ≠ a), which is decided, so that the answer is the one
// row that holds instead of a conditional whose other rows divide by zero.
#include <gtest/gtest.h>

#include "algebra/commands/manipulations/manip_ops.h"
#include "algebra/engine/calculus/integrate_table.h"
#include "algebra/engine/simplifier/simp.h"
#include "algebra/integrate_fixture.h"
#include "algebra/record/step.h"
#include "algebra/record/switches.h"
#include "core/errors.h"
#include "core/obj.h"
#include "core/obj_lifetime.h"
#include "support/tree_builder.h"

namespace calvora::integrate_test {
namespace {

using test::TreeText;
using IntegralTableSameConstant = LoadedIntegralTable;

struct Case {
  const char* name;
  const char* integrand;  // @a:1 is the constant a
  double lo, hi;
};

const Case kCases[] = {
    {"1/(a + a cos x)", "/(1, +(@a:1, *(@a:1, ;(`I, @x))))", -2.8, 2.8},
    {"1/(a cos x + a)", "/(1, +(*(@a:1, ;(`I, @x)), @a:1))", -2.8, 2.8},
    {"1/(e + e cos x)", "/(1, +(`B, *(`B, ;(`I, @x))))", -2.8, 2.8},
    {"1/(a + a cosh x)", "/(1, +(@a:1, *(@a:1, ;(`U, @x))))", -3, 3},
    {"1/(a cosh x + a sinh x)", "/(1, +(*(@a:1, ;(`U, @x)), *(@a:1, ;(`T, @x))))", -2, 2},
    {"1/(a cosh x - a sinh x)", "/(1, +(*(@a:1, ;(`U, @x)), -(*(@a:1, ;(`T, @x)))))", -2, 2},
    {"sin(a x) cos(a x)", "*(;(`H, *(@a:1, @x)), ;(`I, *(@a:1, @x)))", -2, 2},
    {"e^(a x) sinh(a x)", "*(^(`B, *(@a:1, @x)), ;(`T, *(@a:1, @x)))", -1, 1},
};

TEST_F(IntegralTableSameConstant, TheRowThatHoldsAnswersAndDifferentiatesBack) {
  for (int casingOn : {1, 0}) {
    SwitchScope casing(AutoCasingFlag(), casingOn);
    for (const Case& c : kCases) {
      ObjHandle integral = IntegralOf(c.integrand);
      int number = 0;
      ObjHandle entry = MatchIntegralTable(integral, &number);
      EXPECT_TRUE(entry) << c.name << ": no table entry answers";
      EXPECT_FALSE(HoldsType(entry, kObjConditional)) << c.name << " by rule " << number << " -> " << TreeText(entry);
      ObjHandle f = Expr(c.integrand);
      ObjHandle F = Integrated(DupObj(integral));
      EXPECT_FALSE(HoldsType(F, kObjIntegral)) << c.name << " -> " << TreeText(F);
      EXPECT_FALSE(HoldsType(F, kObjConditional)) << c.name << " casing " << casingOn << " -> " << TreeText(F);
      EXPECT_EQ(DerivativeMismatch(F, f, c.lo, c.hi), "") << c.name << " by rule " << number << " -> " << TreeText(F);
      for (ObjHandle h : {integral, entry, f, F}) DisposeObj(h);
    }
  }
}

// Simplify on the selected integral gives that answer, with no message.
TEST_F(IntegralTableSameConstant, SimplifyOnTheSelectionAnswers) {
  const ManipOp* simplify = FindManipOp(kStepSimplify);
  ASSERT_TRUE(simplify);
  for (const Case& c : kCases) {
    ObjHandle result = kNoObj;
    int message = RunGuarded([&] { result = simplify->part(IntegralOf(c.integrand)); });
    EXPECT_EQ(message, 0) << c.name;
    EXPECT_FALSE(HoldsType(result, kObjIntegral)) << c.name << " -> " << TreeText(result);
    EXPECT_FALSE(HoldsType(result, kObjConditional)) << c.name << " -> " << TreeText(result);
    DisposeObj(result);
  }
}

}  // namespace
}  // namespace calvora::integrate_test
