// The engine's answers to the commands a user meets first, each driven on a selected
// statement and read back from the conclusion it adds.
#include <gtest/gtest.h>

#include <string>

#include "algebra/commands/manipulations/algebra_commands.h"
#include "algebra/commands/manipulations/engine_answers_fixture.h"
#include "algebra/commands/manipulations/factor_commands.h"
#include "algebra/engine/calculus/derivative.h"
#include "algebra/engine/simplifier/big_expansion.h"
#include "algebra/engine/simplifier/expand.h"
#include "algebra/engine/simplifier/simp.h"
#include "algebra/record/switches.h"
#include "core/knowledge/builtin_table.h"
#include "core/nodes/constructors.h"
#include "core/knowledge/declare.h"
#include "core/nodes/equality.h"
#include "core/nodes/memory.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/unique_tree.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

struct AnswerCase {
  void (*command)();
  const char* statement;
  const char* answer;  // in the builder's notation, bound as the statement is; or "error N"
};

class EngineAnswers : public EngineAnswersTest {
 protected:
  void Check(std::initializer_list<AnswerCase> cases) {
    for (const AnswerCase& c : cases) {
      std::string want = std::string(c.answer).rfind("error", 0) == 0 ? c.answer : Bound(c.answer);
      EXPECT_EQ(Answer(c.command, c.statement), want) << c.statement;
    }
  }
};

TEST_F(EngineAnswers, ExpandMultipliesOutWithoutRefactoring) {
  Check({
      // Fractional coefficients stay distributed.
      {DoExpand, "^(+(^(x, 2), /(1, 2)), 2)", "+(^(x, 4), ^(x, 2), /(1, 4))"},
      {DoExpand, "*(+(x, /(1, 2)), +(x, -(/(1, 2))))", "+(^(x, 2), -(/(1, 4)))"},
      {DoExpand, "*(+(x, y), +(x, -(y)))", "+(^(x, 2), -(^(y, 2)))"},
      {DoExpand, "^(+(x, y), 3)", "+(^(x, 3), *(3, ^(x, 2), y), *(3, x, ^(y, 2)), ^(y, 3))"},
      {DoExpand, "*(/(1, 3), +(*(3, x), 6), x)", "+(^(x, 2), *(2, x))"},
      // Inside a function, and over a denominator that is no number.
      {DoExpand, ";(sin, ^(+(x, 1), 2))", ";(sin, +(^(x, 2), *(2, x), 1))"},
      {DoExpand, "/(^(+(x, 1), 2), +(x, 2))",
       "+(/(^(x, 2), +(x, 2)), /(*(2, x), +(x, 2)), /(1, +(x, 2)))"},
      // What cancels is gone.
      {DoExpand, "+(^(+(x, 1), 2), -(^(+(x, -(1)), 2)))", "*(4, x)"},
  });
}

// The sizes that used to stop: more than 32,000 raw term products, exponents above 64,
// results above 4,096 terms. The user agreed to the big expansion (remembered yes).
TEST_F(EngineAnswers, BigExpansionsHaveNoSilentLimit) {
  SwitchScope agreed(*PowerExpansionRemembered(), kBigExpansionYes);
  struct Case {
    const char* statement;
    int terms;
  };
  const Case cases[] = {
      {"*(^(+(x, y, z, 1), 20), +(^(+(x, y, z, 1), 20), 1))", 12341},
      {"^(+(x, 1), 70)", 71},
      {"^(+(x, y, z, 1), 30)", 5456},
  };
  for (const Case& c : cases) {
    ObjHandle e = ExpandExpr(UniqueTree(test::BuildTree(c.statement))).release();
    EXPECT_EQ(TypeOf(e), kObjSum) << c.statement;
    EXPECT_EQ(ChildCount(e), c.terms) << c.statement;
    DisposeObj(e);
  }
  // (x + 1)^70: the middle coefficient C(70, 35) exactly.
  ObjHandle e = ExpandExpr(UniqueTree(test::BuildTree("^(+(x, 1), 70)"))).release();
  EXPECT_EQ(test::TreeText(GetChild(e, 35)), "*(n\"112186277816662845432\", ^(x, 35))");
  DisposeObj(e);
  // Past what a statement can hold, or memory: a message, not a power left as it was.
  EXPECT_EQ(Answer(DoExpand, "^(+(x, y, z, t, 1), 40)"), "error " + std::to_string(kMsgTooManyOperands));
  EXPECT_EQ(Answer(DoExpand, "^(+(x, y, z, t, 1), 400)"), "error " + std::to_string(kMsgOutOfMemory));
}

// An expansion written directly in canonical form is what the simplifier makes of it.
TEST_F(EngineAnswers, ExpandedPolynomialsAreInTheSimplifiersForm) {
  SwitchScope agreed(*PowerExpansionRemembered(), kBigExpansionYes);
  for (const char* text : {"^(+(x, -(*(2, y)), /(z, 3), 1), 5)", "*(+(^(x, 3), -(y)), +(x, y, -(7)), +(z, /(1, 2)))",
                           "*(-(+(x, y)), +(b, a, -(x)))", "^(+(*(2, @x), -(@y)), 4)"}) {
    ObjHandle e = ExpandExpr(UniqueTree(test::BuildTree(text))).release();
    ObjHandle again = SimpCopy(e).release();
    EXPECT_TRUE(IsEqual(e, again)) << text << "\n" << test::TreeText(e) << "\n" << test::TreeText(again);
    DisposeObj(again);
    DisposeObj(e);
  }
}

TEST_F(EngineAnswers, FactorSplitsCompletely) {
  Check({
      {DoFactor, "+(^(x, 64), -(1))",
       "*(+(x, -(1)), +(x, 1), +(^(x, 2), 1), +(^(x, 4), 1), +(^(x, 8), 1), +(^(x, 16), 1), +(^(x, 32), 1))"},
      {DoFactor, "+(^(x, 6), -(1))",
       "*(+(x, -(1)), +(x, 1), +(^(x, 2), -(x), 1), +(^(x, 2), x, 1))"},
      // Several variables, past the engine's own forms.
      {DoFactor, "+(^(x, 2), *(3, x), -(^(y, 2)), y, 2)", "*(+(x, y, 1), +(x, -(y), 2))"},
      // The engine's own forms as before.
      {DoFactor, "+(^(x, 2), -(1))", "*(+(x, -(1)), +(x, 1))"},
      {DoFactor, "+(^(x, 2), -(^(y, 2)))", "*(+(x, -(y)), +(x, y))"},
  });
}

TEST_F(EngineAnswers, SimplifyCancelsCommonPolynomialFactors) {
  Check({
      {DoSimplify, "/(+(^(x, 2), -(1)), +(x, -(1)))", "+(x, 1)"},
      {DoSimplify, "/(+(^(x, 2), *(2, x, y), ^(y, 2)), +(x, y))", "+(x, y)"},
      {DoSimplify, "/(+(^(x, 2), -(1)), +(^(x, 2), *(2, x), 1))", "/(+(x, -(1)), +(x, 1))"},
      {DoSimplify, "/(+(^(x, 3), -(1)), +(*(2, x), -(2)))", "/(+(^(x, 2), x, 1), 2)"},
  });
}

TEST_F(EngineAnswers, SimplifyGivesTheElementaryValues) {
  Check({
      {DoSimplify, ";(ln, 1)", "0"},
      {DoSimplify, ";(ln, e)", "1"},
      {DoSimplify, ";(log, 10)", "1"},
      {DoSimplify, "^(e, 0)", "1"},
      {DoSimplify, ";(exp, 0)", "1"},
      {DoSimplify, ";(sin, 0)", "0"},
      {DoSimplify, ";(cos, pi)", "-(1)"},
      {DoSimplify, ";(cos, /(pi, 2))", "0"},
      {DoSimplify, ";(sin, /(pi, 6))", "/(1, 2)"},
      {DoSimplify, ";(sin, *(/(3, 2), pi))", "-(1)"},
      {DoSimplify, ";(cos, /(pi, 4))", "/(%(2), 2)"},
      {DoSimplify, ";(tan, /(pi, 4))", "1"},
      {DoSimplify, ";(arctan, 0)", "0"},
      {DoSimplify, ";(cosh, 0)", "1"},
      // ln(e^u) is u only where the imaginary part of u lies in (-pi, pi]: it stays.
      {DoSimplify, ";(ln, ^(e, x))", "none"},
      // exp(u) and e^u are one function.
      {DoSimplify, "+(;(exp, x), -(^(e, x)))", "0"},
      {DoSimplify, "*(;(exp, x), ^(e, x))", "^(e, *(2, x))"},
  });
}

// The principal square root of a negative number, once the imaginary unit is declared.
TEST_F(EngineAnswers, SquareRootsOfNegativeNumbersAreImaginary) {
  EXPECT_EQ(Answer(DoSimplify, "%(-(4))"), "none") << "no imaginary unit declared";
  DeclareBuiltin(root_, kBuiltinImaginaryI);
  Rebind();
  Check({
      {DoSimplify, "%(-(4))", "*(2, i)"},
      {DoSimplify, "%(-(2))", "*(%(2), i)"},
      {DoSimplify, "^(%(-(4)), 2)", "-(4)"},
      {DoSimplify, "*(i, i, i)", "-(i)"},
      {DoSimplify, "/(1, i)", "-(i)"},
  });
}

TEST_F(EngineAnswers, SimplifyWorksOutDefiniteIntegrals) {
  Check({
      {DoSimplify, "j(*(^(x, 2), d, x), 0, 1)", "/(1, 3)"},
      {DoSimplify, "j(*(;(sin, x), d, x), 0, pi)", "2"},
      {DoSimplify, "j(*(;(exp, x), d, x), 0, 1)", "+(e, -(1))"},
      {DoSimplify, "j(*(/(1, x), d, x), 1, 2)", ";(ln, 2)"},
      {DoSimplify, "j(*(x, d, x), 0, a)", "/(^(a, 2), 2)"},
      // 1/x has no antiderivative continuous across 0: the integral stays (722).
      {DoSimplify, "j(*(/(1, x), d, x), -(1), 1)", "error 722"},
  });
}

TEST_F(EngineAnswers, TheIntegralOfAPowerHasItsLogarithmicCase) {
  std::string answer = Answer(DoSimplify, "j(*(^(x, n), d, x))");
  EXPECT_NE(answer.find("{(m(/(^(@x, +(n, 1)), +(n, 1)), \\(n, -(1)); ;(#307, |(@x)), =(n, -(1))))"),
            std::string::npos)
      << answer;
}

TEST_F(EngineAnswers, TypedLimitsOfContinuousExpressionsSimplify) {
  Check({
      {DoSimplify, "l(x, 2, +(^(x, 2), 1))", "5"},
      {DoSimplify, "l(x, 1, /(+(^(x, 2), -(1)), +(x, -(1))))", "2"},
      {DoSimplify, "l(x, a, ;(sin, x))", ";(sin, a)"},
      // No value at the point: the limit stays.
      {DoSimplify, "l(x, 0, /(;(sin, x), x))", "none"},
      {DoSimplify, "l(x, 0, /(1, x))", "none"},
  });
}

// The chain rule through nested functions gives one flat product of the outer derivatives,
// already in the simplifier's form.
TEST_F(EngineAnswers, NestedFunctionsDifferentiateToOneFlatProduct) {
  Check({{DoSimplify, "p[u](x, ;(sin, ;(sin, ;(sin, x))))",
          "*(;(cos, x), ;(cos, ;(sin, x)), ;(cos, ;(sin, ;(sin, x))))"}});
  std::string nested = "x";
  for (int i = 0; i < 40; ++i) nested = ";(sin, " + nested + ")";
  ObjHandle e = Statement(nested);
  ObjHandle d = DerivativeOf(e, x_);
  EXPECT_EQ(TypeOf(d), kObjProduct);
  EXPECT_EQ(ChildCount(d), 40);
  ObjHandle again = SimpCopy(d).release();
  EXPECT_TRUE(IsEqual(d, again));
  DisposeObj(again);
  DisposeObj(d);
}

}  // namespace
}  // namespace calvora
