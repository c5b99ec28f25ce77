#include "calc/evaluator/root_finding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "calc/evaluator/calc_bindings.h"
#include "../calc_eval_fixture.h"
#include "core/errors.h"
#include "support/core_doubles.h"

namespace calvora {
namespace {

using calc_test::CalcEvalTest;

constexpr double kPi = 3.14159265358979323846;

class RootFindingTest : public CalcEvalTest {
 protected:
  RootResult Newton(const std::string& f, double x0, const RootOptions& options = {}) {
    RootResult r;
    EXPECT_EQ(RunGuarded([&] { r = FindRootNewton(Tree(f), Tree("@x"), x0, options); }), 0) << f;
    return r;
  }
  RootResult Bracketed(const std::string& f, double a, double b) {
    RootResult r;
    EXPECT_EQ(RunGuarded([&] { r = FindRootBracketed(Tree(f), Tree("@x"), a, b); }), 0) << f;
    return r;
  }
};

struct Case {
  const char* f;
  double start;
  double root;
  double tolerance;
};

TEST_F(RootFindingTest, NewtonConvergesToSimpleRoots) {
  const Case cases[] = {
      {"+(^(@x, 2), -(2))", 1.0, std::sqrt(2.0), 1e-12},
      {"=(;(#257, @x), @x)", 1.0, 0.7390851332151607, 1e-12},   // cos x = x
      {"=(^(@x, 3), +(@x, 1))", 1.5, 1.324717957244746, 1e-12},  // plastic number
      {";(#256, @x)", 3.0, kPi, 1e-12},
      {"+(^(@x, 2), -(1e6))", 1.0, 1000.0, 1e-9},  // far start: damped steps, then quadratic
  };
  for (const Case& c : cases) {
    RootResult r = Newton(c.f, c.start);
    ASSERT_TRUE(r.converged()) << c.f << ": " << RootStatusName(r.status);
    EXPECT_NEAR(r.root, c.root, c.tolerance) << c.f;
    EXPECT_LT(r.iterations, 60) << c.f;
  }
  EXPECT_EQ(VarBindingCount(), 0);
}

TEST_F(RootFindingTest, NewtonOnADoubleRootConvergesSlowlyButTruly) {
  RootResult simple = Newton("+(@x, -(1))", 2.0);
  RootResult r = Newton("^(+(@x, -(1)), 2)", 2.0);
  ASSERT_TRUE(r.converged()) << RootStatusName(r.status);
  EXPECT_NEAR(r.root, 1.0, 1e-7);  // |f| <= 1e-14 fixes x only to about 1e-7
  EXPECT_GT(r.iterations, simple.iterations + 10);
  // A triple root: the steps shrink by 2/3 each, and the slope's own step must not stop
  // them early.
  RootResult triple = Newton("^(+(@x, -(1)), 3)", 2.0);
  ASSERT_TRUE(triple.converged()) << RootStatusName(triple.status) << " at " << triple.lastX;
  EXPECT_NEAR(triple.root, 1.0, 1e-4);
}

TEST_F(RootFindingTest, NewtonFailsHonestlyWithoutARoot) {
  const Case cases[] = {
      {"+(^(@x, 2), 1)", 0.5, 0, 0},  // no real root: stalls at the minimum of |f|
      {"+(^(@x, 2), 1)", 0.0, 0, 0},  // the slope is 0 at the start
      {"4", 1.0, 0, 0},               // constant: slope 0
      {"%(@x)", -1.0, 0, 0},          // undefined at the start
  };
  for (const Case& c : cases) {
    RootResult r = Newton(c.f, c.start);
    EXPECT_FALSE(r.converged()) << c.f << " gave " << r.root;
    EXPECT_TRUE(std::isnan(r.root)) << c.f;
  }
  EXPECT_EQ(Newton("+(^(@x, 2), 1)", 0.0).status, RootStatus::kZeroDerivative);
  EXPECT_EQ(Newton("%(@x)", -1.0).status, RootStatus::kUndefinedValue);
}

TEST_F(RootFindingTest, NewtonStopsAtTheIterationCap) {
  RootOptions options;
  options.maxIterations = 3;
  RootResult r = Newton("+(^(@x, 2), -(1e6))", 1.0, options);
  EXPECT_EQ(r.status, RootStatus::kNoConvergence);
  EXPECT_TRUE(std::isnan(r.root));
  EXPECT_EQ(r.iterations, 3);
}

TEST_F(RootFindingTest, BracketFindsTheSignChange) {
  RootResult r = Bracketed(";(#256, @x)", 3.0, 4.0);
  ASSERT_TRUE(r.converged()) << RootStatusName(r.status);
  EXPECT_NEAR(r.root, kPi, 1e-12);
  RootResult reversed = Bracketed("=(;(#257, @x), @x)", 1.0, 0.0);
  ASSERT_TRUE(reversed.converged());
  EXPECT_NEAR(reversed.root, 0.7390851332151607, 1e-12);
  RootResult atEnd = Bracketed("+(@x, -(2))", 2.0, 5.0);
  ASSERT_TRUE(atEnd.converged());
  EXPECT_EQ(atEnd.root, 2.0);
}

// A trial that lands on a pole steps a little off it and goes on: (x-2)/(x-1)^2 on
// [-1, 3] bisects onto its pole at 1 first.
TEST_F(RootFindingTest, BracketStepsOffAPoleAtATrialPoint) {
  RootResult r = Bracketed("/(+(@x, -(2)), ^(+(@x, -(1)), 2))", -1.0, 3.0);
  ASSERT_TRUE(r.converged()) << RootStatusName(r.status);
  EXPECT_NEAR(r.root, 2.0, 1e-12);
}

TEST_F(RootFindingTest, BracketFailsHonestly) {
  struct Failure {
    const char* f;
    double a, b;
    RootStatus status;
  } cases[] = {
      {"+(^(@x, 2), 1)", -1.0, 1.0, RootStatus::kNoSignChange},
      {";(#256, @x)", 1.0, 2.0, RootStatus::kNoSignChange},
      {";(#258, @x)", 1.0, 2.0, RootStatus::kJumpNotRoot},  // the pole of tan at pi/2
      {"/(1, +(@x, -(0.3)))", -1.0, 2.0, RootStatus::kJumpNotRoot},
      {"/(1, @x)", -1.0, 2.0, RootStatus::kJumpNotRoot},  // lands on the pole, steps off it
      {"%(@x)", -1.0, 1.0, RootStatus::kUndefinedValue},
  };
  for (const Failure& c : cases) {
    RootResult r = Bracketed(c.f, c.a, c.b);
    EXPECT_EQ(r.status, c.status) << c.f << ": " << RootStatusName(r.status);
    EXPECT_TRUE(std::isnan(r.root)) << c.f;
  }
}

// A small |f| is no root by itself: the step must have converged onto x and f must cross
// (or touch) zero there.
TEST_F(RootFindingTest, NewtonReportsNoFalseRoots) {
  const Case noRoot[] = {
      {"/(1, @x)", 1.0, 0, 0},               // |f| shrinks as x doubles without end
      {";(#291, -(@x))", 0.0, 0, 0},         // e^-x: steps of 1 for ever
  };
  for (const Case& c : noRoot) {
    RootResult r = Newton(c.f, c.start);
    EXPECT_FALSE(r.converged()) << c.f << " gave " << r.root;
  }
  const Case tinyScale[] = {
      {"*(1e-15, +(@x, -(5)))", 0.0, 5.0, 1e-12},
      {"*(1e-10, +(^(@x, 2), -(2)))", 1.0, std::sqrt(2.0), 1e-12},
  };
  for (const Case& c : tinyScale) {
    RootResult r = Newton(c.f, c.start);
    ASSERT_TRUE(r.converged()) << c.f << ": " << RootStatusName(r.status);
    EXPECT_NEAR(r.root, c.root, c.tolerance) << c.f;
  }
}

TEST_F(RootFindingTest, BracketFindsSteepFlatAndTinyRoots) {
  struct Bracket {
    const char* f;
    double a, b, root, tolerance;
  } cases[] = {
      {"*(1e-15, +(@x, -(5)))", 0.0, 10.0, 5.0, 1e-12},
      {"$(+(@x, -(1)), 3)", 0.0, 3.0, 1.0, 1e-12},                  // infinite slope at the root
      {";(#274, *(1e10, +(@x, -(1))))", 0.0, 3.0, 1.0, 1e-12},      // a step 1e-10 wide
      {"^(@x, 3)", -1.0, 2.0, 0.0, 1e-13},                          // flat at the root
  };
  for (const Bracket& c : cases) {
    RootResult r = Bracketed(c.f, c.a, c.b);
    ASSERT_TRUE(r.converged()) << c.f << ": " << RootStatusName(r.status) << " at " << r.lastX;
    EXPECT_NEAR(r.root, c.root, c.tolerance) << c.f;
  }
  EXPECT_EQ(Bracketed(";(#160, +(@x, -(1)))", 0.0, 3.0).status, RootStatus::kJumpNotRoot);
}

TEST_F(RootFindingTest, ANameThatIsNoVariableIsReported) {
  RootResult r;
  ASSERT_EQ(RunGuarded([&] { r = FindRootNewton(Tree("@x"), Tree("2"), 1.0); }), 0);
  EXPECT_EQ(r.status, RootStatus::kNotAVariable);
}

int gPolls = 0;
void EscapeAfterTenPolls() {
  if (++gPolls > 10) RaiseError(kMsgUserCancelled);
}

TEST_F(RootFindingTest, EscapeStopsTheSearchAndLeavesNothingBound) {
  for (bool bracketed : {false, true}) {
    gPolls = 0;
    auto escape = std::make_unique<test::AbortPoll>(EscapeAfterTenPolls);
    ObjHandle f = Tree("+(^(@x, 2), -(1e6))");
    ObjHandle x = Tree("@x");
    int raised = RunGuarded([&] {
      if (bracketed) FindRootBracketed(f, x, 0.0, 1e7);
      else FindRootNewton(f, x, 1.0);
    });
    escape.reset();
    ClearErrorFlag();
    EXPECT_EQ(raised, kMsgUserCancelled) << bracketed;
    EXPECT_EQ(VarBindingCount(), 0) << bracketed;
  }
}

TEST_F(RootFindingTest, AnUnresolvedNameIsRaisedWithTheBindingGone) {
  int raised = RunGuarded([&] { FindRootNewton(Tree("+(@x, y)"), Tree("@x"), 1.0); });
  ClearErrorFlag();
  ClearErrorObj();
  EXPECT_NE(raised, 0);
  EXPECT_EQ(VarBindingCount(), 0);
}

}  // namespace
}  // namespace calvora
