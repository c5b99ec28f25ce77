#include "calc/values/uncalculate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <numbers>

namespace calvora {
namespace {

struct Case {
  double x;
  bool found;
  std::int32_t numerator, denominator;
  ExactConstant constant;
  std::int32_t radicand;
};

TEST(UnCalculate, FindsSmallExactForms) {
  constexpr double pi = std::numbers::pi, e = std::numbers::e;
  const Case cases[] = {
      {0.75, true, 3, 4, ExactConstant::kOne, 0},
      {1.5707963267948966, true, 1, 2, ExactConstant::kPi, 0},
      {1.4142135623730951, true, 1, 1, ExactConstant::kSqrt, 2},
      {-2.0 / 3.0, true, -2, 3, ExactConstant::kOne, 0},
      {42.0, true, 42, 1, ExactConstant::kOne, 0},
      {0.0, true, 0, 1, ExactConstant::kOne, 0},
      {3.0 * pi / 4.0, true, 3, 4, ExactConstant::kPi, 0},
      {std::sqrt(3.0) / 2.0, true, 1, 2, ExactConstant::kSqrt, 3},
      {2.0 * std::sqrt(5.0), true, 2, 1, ExactConstant::kSqrt, 5},
      {e / 2.0, true, 1, 2, ExactConstant::kE, 0},
      {pi * pi / 6.0, true, 1, 6, ExactConstant::kPiSquared, 0},
      {1.0 / pi, true, 1, 1, ExactConstant::kInversePi, 0},
      {0.123456789123, false, 0, 1, ExactConstant::kOne, 0},
      {1.2345678901234e10, false, 0, 1, ExactConstant::kOne, 0},
      {std::cbrt(2.0), false, 0, 1, ExactConstant::kOne, 0},
      {NAN, false, 0, 1, ExactConstant::kOne, 0},
  };
  for (const Case& c : cases) {
    ExactForm f = FindExactForm(c.x);
    ASSERT_EQ(f.found, c.found) << c.x;
    if (!c.found) {
      EXPECT_TRUE(std::isnan(c.x) ? std::isnan(f.number) : f.number == c.x) << c.x;
      continue;
    }
    EXPECT_EQ(f.numerator, c.numerator) << c.x;
    EXPECT_EQ(f.denominator, c.denominator) << c.x;
    EXPECT_EQ(f.constant, c.constant) << c.x;
    EXPECT_EQ(f.radicand, c.radicand) << c.x;
  }
}

TEST(UnCalculate, EveryFormFoundEvaluatesBackWithinThePrecision) {
  // A sweep over many numbers, at a coarse and a fine precision.
  for (double precision : {1e-6, 1e-12}) {
    for (int k = 1; k < 4000; ++k) {
      double x = std::sin(k * 0.731) * k / 7.0;
      ExactForm f = FindExactForm(x, precision);
      if (f.found) {
        EXPECT_LE(std::fabs(ExactFormValue(f) - x), precision * std::fabs(x)) << x;
        EXPECT_GE(f.denominator, 1);
      }
    }
  }
}

// Numbers drawn at random above 100 have no small exact form; one in a few hundred used to
// get a meaningless one through a large numerator.
TEST(UnCalculate, RandomLargeNumbersStayNumbers) {
  EXPECT_FALSE(FindExactForm(447.7734120753683).found);
  std::mt19937_64 random(27);
  std::uniform_real_distribution<double> draw(100.0, 10000.0);
  int matched = 0;
  for (int k = 0; k < 5000; ++k) matched += FindExactForm(draw(random)).found ? 1 : 0;
  EXPECT_LE(matched, 2);
  // Forms that are simple beside the digits are still found.
  ExactForm big = FindExactForm(355.0 / 113.0);
  ASSERT_TRUE(big.found);
  EXPECT_EQ(big.numerator, 355);
  EXPECT_EQ(FindExactForm(1234.5).denominator, 2);
  EXPECT_EQ(FindExactForm(250.0 * std::sqrt(7.0) / 3.0).radicand, 7);
}

TEST(UnCalculate, CoarsePrecisionFindsRoundedValuesButNotNoise) {
  EXPECT_TRUE(FindExactForm(3.14159265, 1e-8).found);
  EXPECT_EQ(FindExactForm(3.14159265, 1e-8).constant, ExactConstant::kPi);
  EXPECT_FALSE(FindExactForm(3.14159265, 1e-12).found);
  EXPECT_FALSE(FindExactForm(0.75, 0.5).found);  // no precision worth the name
}

}  // namespace
}  // namespace calvora
