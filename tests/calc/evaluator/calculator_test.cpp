#include "calc/evaluator/calculator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

#include "calc/evaluator/calc_bindings.h"
#include "calc/evaluator/calc_definitions.h"
#include "calc/calc_messages.h"
#include "calc/values/calc_stack.h"
#include "../calc_eval_fixture.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "calc/evaluator/range.h"
#include "support/core_doubles.h"

namespace calvora {
namespace {

using calc_test::CalcEvalTest;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kPi = std::numbers::pi;
constexpr double kE = std::numbers::e;

struct Case {
  const char* tree;
  double expected;
  double tolerance;
};

TEST_F(CalcEvalTest, TableOfExpressionsAndValues) {
  const Case cases[] = {
      {"*(2, ;(#256, /(#1, 6)))", 1.0, 1e-12},
      {"|(+(-(3), *(4, #4)))", 5.0, 1e-12},
      {";(#32, 1000)", 3.0, 1e-12},
      {";(#307, #2)", 1.0, 1e-12},
      {";(#307, ^(#2, 3))", 3.0, 1e-12},
      {"%(16)", 4.0, 0},
      {"%(2)", std::sqrt(2.0), 1e-15},
      {"$(27, 3)", 3.0, 0},
      {"$(-(8), 3)", -2.0, 1e-15},
      {"^(2, 10)", 1024.0, 0},
      {"+(1, -(/(1, 4)))", 0.75, 0},
      {"!(5)", 120.0, 0},
      {"((n\"1.5\")", 1.5, 0},
      {"?", kNaN, 0},
      {"/(1, 0)", kNaN, 0},
      {"%(-(4))", kNaN, 0},  // 2i has no real value
      {"<(1, 2)", 1.0, 0},
      {"=(2, 3)", 0.0, 0},
      {"](#1, 3)", 1.0, 0},
      {"d(,(1, 2, 3), ,(4, 5, 6))", 32.0, 0},
      {"*(s(@k, 1, 10), ^(@k, 2))", 385.0, 0},
      {"*(2, s(@k, 1, 3), @k)", 12.0, 0},
      {"*(s(@k, 0, #3), /(1, !(@k)))", kE, 1e-14},
      {"*(s(@k, 5, 1), @k)", 0.0, 0},
      {"x(@k, @k, 1, 5)", 120.0, 0},
      {")(^(@x, 2), =(@x, 1), 3)", 8.0, 0},
      {")(^(@x, 2), =(@x, 3))", 9.0, 0},
      {"{(m(1, <(3, 0); 2, ](3, 0)))", 2.0, 0},
      {"{(m(1, <(3, 0); 2, <(3, -(1))))", kNaN, 0},
      {"l(@x, 0, /(;(#256, @x), @x))", 1.0, 1e-9},
      {"l(@x, #3, ^(+(1, /(1, @x)), @x))", kE, 1e-6},
      {"l[+](@x, 0, /(1, @x))", kNaN, 0},
      {"l(@x, 0, ;(#256, /(1, @x)))", kNaN, 0},
      {"l(@x, 0, /(|(@x), @x))", kNaN, 0},
      {"l[-](@x, 0, /(|(@x), @x))", -1.0, 1e-9},
      {"p[u](@x, ;(#256, @x))", 1.0, 1e-9},  // at x = 0, bound below
  };
  ObjHandle x = Tree("@x");
  ScopedVarBinding atZero(x, IntegerValue(0));
  for (const Case& c : cases) ExpectReal(c.tree, c.expected, c.tolerance);
}

TEST_F(CalcEvalTest, DerivativesAtTheVariablesValue) {
  ObjHandle x = Tree("@x");
  ScopedVarBinding at(x, RealValue(2.0));
  ExpectReal("*(p[d](@x), ^(@x, 3))", 12.0, 1e-8);
  ExpectReal("*(3, p[p](@x), ;(#307, @x))", 1.5, 1e-8);
  ExpectReal(";(p[d](@x), ;(#291, @x))", std::exp(2.0), 1e-8);
  at.set(0.0);
  ExpectReal("*(p[d](@x), |(@x))", kNaN, 0);  // no derivative at the kink
}

TEST_F(CalcEvalTest, MatrixProductAndOtherWholeValues) {
  ObjHandle t = Tree("*(m(1, 2; 3, 4), m(5, 6; 7, 8))");
  CalcValue v;
  ASSERT_EQ(RunGuarded([&] { v = CalcValueOf(t); }), 0);
  ASSERT_EQ(v.rows, 2);
  ASSERT_EQ(v.cols, 2);
  EXPECT_EQ(v.type, CalcValueType::kInteger);
  EXPECT_EQ(v.at(0, 0), Complex(19, 0));
  EXPECT_EQ(v.at(0, 1), Complex(22, 0));
  EXPECT_EQ(v.at(1, 0), Complex(43, 0));
  EXPECT_EQ(v.at(1, 1), Complex(50, 0));
  Complex z;
  ASSERT_EQ(RunGuarded([&] { z = CalcComplex(Tree("^(+(1, #4), 2)")); }), 0);
  EXPECT_NEAR(z.real(), 0.0, 1e-15);
  EXPECT_NEAR(z.imag(), 2.0, 1e-15);
}

TEST_F(CalcEvalTest, FailuresRaiseTheCalculatorsMessages) {
  EXPECT_EQ(RaisedBy("+(@undefinedVar, 1)"), kMsgUndefinedValue);
  EXPECT_EQ(RaisedBy("*(2, foo)"), kMsgUndefinedValue);
  EXPECT_EQ(RaisedBy("+(m(1, 2; 3, 4), 1)"), kMsgCalcNotReal);
  EXPECT_EQ(RaisedBy("m(1, 2; 3, 4)"), kMsgCalcMatrixForReal);
  EXPECT_EQ(RaisedBy("#256"), kMsgCalcNotReal);  // a function with no argument
  EXPECT_EQ(RaisedBy(":(1, 2)"), kMsgCalcNotReal);
  EXPECT_EQ(RaisedBy("j(*(@x, #16, @x))"), kMsgIntegralUnresolved);
  EXPECT_EQ(RaisedBy("j(@x, 0, 1)"), kMsgIntegralUnresolved);
  EXPECT_EQ(RaisedBy("s(@k, 1, 3)"), kMsgCalcNotReal);
}

TEST_F(CalcEvalTest, UserFunctionsAndVariablesFromDefinitions) {
  ObjHandle f = Define("=(;(@f:5, @x), +(^(@x, 2), 1))");
  ObjHandle g = Define("=(;(@g:5, ((,(@x, @y))), -(*(@x, @y)))");
  ObjHandle a = Define("=(@a, ;(@f, 2))");
  ExpectReal(";(@f, 3)", 10.0, 0);
  ExpectReal(";(@g, ,(2, 5))", -10.0, 0);
  ExpectReal("*(@a, ;(@g, ((,(1, 3))))", -15.0, 0);
  // Arguments are evaluated where the call stands: f(x + 1) at x = 2 is 10.
  ObjHandle x = Tree("@x");
  ScopedVarBinding at(x, IntegerValue(2));
  ExpectReal(";(@f, +(@x, 1))", 10.0, 0);
  EXPECT_EQ(RaisedBy(";(@f, ,(1, 2))"), kMsgWrongArgumentCount);
  EXPECT_EQ(RaisedBy("@f"), kMsgWrongArgumentCount);
  // Every definition read is recorded for the statement being derived.
  std::vector<ObjHandle> seen(recorded_);
  EXPECT_NE(std::find(seen.begin(), seen.end(), f), seen.end());
  EXPECT_NE(std::find(seen.begin(), seen.end(), g), seen.end());
  EXPECT_NE(std::find(seen.begin(), seen.end(), a), seen.end());
}

TEST_F(CalcEvalTest, RecursiveDefinitionsEndOrRaise676) {
  Define("=(;(@fact:5, @n), {(m(*(@n, ;(@fact, +(@n, -(1)))), >(@n, 0); 1, [(@n, 0))))");
  ExpectReal(";(@fact, 10)", 3628800.0, 0);
  ExpectReal(";(@fact, 150)", std::tgamma(151.0), 1e-12 * std::tgamma(151.0));
  ExpectReal(";(@fact, 200)", NAN, 0);  // 200! overflows
  Define("=(;(@loop:5, @n), +(;(@loop, @n), 1))");
  EXPECT_EQ(RaisedBy(";(@loop, 1)"), kMsgDefinitionTooDeep);
  Define("=(@selfish, +(@selfish, 1))");
  EXPECT_EQ(RaisedBy("@selfish"), kMsgDefinitionTooDeep);
}

TEST_F(CalcEvalTest, FindUnknownVarNamesTheVariableThatHasNoValue) {
  ObjHandle t = Tree("+(^(@x, 2), @t)");
  ObjHandle x = GetChild(GetChild(t, 0), 0);
  EXPECT_EQ(FindUnknownVar(t), x);
  ScopedVarBinding bound(x, IntegerValue(1));
  EXPECT_EQ(FindUnknownVar(t), GetChild(t, 1));
  ScopedVarBinding both(GetChild(t, 1), IntegerValue(1));
  EXPECT_EQ(FindUnknownVar(t), kNoObj);
  EXPECT_EQ(FindUnknownVar(Tree("/(m(1, 2), @x)")), kNoObj);  // fails, but not for a name
}

TEST_F(CalcEvalTest, VectorsOfTwoAndThreeComponents) {
  double v2[2] = {0, 0};
  double v3[3] = {0, 0, 0};
  ASSERT_EQ(RunGuarded([&] { Calc2Vector(Tree("((,(1, /(1, 2)))"), v2); }), 0);
  EXPECT_EQ(v2[0], 1.0);
  EXPECT_EQ(v2[1], 0.5);
  ASSERT_EQ(RunGuarded([&] { Calc2Vector(Tree("?"), v2); }), 0);
  EXPECT_TRUE(std::isnan(v2[0]) && std::isnan(v2[1]));
  EXPECT_EQ(RunGuarded([&] { Calc2Vector(Tree("m(1, 2, 3)"), v2); }), kMsgCalcNot2Vector);
  EXPECT_EQ(RunGuarded([&] { Calc2Vector(Tree("5"), v2); }), kMsgCalcNot2Vector);
  ASSERT_EQ(RunGuarded([&] { Calc3Vector(Tree(";(#132, ,(2, 0, 0))"), v3); }), 0);
  EXPECT_NEAR(v3[2], 2.0, 1e-15);
  EXPECT_EQ(RunGuarded([&] { Calc3Vector(Tree(",(1, 2)"), v3); }), kMsgCalcNot3Vector);
  ClearErrorFlag();
  EXPECT_EQ(CalcStackCount(), 0);
}

TEST_F(CalcEvalTest, RangesEvaluateTheirEndsAndBindTheirVariable) {
  Range r;
  ObjHandle eq = Tree("=(@x, :(0, *(2, #1)))");
  ASSERT_EQ(RunGuarded([&] { InitRangeFromEq(&r, eq, 4, kRangeByCount); }), 0);
  EXPECT_NEAR(r.end, 2 * kPi, 1e-15);
  EXPECT_NEAR(r.step, kPi / 2, 1e-15);
  ObjHandle sample = Tree("*(3, @x)");
  r.put(1.5);
  r.put(2.0);  // a range binds its variable once, whatever the number of values
  EXPECT_EQ(VarBindingCount(), 1);
  EXPECT_EQ(CalcReal(sample), 6.0);
  FreeRange(&r);
  EXPECT_EQ(RaisedBy("*(3, @x)"), kMsgUndefinedValue);
}

TEST_F(CalcEvalTest, BindVarRealGivesTemporaryValuesForSampling) {
  ObjHandle t = Tree("+(@x, @x)");
  ObjHandle x = GetChild(t, 0);
  BindVarReal(x, 1.25);
  EXPECT_EQ(CalcReal(t), 2.5);
  {
    ScopedVarBinding inner(x, IntegerValue(10));
    EXPECT_EQ(CalcReal(t), 20.0);
  }
  EXPECT_EQ(CalcReal(t), 2.5);
  UnbindVar(x);
  EXPECT_EQ(VarBindingCount(), 0);
  UnbindVar(x);  // nothing left to remove
}

// A table stand-in: its value is 100 plus the argument, or the head's argument when bare.
ObjHandle gTableArgument;
void FakeTable(ObjHandle argument, ObjHandle table) {
  gTableArgument = argument;
  ObjHandle x = argument ? argument : GetChild(GetChild(table, 0), 1);
  PushReal(100 + CalcReal(x));
}

TEST_F(CalcEvalTest, DataTablesAnswerForTheFunctionTheirHeadNames) {
  ObjHandle table = Define("N(;(@y:5, @x))");
  EXPECT_EQ(RaisedBy(";(@y, 2)"), kMsgCalcNotReal);  // no table layer installed
  calc_.tableValue = FakeTable;
  ObjHandle call = Tree(";(@y, +(1, 2))");
  EXPECT_EQ(CalcReal(call), 103.0);
  EXPECT_EQ(gTableArgument, GetChild(call, 1));
  ObjHandle x = Tree("@x");
  ScopedVarBinding at(x, IntegerValue(5));
  ExpectReal("*(2, @y)", 210.0, 0);
  EXPECT_EQ(recorded_.back(), table);
}

int gPolls = 0;
void EscapeAfterAWhile() {
  if (++gPolls > 200) RaiseError(kMsgUserCancelled);
}

TEST_F(CalcEvalTest, EscapeDuringALongEvaluationRaises613AndLeavesNothingBehind) {
  Define("=(;(@term:5, @k), /(1, ^(@k, 2)))");
  ObjHandle sum = Tree("*(s(@k, 1, 100000000), ;(@term, @k))");
  gPolls = 0;
  auto escape = std::make_unique<test::AbortPoll>(EscapeAfterAWhile);
  int raised = RunGuarded([&] { CalcReal(sum); });
  escape.reset();
  ClearErrorFlag();
  EXPECT_EQ(raised, kMsgUserCancelled);
  EXPECT_GT(gPolls, 200);
  ObjHandle integral = Tree("j(*(;(#256, /(1, @x)), #16, @x), 0, 1)");
  gPolls = 0;
  escape = std::make_unique<test::AbortPoll>(EscapeAfterAWhile);
  raised = RunGuarded([&] { CalcReal(integral); });
  escape.reset();
  ClearErrorFlag();
  EXPECT_EQ(raised, kMsgUserCancelled);
}

}  // namespace
}  // namespace calvora
