#include "calc/numeric/numeric_integration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <vector>

#include "calc/values/calc_arith.h"
#include "calc/builtins/calc_builtins.h"
#include "calc/calc_services.h"
#include "core/current_state.h"
#include "core/notebook_settings.h"
#include "calc/values/calc_stack.h"
#include "core/errors.h"
#include "core/services.h"
#include "support/core_doubles.h"

namespace calvora {
namespace {

constexpr double kPi = std::numbers::pi;

TEST(NumericIntegration, SquareOverTheUnitIntervalThroughTheStack) {
  // The integrand is evaluated the way the calculator will: x pushed, x^2 on the stack.
  int evaluations = 0;
  auto square = [&](double x) {
    ++evaluations;
    CalcScope scope;
    PushReal(x);
    PushInteger(2);
    CalcPower();
    return PopReal();
  };
  double r = NumericIntegration(square, 0.0, 1.0);
  EXPECT_NEAR(r, 1.0 / 3.0, 1e-8 / 3.0);
  EXPECT_GT(evaluations, 0);
  EXPECT_EQ(CalcStackCount(), 0);
}

TEST(NumericIntegration, TableOfIntegrals) {
  struct Case {
    const char* name;
    Integrand f;
    double a, b, expected;
  };
  std::vector<Case> cases = {
      {"sin over 0..pi", [](double x) { return std::sin(x); }, 0.0, kPi, 2.0},
      {"reversed ends", [](double x) { return x; }, 1.0, 0.0, -0.5},
      {"empty interval", [](double x) { return x; }, 2.0, 2.0, 0.0},
      {"peak", [](double x) { return 1.0 / (1e-4 + x * x); }, -1.0, 1.0, 2.0 * std::atan(100.0) * 100.0},
      {"e^-x to infinity", [](double x) { return std::exp(-x); }, 0.0, INFINITY, 1.0},
      {"gaussian over the line", [](double x) { return std::exp(-x * x); }, -INFINITY, INFINITY, std::sqrt(kPi)},
      {"odd function", [](double x) { return x * x * x; }, -1.0, 1.0, 0.0},
  };
  for (const Case& c : cases) {
    double r = NumericIntegration(c.f, c.a, c.b);
    EXPECT_NEAR(r, c.expected, 1e-8 * std::max(1.0, std::fabs(c.expected))) << c.name;
  }
}

TEST(NumericIntegration, ResultsMeetEveryToleranceAsked) {
  struct Case {
    Integrand f;
    double a, b, expected;
  };
  std::vector<Case> cases = {
      {[](double x) { return std::exp(x); }, 0.0, 3.0, std::exp(3.0) - 1.0},
      {[](double x) { return std::sqrt(x); }, 0.0, 4.0, 16.0 / 3.0},
      {[](double x) { return std::fabs(x - 0.3); }, 0.0, 1.0, 0.29},
      {[](double x) { return std::cos(40.0 * x); }, 0.0, 1.0, std::sin(40.0) / 40.0},
      {[](double x) { return std::log(x); }, 0.0, 1.0, -1.0},
  };
  for (double tolerance : {1e-2, 1e-4, 1e-8, 1e-12}) {
    IntegrationSettings s;
    s.relativeError = tolerance;
    for (std::size_t i = 0; i < cases.size(); ++i) {
      const Case& c = cases[i];
      double r = NumericIntegration(c.f, c.a, c.b, s);
      EXPECT_LE(std::fabs(r - c.expected), tolerance * std::fabs(c.expected)) << "case " << i << " at " << tolerance;
    }
  }
}

TEST(NumericIntegration, UndefinedResults) {
  EXPECT_TRUE(std::isnan(NumericIntegration([](double x) { return 1.0 / (x * x); }, -1.0, 1.0)));
  EXPECT_TRUE(std::isnan(NumericIntegration([](double x) { return std::sqrt(x); }, -1.0, 1.0)));
  EXPECT_TRUE(std::isnan(NumericIntegration([](double x) { return x; }, NAN, 1.0)));
  EXPECT_TRUE(std::isnan(NumericIntegration([](double) { return 1e308; }, 0.0, 1e10)));
}

TEST(NumericIntegration, FinestDepthEndsTheSubdivision) {
  // sqrt|x - 1/3| needs deep panels about 1/3, inside the interval: with a coarse finest
  // depth the integral is undefined, with a loose tolerance it is found.
  auto f = [](double x) { return std::sqrt(std::fabs(x - 1.0 / 3.0)); };
  double exact = 2.0 / 3.0 * (std::pow(1.0 / 3.0, 1.5) + std::pow(2.0 / 3.0, 1.5));
  IntegrationSettings shallow;
  shallow.integrationFineRes = 3;
  EXPECT_TRUE(std::isnan(NumericIntegration(f, 0.0, 1.0, shallow)));
  IntegrationSettings loose;
  loose.relativeError = 1e-3;
  EXPECT_NEAR(NumericIntegration(f, 0.0, 1.0, loose), exact, 1e-3 * exact);
  // At an end the panels toward it are extrapolated, none finer than the finest depth.
  auto g = [](double x) { return 1.0 / std::sqrt(x); };
  shallow.integrationFineRes = 10;
  EXPECT_NEAR(NumericIntegration(g, 0.0, 1.0, shallow), 2.0, 2e-8);
  shallow.integrationFineRes = 2;
  EXPECT_TRUE(std::isnan(NumericIntegration(g, 0.0, 1.0, shallow)));
}

// A removable singularity at a node, singular ends and heavy tails, found to the tolerance
// asked (1e-12 here); non-integrable ends stay undefined instead of extrapolating to a
// finite number.
TEST(NumericIntegration, SingularEndsHeavyTailsAndRemovableSingularities) {
  struct Case {
    const char* name;
    Integrand f;
    double a, b, expected;
  };
  std::vector<Case> cases = {
      {"sin x / x across 0", [](double x) { return std::sin(x) / x; }, -1.0, 19.0, 2.4647131021365469465},
      {"ln x / sqrt x", [](double x) { return std::log(x) / std::sqrt(x); }, 0.0, 1.0, -4.0},
      {"x^-0.9", [](double x) { return std::pow(x, -0.9); }, 0.0, 1.0, 10.0},
      {"(1 - x)^-0.5 at the upper end", [](double x) { return 1 / std::sqrt(1 - x); }, 0.0, 1.0, 2.0},
      {"(1 + x)^-1.1 to infinity", [](double x) { return std::pow(1 + x, -1.1); }, 0.0, INFINITY, 10.0},
      {"heavy tails both ways", [](double x) { return std::pow(1 + x * x, -0.55); }, -INFINITY, INFINITY,
       std::sqrt(kPi) * std::tgamma(0.05) / std::tgamma(0.55)},
      {"1/x", [](double x) { return 1 / x; }, 0.0, 1.0, NAN},
      {"1/x^2 across 0", [](double x) { return 1 / (x * x); }, -1.0, 1.0, NAN},
      {"1/(1 + x) to infinity", [](double x) { return 1 / (1 + x); }, 0.0, INFINITY, NAN},
  };
  IntegrationSettings s;
  s.relativeError = 1e-12;
  for (const Case& c : cases) {
    double r = NumericIntegration(c.f, c.a, c.b, s);
    if (std::isnan(c.expected)) {
      EXPECT_TRUE(std::isnan(r)) << c.name << " gave " << r;
    } else {
      EXPECT_NEAR(r, c.expected, 1e-12 * std::fabs(c.expected)) << c.name;
    }
  }
}

// A singular point inside the interval, away from every node and end, cuts the interval
// there, and each side takes it as a singular end; integrals that diverge there stay
// undefined rather than giving a number.
TEST(NumericIntegration, SingularPointsInsideTheInterval) {
  struct Case {
    const char* name;
    Integrand f;
    double a, b, expected;
    double finest = 1e-12;  // the smallest tolerance it is found to
  };
  const double third = 1.0 / 3.0;
  std::vector<Case> cases = {
      {"1/sqrt|x - 0.3|", [](double x) { return 1 / std::sqrt(std::fabs(x - 0.3)); }, 0.0, 1.0,
       2 * (std::sqrt(0.3) + std::sqrt(0.7))},
      {"ln|x - 1/3|", [=](double x) { return std::log(std::fabs(x - third)); }, 0.0, 1.0,
       third * std::log(third) + 2 * third * std::log(2 * third) - 1},
      {"two points", [](double x) { return 1 / std::sqrt(std::fabs(x - 0.3)) + std::pow(std::fabs(x - 0.8), -0.7); },
       // Beside 0.8 the rounding of the nodes limits the panels to about 1e-12.
       0.0, 1.0, 2 * (std::sqrt(0.3) + std::sqrt(0.7)) + (std::pow(0.8, 0.3) + std::pow(0.2, 0.3)) / 0.3, 1e-10},
      // mpmath 1.3, quad at 30 digits over [0, 0.5, 1].
      {"a point inside and a singular end", [](double x) { return std::log(x) / std::sqrt(std::fabs(x - 0.5)); },
       0.0, 1.0, -2.45515463694464986614863771271},
      // mpmath 1.3, quad at 30 digits between the zeros k pi / 10 of sin 10x.
      {"nine points", [](double x) { return 1 / std::sqrt(std::fabs(std::sin(10 * x))); }, 0.0, 3.0,
       4.99742741706103683827714879541},
      {"1/(x - 0.3)", [](double x) { return 1 / (x - 0.3); }, 0.0, 1.0, NAN},
      {"1/|x - 0.3|", [](double x) { return 1 / std::fabs(x - 0.3); }, 0.0, 1.0, NAN},
      {"1/(x - 0.3)^2", [](double x) { return 1 / ((x - 0.3) * (x - 0.3)); }, 0.0, 1.0, NAN},
      {"1/sqrt|x - 0.3| + 1/(x - 0.8)", [](double x) { return 1 / std::sqrt(std::fabs(x - 0.3)) + 1 / (x - 0.8); },
       0.0, 1.0, NAN},
  };
  for (double tolerance : {1e-8, 1e-10, 1e-12}) {
    IntegrationSettings s;
    s.relativeError = tolerance;
    for (const Case& c : cases) {
      if (tolerance < c.finest) continue;
      double r = NumericIntegration(c.f, c.a, c.b, s);
      if (std::isnan(c.expected)) {
        EXPECT_TRUE(std::isnan(r)) << c.name << " gave " << r;
      } else {
        EXPECT_NEAR(r, c.expected, tolerance * std::fabs(c.expected)) << c.name << " to " << tolerance;
      }
    }
  }
}

TEST(NumericIntegration, TolerancesByNestingAndTheirFloor) {
  IntegrationSettings s;
  EXPECT_EQ(IntegrationTolerance(s, 0), 1e-8);
  EXPECT_EQ(IntegrationTolerance(s, 1), 1e-4);
  EXPECT_EQ(IntegrationTolerance(s, 2), 1e-2);
  EXPECT_EQ(IntegrationTolerance(s, 5), 1e-2);
  s.relativeError = 1e-30;
  s.doubleIntegralError = 0.0;
  s.multipleIntegralError = NAN;
  EXPECT_EQ(IntegrationTolerance(s, 0), 1e-20);
  EXPECT_EQ(IntegrationTolerance(s, 1), 1e-20);
  EXPECT_EQ(IntegrationTolerance(s, 2), 1e-20);
  // A floor-level tolerance still ends: round-off stops the subdivision.
  EXPECT_NEAR(NumericIntegration([](double x) { return x * x; }, 0.0, 1.0, s), 1.0 / 3.0, 1e-15);
}

TEST(NumericIntegration, SettingsComeFromTheCurrentNotebook) {
  EXPECT_EQ(CurrentIntegrationSettings().relativeError, 1e-8);
  NotebookSettings loose;
  loose.relativeError = 1e-3, loose.doubleIntegralError = 1e-2, loose.multipleIntegralError = 1e-1;
  loose.integrationFineRes = 17;
  char notebookTag = 0;
  CurrentState state;
  state.curNotebook = reinterpret_cast<Notebook*>(&notebookTag);
  state.curSettings = &loose;
  {
    ScopedCurrentState current(state);
    const IntegrationSettings s = CurrentIntegrationSettings();
    EXPECT_EQ(s.relativeError, 1e-3);
    EXPECT_EQ(s.doubleIntegralError, 1e-2);
    EXPECT_EQ(s.multipleIntegralError, 1e-1);
    EXPECT_EQ(s.integrationFineRes, 17);
  }
  // Settings without a current notebook are not read.
  state.curNotebook = nullptr;
  ScopedCurrentState noNotebook(state);
  EXPECT_EQ(CurrentIntegrationSettings().doubleIntegralError, 1e-4);
}

TEST(NumericIntegration, NestedDoubleIntegralUsesTheDoubleIntegralTolerance) {
  std::vector<int> innerNesting;
  auto inner = [&](double y) {
    return NumericIntegration([&](double x) {
      innerNesting.push_back(IntegrationNesting());
      return std::exp(x + y);
    }, 0.0, 1.0);
  };
  double r = NumericIntegration(inner, 0.0, 1.0);
  const double expected = (std::numbers::e - 1.0) * (std::numbers::e - 1.0);
  EXPECT_NEAR(r, expected, 1e-4 * expected);
  ASSERT_FALSE(innerNesting.empty());
  for (int n : innerNesting) EXPECT_EQ(n, 2);
  EXPECT_EQ(IntegrationNesting(), 0);
  EXPECT_EQ(IntegrationTolerance(CurrentIntegrationSettings(), 1), 1e-4);
}

TEST(NumericIntegration, InnerIntegralWorksOnlyToTheLooserTolerance) {
  // A peaked integrand needs more panels at 1e-8 than at 1e-4.
  int evaluations = 0;
  auto peak = [&](double x) {
    ++evaluations;
    return 1.0 / (1e-3 + x * x);
  };
  double single = NumericIntegration(peak, -1.0, 1.0);
  int singleEvaluations = evaluations;
  int innerCalls = 0;
  evaluations = 0;
  double outer = NumericIntegration([&](double) {
    ++innerCalls;
    return NumericIntegration(peak, -1.0, 1.0);
  }, 0.0, 1.0);
  EXPECT_NEAR(outer, single, 1e-4 * single);
  ASSERT_GT(innerCalls, 0);
  EXPECT_LT(evaluations / innerCalls, singleEvaluations);
}

int g_polls = 0;
int g_pollLimit = 0;
void EscapeAfterLimit() {
  if (++g_polls >= g_pollLimit) RaiseError(kMsgUserCancelled);
}

TEST(NumericIntegration, EscapeDuringALongIntegrationRaises613) {
  g_polls = 0;
  g_pollLimit = 50;
  auto escape = std::make_unique<test::AbortPoll>(EscapeAfterLimit);
  // A wildly oscillating integrand inside a double integral keeps the subdivision busy.
  auto f = [](double y) {
    return NumericIntegration([y](double x) { return std::sin(1e4 * x * y); }, 0.0, 1.0);
  };
  int got = RunGuarded([&] {
    CalcScope scope;
    PushReal(NumericIntegration(f, 0.0, 1.0));
  });
  escape.reset();
  EXPECT_EQ(got, kMsgUserCancelled);
  EXPECT_EQ(g_polls, g_pollLimit);
  EXPECT_EQ(IntegrationNesting(), 0);
  EXPECT_EQ(CalcStackCount(), 0);
  EXPECT_EQ(CalcDepth(), 0);
}

}  // namespace
}  // namespace calvora

namespace calvora {
namespace {

// The integrands of the classic QUADPACK test battery with known values (mpmath at 30
// digits, or closed forms), found to 1e-10 with an honest error estimate: the true error
// is below the estimate, which is below the tolerance. The divergent and non-convergent
// ones are undefined and stop within the evaluation budget.
TEST(NumericIntegration, QuadpackBatteryWithHonestErrorEstimates) {
  struct Case {
    const char* name;
    Integrand f;
    double a, b, expected;  // NaN: no value
  };
  const double inf = INFINITY;
  std::vector<Case> cases = {
      {"x^2.6 ln(1/x)", [](double x) { return std::pow(x, 2.6) * std::log(1 / x); }, 0, 1, 1 / 12.96},
      {"x^-0.9 ln(1/x)", [](double x) { return std::pow(x, -0.9) * std::log(1 / x); }, 0, 1, 100},
      {"peak 4^-2 / ((x - pi/4)^2 + 16^-2)", [](double x) { return 0.0625 / ((x - kPi / 4) * (x - kPi / 4) + 1.0 / 256); },
       0, 1, 2.77878441962795702405344043679},
      {"cos(2^1.3 sin x)", [](double x) { return std::cos(std::pow(2.0, 1.3) * std::sin(x)); }, 0, kPi,
       -0.0925665612929954483963848925959},
      {"ln(1/x) on [1, 1000]", [](double x) { return std::log(1 / x); }, 1, 1000, -5908.75527898213705205397436405},
      {"x^2 e^(-x/32)", [](double x) { return x * x * std::exp(-x / 32); }, 0, inf, 65536},
      {"1/(1 + 10x)^2", [](double x) { return 1 / ((1 + 10 * x) * (1 + 10 * x)); }, 0, inf, 0.1},
      {"e^(-x - x^2)", [](double x) { return std::exp(-x - x * x); }, -inf, inf, 2.27587579446874723551960576383},
      {"e^x on (-inf, 1]", [](double x) { return std::exp(x); }, -inf, 1, std::exp(1.0)},
      {"x^3 ln|(x^2 - 1)(x^2 - 2)|", [](double x) { return x * x * x * std::log(std::fabs((x * x - 1) * (x * x - 2))); },
       0, 3, 52.7407483834714449977291997202},
      {"ln x / (1 + 100 x^2)", [](double x) { return std::log(x) / (1 + 100 * x * x); }, 0, inf,
       -0.361689220620773240624502327513},
      {"ln x sin(10 pi x)", [](double x) { return std::log(x) * std::sin(10 * kPi * x); }, 0, 1,
       -0.128136848399167331946120599881},
      {"cos(pi x / 2) / sqrt x", [](double x) { return std::cos(kPi * x / 2) / std::sqrt(x); }, 0, inf, 1},
      {"sin x / x", [](double x) { return std::sin(x) / x; }, 0, inf, kPi / 2},
      {"sqrt x ln x", [](double x) { return std::sqrt(x) * std::log(x); }, 0, 1, -4.0 / 9},
      {"sin x", [](double x) { return std::sin(x); }, 0, inf, NAN},
      {"x sin x", [](double x) { return x * std::sin(x); }, 0, inf, NAN},
      {"1/x", [](double x) { return 1 / x; }, 0, 1, NAN},
      {"1/(x - 0.3)", [](double x) { return 1 / (x - 0.3); }, 0, 1, NAN},
  };
  IntegrationSettings s;
  s.relativeError = 1e-10;
  for (const Case& c : cases) {
    IntegrationOutcome r = IntegrateWithEstimate(c.f, c.a, c.b, s);
    EXPECT_LE(r.evaluations, kIntegrationEvaluationBudget) << c.name;
    if (std::isnan(c.expected)) {
      EXPECT_TRUE(std::isnan(r.value)) << c.name << " gave " << r.value;
      continue;
    }
    double trueError = std::fabs(r.value - c.expected);
    EXPECT_LE(trueError, r.error) << c.name << ": " << r.value << " with estimate " << r.error;
    EXPECT_LE(r.error, 1e-10 * std::fabs(c.expected)) << c.name << ": estimate " << r.error;
    std::printf("%-36s %10ld evaluations, error %.2e, estimate %.2e\n", c.name, r.evaluations, trueError, r.error);
  }
}

}  // namespace
}  // namespace calvora
