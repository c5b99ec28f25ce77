// The compiled form of an expression in one variable gives the calculator's values: to the
// bit where it computes as the direct evaluator does, to rounding for Horner's rule and
// erf and Gamma; the points it cannot settle (exact, undefined and complex cases) and the
// expressions it cannot compile take the general path.
#include "calc/evaluator/calc_compiled.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calc/evaluator/calc_fast_eval.h"
#include "calc/evaluator/calc_nodes.h"
#include "../calc_eval_fixture.h"
#include "core/errors.h"

namespace calvora {
namespace {

using calc_test::CalcEvalTest;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class CompiledTest : public CalcEvalTest {
 protected:
  // The general path's value at x, with the direct evaluator off.
  double General(ObjHandle t, double x) {
    bool before = SetFastScalarEnabled(false);
    double v = 0;
    EXPECT_EQ(RunGuarded([&] { v = CalcEvalRealAt(CalcBody{t}, Tree("@x"), x); }), 0);
    SetFastScalarEnabled(before);
    return v;
  }
  // Whether the program itself answers at x (not the general path) and its value.
  bool Program(ObjHandle t, double x, double& out) {
    bool answered = false;
    EXPECT_EQ(RunGuarded([&] {
                ScopedVarBinding binding(Tree("@x"), RealValue(0.0));
                CompiledProgram p = CompiledProgram::Compile(CalcBody{t}, Tree("@x"));
                answered = p.Evaluate(x, out);
              }),
              0);
    return answered;
  }
};

TEST_F(CompiledTest, ProgramsGiveTheCalculatorsValues) {
  struct Case {
    const char* tree;
    double relative;  // 0: the same bits
  };
  const Case cases[] = {
      {"+(^(@x, 2), *(3, @x), -(1))", 1e-15},                      // Horner's rule
      {"+(1, *(-(0.5), ^(@x, 2)), *(/(1, 24), ^(@x, 4)), -(^(@x, 6)))", 1e-15},
      {"*(;(#256, @x), ;(#291, -(@x)))", 0},
      {"/(;(#257, *(2, @x)), +(1, ^(@x, 2)))", 0},
      {"^(+(@x, 2), 1.5)", 0},
      {"^(2, @x)", 0},
      {"%(+(1, ^(@x, 2)))", 0},
      {";(#50, @x)", 1e-15},
      {";(#49, +(@x, 3))", 1e-14},
      {";(#307, +(@x, 2))", 0},
      {"*(#1, ;(#274, @x))", 0},  // pi arctan x
      {"+(@x, -(@x), 1)", 0},
  };
  for (const Case& c : cases) {
    ObjHandle t = Tree(c.tree);
    for (double x : {-1.25, -0.5, 0.1, 0.75, 1.5}) {
      double compiled = 0;
      ASSERT_TRUE(Program(t, x, compiled)) << c.tree << " at " << x;
      double general = General(t, x);
      if (c.relative == 0) EXPECT_EQ(compiled, general) << c.tree << " at " << x;
      else EXPECT_NEAR(compiled, general, c.relative * std::fmax(1.0, std::fabs(general))) << c.tree << " at " << x;
    }
  }
}

// Where the value is complex, exact or undefined the program does not answer, and the
// function takes the calculator's value.
TEST_F(CompiledTest, ExactUndefinedAndComplexPointsTakeTheGeneralPath) {
  struct Case {
    const char* tree;
    double x;
    double expected;  // the calculator's value (NaN: undefined)
  };
  const Case cases[] = {
      {"/(1, @x)", 0, kNaN},
      {";(#307, @x)", 0, kNaN},
      {"^(@x, -(1))", 0, kNaN},
      {"^(@x, 0.5)", 0, 0},
      {"^(@x, 0)", 0, 1},
      {";(#49, @x)", -2, kNaN},  // a pole of Gamma
      {"*(@x, ;(#307, @x))", -1, kNaN},
      {"^(@x, 1.5)", -1, kNaN},  // complex: the general path raises for a real value
  };
  for (const Case& c : cases) {
    ObjHandle t = Tree(c.tree);
    double ignored;
    EXPECT_FALSE(Program(t, c.x, ignored)) << c.tree << " at " << c.x;
    double v = 0;
    int raised = RunGuarded([&] {
      CompiledRealFunction f(CalcBody{t}, Tree("@x"));
      EXPECT_TRUE(f.compiled()) << c.tree;
      v = f(c.x);
    });
    ClearErrorFlag();
    if (raised) continue;  // the general path raises as the calculator does
    if (std::isnan(c.expected)) EXPECT_TRUE(std::isnan(v)) << c.tree << " gave " << v;
    else EXPECT_EQ(v, c.expected) << c.tree;
  }
}

TEST_F(CompiledTest, WhatDoesNotCompileIsEvaluatedByTheGeneralPath) {
  Define("=(@a, 3)");
  ObjHandle t = Tree("*(@a, @x)");
  double v = 0;
  ASSERT_EQ(RunGuarded([&] {
              CompiledRealFunction f(CalcBody{t}, Tree("@x"));
              EXPECT_FALSE(f.compiled());
              v = f(2.0);
            }),
            0);
  EXPECT_EQ(v, 6.0);
  // With the direct evaluator off nothing compiles.
  bool before = SetFastScalarEnabled(false);
  ASSERT_EQ(RunGuarded([&] { EXPECT_FALSE(CompiledRealFunction(CalcBody{Tree("^(@x, 2)")}, Tree("@x")).compiled()); }),
            0);
  SetFastScalarEnabled(before);
}

}  // namespace
}  // namespace calvora
