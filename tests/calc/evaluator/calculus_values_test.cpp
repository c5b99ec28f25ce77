// Derivatives, limits and series at ordinary points keep near full precision: steps that
// reach across a nearby singularity, cancellation next to the point and slowly converging
// sums do not make them undefined.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "calc/evaluator/calc_bindings.h"
#include "calc/evaluator/calculator.h"
#include "core/errors.h"
#include "../calc_eval_fixture.h"

namespace calvora {
namespace {

using calc_test::CalcEvalTest;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct AtPoint {
  const char* tree;
  double x;  // the value of x while it is evaluated
  double expected;
  double relative;
};

TEST_F(CalcEvalTest, DerivativesLimitsAndSeriesAtOrdinaryPoints) {
  const double pi = std::numbers::pi;
  const AtPoint cases[] = {
      {"p[u](@x, %(@x))", 0.1, 0.5 / std::sqrt(0.1), 1e-11},
      {"p[u](@x, ;(#307, @x))", 0.11, 1 / 0.11, 1e-11},
      {"p[u](@x, /(1, @x))", 0.12, -1 / (0.12 * 0.12), 1e-11},
      {"p[u](@x, ;(#256, @x))", 1e-3, std::cos(1e-3), 1e-12},
      {"p[u](@x, |(@x))", 0, kNaN, 0},  // a kink stays undefined
      {"l(@x, 0, /(+(;(#257, @x), -(1)), ^(@x, 2)))", 0, -0.5, 1e-12},
      {"l(@x, 0, /(+(;(#291, @x), -(1), -(@x)), ^(@x, 2)))", 0, 0.5, 1e-12},
      {"p[u](@x, %(@x))", 1e-6, 500, 1e-12},
      {"p[u](@x, /(1, @x))", 1e-4, -1e8, 1e-12},
      {"p[u](@x, ;(#257, @x))", 1e-10, -1e-10, 1e-4},  // keeps its digits beside cos x = 1
      {"p[u](@x, ;(#307, @x))", 1e-300, 1e300, 1e-12},
      {"l(@x, 0, ;(#256, /(1, @x)))", 0, kNaN, 0},
      // A limit is a number only once it is shown: x sin(1/x) at 0 is 0, not the last sample.
      {"l(@x, 0, *(@x, ;(#256, /(1, @x))))", 0, 0, 0},
      {"l[+](@x, 0, *(@x, ;(#307, @x)))", 0, 0, 0},
      {"l(@x, #3, ^(@x, /(1, @x)))", 0, 1, 1e-12},
      {"l(@x, 1, /(+(^(@x, 1000), -(1)), +(@x, -(1))))", 0, 1000, 1e-12},
      {"l[+](@x, 0, /(1, ;(#307, @x)))", 0, kNaN, 0},  // tends to 0 too slowly to be shown
      {"l[+](@x, 1, %(+(@x, -(1))))", 0, kNaN, 0},     // like sqrt h: not shown to 1e-12
      {"l(@x, 0, /(;(#256, @x), @x))", 0, 1, 1e-14},
      {"l[+](@x, 0, /(1, @x))", 0, kNaN, 0},
      {"*(s(@k, 1, #3), /(1, ^(@k, 2)))", 0, pi * pi / 6, 1e-14},
      {"*(s(@k, 1, #3), /(^(-(1), @k), @k))", 0, -std::log(2.0), 1e-13},
      {"*(s(@k, 1, #3), /(1, ^(@k, 3)))", 0, 1.2020569031595942854, 1e-14},
  };
  ObjHandle x = Tree("@x");
  for (const AtPoint& c : cases) {
    ScopedVarBinding at(x, RealValue(c.x));
    ExpectReal(c.tree, c.expected, c.relative * std::fabs(c.expected));
  }
}

// Sums whose terms fall off like a power of k that is no whole number are extrapolated
// to 1e-10; divergent ones stay undefined rather than being extrapolated to a number.
TEST_F(CalcEvalTest, AlgebraicallyConvergingSumsAndDivergentOnes) {
  struct Sum {
    const char* tree;
    Complex expected;  // NaN: undefined
  };
  // Values from mpmath 1.3 at 30 digits (zeta, polylog; 1/(k^2 + sqrt k) by Euler-Maclaurin).
  const Sum cases[] = {
      {"*(s(@k, 1, #3), /(1, ^(@k, 1.5)))", 2.6123753486854883433},
      {"*(s(@k, 1, #3), /(^(-(1), @k), %(@k)))", -0.60489864342163037025},
      {"*(s(@k, 1, #3), /(1, +(^(@k, 2), %(@k))))", 1.0461525285869869983},
      {"*(s(@k, 1, #3), /(1, ^(@k, 1.1)))", 10.584448464950800951},
      {"*(s(@k, 2, #3), /(1, ^(@k, 1.5)))", 1.6123753486854883433},
      {"*(s(@k, 1, #3), /(^(#4, @k), ^(@k, 1.5)))", {-0.27052032485866811315, 0.86450265346120204036}},
      {"*(s(@k, 1, #3), /(1, @k))", NAN},
      {"*(s(@k, 1, #3), /(1, %(@k)))", NAN},
      {"*(s(@k, 2, #3), /(1, *(@k, ;(#307, @k))))", NAN},
      {"*(s(@k, 1, #3), ^(-(1), @k))", NAN},  // partial sums that repeat
  };
  for (const Sum& c : cases) {
    Complex z;
    ASSERT_EQ(RunGuarded([&] { z = CalcComplex(Tree(c.tree)); }), 0) << c.tree;
    if (std::isnan(c.expected.real())) {
      EXPECT_TRUE(std::isnan(z.real())) << c.tree << " gave " << z;
    } else {
      EXPECT_LE(std::abs(z - c.expected), 1e-10 * std::abs(c.expected)) << c.tree << " gave " << z;
    }
  }
}

}  // namespace
}  // namespace calvora
