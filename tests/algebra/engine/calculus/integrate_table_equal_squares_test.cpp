// What the integral table gives for 1/(b + c cos x), 1/(b + c sin x), 1/(b + c sin x)^2 and
// their hyperbolic relatives when b^2 = c^2: the rows for b^2 > c^2 and b^2 < c^2 both go and
// the row for b^2 = c^2 answers, so the integral is found (no message 722) and its result
// differentiates back to the integrand.
#include <gtest/gtest.h>

#include <string>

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
#include "core/nodes/obj_tree.h"
#include "support/tree_builder.h"

namespace calvora::integrate_test {
namespace {

using test::TreeText;
using IntegralTableEqualSquares = LoadedIntegralTable;

// Each integrand with an interval between its poles (and those of tan(x/2), for answers
// written with it).
struct Case {
  const char* name;
  const char* integrand;
  double lo, hi;
};

const Case kCases[] = {
    {"1/(1 + cos x)", "/(1, +(1, ;(`I, @x)))", -2.8, 2.8},
    {"1/(1 - cos x)", "/(1, +(1, -(;(`I, @x))))", 0.3, 5.9},
    {"1/(1 + sin x)", "/(1, +(1, ;(`H, @x)))", -1.3, 4.4},
    {"1/(1 - sin x)", "/(1, +(1, -(;(`H, @x))))", -4.4, 1.3},
    {"1/(-2 + 2 cos x)", "/(1, +(-(2), *(2, ;(`I, @x))))", 0.2, 6},
    {"1/(3 + (-3) cos 2x)", "/(1, +(3, *(-(3), ;(`I, *(2, @x)))))", 0.2, 2.9},
    {"1/(2 sin x - 2)", "/(1, +(*(2, ;(`H, @x)), -(2)))", -4.4, 1.3},
    {"1/(2 + (-2) sin 3x)^2", "/(1, ^(+(2, *(-(2), ;(`H, *(3, @x)))), 2))", -1.5, 0.4},
    {"1/(2 + 2 sin 3x)^2", "/(1, ^(+(2, *(2, ;(`H, *(3, @x)))), 2))", -0.4, 1.5},
    {"1/(1 + cosh x)", "/(1, +(1, ;(`U, @x)))", -3, 3},
    {"1/(cosh x - 1)", "/(1, +(;(`U, @x), -(1)))", 0.2, 3},
    {"1/(2 cosh x - 2 sinh x)", "/(1, +(*(2, ;(`U, @x)), -(*(2, ;(`T, @x)))))", -2, 2},
    // b^2 > c^2 and b^2 < c^2 still take the rows written for them.
    {"1/(2 + cos x)", "/(1, +(2, ;(`I, @x)))", -2.8, 2.8},
    {"1/(1 + 2 sin x)", "/(1, +(1, *(2, ;(`H, @x))))", 0.1, 3},
};

// The entry's answer is settled to one row, and the integrated result (with automatic casing
// on, as a notebook has it by default, and off) holds no conditional and has the integrand as
// its derivative.
TEST_F(IntegralTableEqualSquares, TheIntegralIsFoundAndDifferentiatesBack) {
  for (int casingOn : {1, 0})
    for (const Case& c : kCases) ExpectOneRowThatDifferentiatesBack(c.name, c.integrand, c.lo, c.hi, casingOn);
}

// Simplify on the selected integral works it out instead of reporting it unresolved (722).
TEST_F(IntegralTableEqualSquares, SimplifyGivesNoUnresolvedMessage) {
  const ManipOp* simplify = FindManipOp(kStepSimplify);
  ASSERT_TRUE(simplify);
  SwitchScope casing(AutoCasingFlag(), 0);
  for (const Case& c : kCases) {
    ObjHandle result = kNoObj;
    int message = RunGuarded([&] { result = simplify->part(IntegralOf(c.integrand)); });
    EXPECT_NE(message, kMsgIntegralUnresolved) << c.name;
    EXPECT_EQ(message, 0) << c.name;
    EXPECT_FALSE(HoldsType(result, kObjIntegral)) << c.name << " -> " << TreeText(result);
    DisposeObj(result);
  }
}

}  // namespace
}  // namespace calvora::integrate_test
