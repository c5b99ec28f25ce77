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
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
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
  for (int casingOn : {1, 0})
    for (const Case& c : kCases) ExpectOneRowThatDifferentiatesBack(c.name, c.integrand, c.lo, c.hi, casingOn);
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

// Entries whose formula divides by b^2 - c^2 (or by a - b) meet b^2 = c^2 in these; such an
// answer divides by zero, so it is none: a later entry or another method (substitution for
// sinh(-a x) cosh(-a x)) answers, or the integral stays (722).
struct ZeroDivisionCase {
  Case c;
  bool answered;  // false: message 722
};

const ZeroDivisionCase kZeroDivisionCases[] = {
    {{"1/(1 - cos x)^2", "/(1, ^(+(1, -(;(`I, @x))), 2))", 0.3, 5.9}, true},
    {{"1/(1 - cos 2x)^2", "/(1, ^(+(1, -(;(`I, *(2, @x)))), 2))", 0.3, 2.8}, true},
    {{"1/(a + a cos x)^2", "/(1, ^(+(@a:1, *(@a:1, ;(`I, @x))), 2))", -2.8, 2.8}, false},
    {{"sinh(-a x) cosh(-a x)", "*(;(`T, -(*(@a:1, @x))), ;(`U, -(*(@a:1, @x))))", -1, 1}, true},
};

TEST_F(IntegralTableSameConstant, NoAnswerDividesByZero) {
  const ManipOp* simplify = FindManipOp(kStepSimplify);
  ASSERT_TRUE(simplify);
  SwitchScope casing(AutoCasingFlag(), 0);  // no arbitrary constant, so that F has values
  for (const ZeroDivisionCase& z : kZeroDivisionCases) {
    const Case& c = z.c;
    ObjHandle result = kNoObj;
    int message = RunGuarded([&] { result = simplify->part(IntegralOf(c.integrand)); });
    ClearErrorFlag();
    if (!z.answered) {
      EXPECT_EQ(message, kMsgIntegralUnresolved) << c.name << " -> " << TreeText(result);
      DisposeObj(result);
      continue;
    }
    ASSERT_EQ(message, 0) << c.name;
    EXPECT_FALSE(HoldsType(result, kObjIntegral)) << c.name << " -> " << TreeText(result);
    EXPECT_EQ(TreeText(result).find(", 0)"), std::string::npos) << c.name << " -> " << TreeText(result);
    ObjHandle f = Expr(c.integrand);
    EXPECT_EQ(DerivativeMismatch(result, f, c.lo, c.hi), "") << c.name << " -> " << TreeText(result);
    DisposeObj(f);
    DisposeObj(result);
  }
}

// Arbitrary constants (the subscripted names automatic casing gives) in the tree.
int ArbitraryConstants(ObjHandle tree) {
  if (!tree || !IsNode(tree)) return 0;
  if (TypeOf(tree) == kObjSubscript) return 1;
  int n = 0;
  for (int i = FirstChildIndex(tree); i < ChildCount(tree); ++i) n += ArbitraryConstants(GetChild(tree, i));
  return n;
}

// Reduction rules answer with integrals of their own, which are integrated in turn: with
// automatic casing on, the whole answer still carries one arbitrary constant, as a term of
// its own, not one more inside every integral the rules nested.
const Case kNestedCases[] = {
    {"x^3 e^x", "*(^(@x, 3), ^(`B, @x))", -1, 1},
    {"x^2 sin x", "*(^(@x, 2), ;(`H, @x))", -2, 2},
    {"sin(x)^5", "^(;(`H, @x), 5)", -2, 2},
    {"1/(x^2 + 1)^3", "/(1, ^(+(^(@x, 2), 1), 3))", -2, 2},
    {"1/(2 + cos x)^2", "/(1, ^(+(2, ;(`I, @x)), 2))", -2.8, 2.8},
    {"1/(2 + 3 cos x)^2", "/(1, ^(+(2, *(3, ;(`I, @x))), 2))", -0.6, 0.6},
    {"1/(2 + cosh x)^2", "/(1, ^(+(2, ;(`U, @x)), 2))", -2, 2},
};

TEST_F(IntegralTableSameConstant, OneArbitraryConstantPerAnswer) {
  const ManipOp* simplify = FindManipOp(kStepSimplify);
  ASSERT_TRUE(simplify);
  for (const Case& c : kNestedCases) {
    ObjHandle result = kNoObj;
    {
      SwitchScope casing(AutoCasingFlag(), 1);
      ASSERT_EQ(RunGuarded([&] { result = simplify->part(IntegralOf(c.integrand)); }), 0) << c.name;
    }
    EXPECT_EQ(ArbitraryConstants(result), 1) << c.name << " -> " << TreeText(result);
    ASSERT_EQ(TypeOf(result), kObjSum) << c.name << " -> " << TreeText(result);
    int topLevel = 0;
    for (int i = 0; i < ChildCount(result); ++i) topLevel += TypeOf(GetChild(result, i)) == kObjSubscript;
    EXPECT_EQ(topLevel, 1) << c.name << " -> " << TreeText(result);
    ObjHandle f = Expr(c.integrand);
    ObjHandle F = Integrated(IntegralOf(c.integrand));  // casing off: no constant
    EXPECT_EQ(ArbitraryConstants(F), 0) << c.name << " -> " << TreeText(F);
    EXPECT_EQ(DerivativeMismatch(F, f, c.lo, c.hi), "") << c.name;
    for (ObjHandle h : {result, f, F}) DisposeObj(h);
  }
}

}  // namespace
}  // namespace calvora::integrate_test
