// Classes of everyday cases through the commands, as a user meets them: a statement is
// selected and Simplify runs on it with the integral table loaded. Antiderivatives are
// checked by differentiating back, limits and definite integrals against their exact form.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <vector>
#include <string>

#include "algebra/commands/manipulations/algebra_commands.h"
#include "algebra/commands/macros/limit_macros.h"
#include "algebra/commands/macros/macro_install.h"
#include "algebra/commands/manipulations/engine_answers_fixture.h"
#include "algebra/engine/calculus/derivative.h"
#include "algebra/engine/calculus/integrate_table.h"
#include "algebra/engine/rewrites/manip.h"
#include "algebra/eval_util.h"
#include "algebra/integrate_fixture.h"
#include "algebra/record/switches.h"
#include "calc/evaluator/calculator.h"
#include "core/knowledge/builtin_table.h"
#include "core/nodes/constructors.h"
#include "core/knowledge/matcher.h"
#include "core/knowledge/declare.h"
#include "core/nodes/items.h"
#include "core/nodes/placement.h"
#include "core/nodes/equality.h"
#include "core/errors.h"
#include "core/nodes/obj_traits.h"
#include "support/tree_builder.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/obj_types.h"

namespace calvora {
namespace {

class EngineClasses : public EngineAnswersTest {
 protected:
  void SetUp() override {
    EngineAnswersTest::SetUp();
    DeclareBuiltin(root_, kBuiltinInfinityCode);
    Rebind();
    LoadIntegralTable();
  }
  void TearDown() override {
    UnloadIntegralTable();
    EngineAnswersTest::TearDown();
  }

  struct Antiderivative {
    const char* integrand;
    double lo, hi;  // the interval the case is meant for (the check samples [0.3, 2.3])
  };
  // ∫ f dx through Simplify: an answer free of integrals whose derivative is f.
  void ExpectIntegrated(std::initializer_list<Antiderivative> cases) {
    SwitchScope noConstant(AutoCasingFlag(), 0);
    for (const Antiderivative& c : cases) {
      std::string integral = std::string("j(*(") + c.integrand + ", d, x))";
      std::string answer = Answer(DoSimplify, integral);
      ASSERT_EQ(answer.find("error"), std::string::npos) << c.integrand << " -> " << answer;
      ASSERT_NE(answer, "none") << c.integrand;
      ObjHandle F = ConclusionExpression();
      EXPECT_FALSE(integrate_test::HoldsType(F, kObjIntegral)) << c.integrand << " -> " << answer;
      ObjHandle dF = DerivativeOf(F, x_);
      EXPECT_EQ(test::SameValueByCalculator(dF, Statement(c.integrand)), "") << c.integrand << " -> " << answer;
      DisposeObj(dF);
    }
  }
  using Command = EngineAnswersTest::Command;
  struct Exact {
    const char* statement;
    const char* answer;  // bound as the statement is, or "none" / "error N"
  };
  void ExpectExact(std::initializer_list<Exact> cases) {
    for (const Exact& c : cases) {
      std::string want = std::string(c.answer) == "none" || std::string(c.answer).rfind("error", 0) == 0
                             ? c.answer
                             : Bound(c.answer);
      EXPECT_EQ(Answer(DoSimplify, c.statement), want) << c.statement;
    }
  }
  static ObjHandle FirstOccurrence(ObjHandle tree, ObjHandle x) {
    if (IsEqual(tree, x)) return tree;
    for (int i = FirstChildIndex(tree); i < ChildCount(tree); ++i)
      if (IsOperandSlot(tree, i))
        if (ObjHandle found = FirstOccurrence(GetChild(tree, i), x)) return found;
    return kNoObj;
  }
  // The expression of the conclusion the last command added.
  ObjHandle ConclusionExpression() { return GetChild(Items(root_).back(), 0); }
};

TEST_F(EngineClasses, IntegrateIsLinearOverSumsTimesAFactor) {
  ExpectIntegrated({
      {"*(+(*(3, ^(x, 2)), 5), ;(exp, x))", -2, 2},
      {"*(+(x, 1), +(x, -(2)), ;(sin, x))", -2, 2},
      {"*(a, +(;(cos, x), ^(x, 3)))", -2, 2},
      {"*(7, x, ;(exp, *(2, x)))", -2, 2},
  });
}

TEST_F(EngineClasses, IntegrateSubstitutesWhenTheIntegrandHoldsTheInnerDerivative) {
  ExpectIntegrated({
      {"/(;(sin, x), ^(;(cos, x), 3))", -1, 1},
      {"*(^(e, x), ;(cos, ^(e, x)))", -2, 2},
      {"/(;(ln, *(a, x)), x)", 0.3, 3},
      {"/(x, +(^(x, 2), ^(a, 2)))", -2, 2},
      {"*(^(x, 2), ;(sin, ^(x, 3)))", -2, 2},
      {"/(;(cos, x), +(1, ^(;(sin, x), 2)))", -2, 2},
  });
}

TEST_F(EngineClasses, IntegrateByPartsWithLogarithms) {
  ExpectIntegrated({
      {"*(%(x), ;(ln, x))", 0.3, 3},
      {"*(^(x, 3), ;(ln, x))", 0.3, 3},
      {"*(x, ^(;(ln, x), 2))", 0.3, 3},
      {"/(;(ln, x), ^(x, 2))", 0.3, 3},
  });
}

// Parameters declared constant (a, b) or variables declared independent of x (y, z, t):
// 1/(c + b x^2) by the table, 1/(c2 x^2 + c1 x + c0) in its arctangent form.
TEST_F(EngineClasses, IntegrateReciprocalQuadraticsWithParameters) {
  DeclareVar("b", 1, root_);
  AppendProp(NewIndependence(test::BuildTree(",(x, y, z, t)"), 1), root_);
  Rebind();
  ExpectIntegrated({
      {"/(1, +(a, *(b, ^(x, 2))))", -2, 2},
      {"/(1, +(y, *(z, ^(x, 2))))", -2, 2},
      {"/(1, +(1, *(z, ^(x, 2))))", -2, 2},
      {"/(1, +(*(a, ^(x, 2)), *(b, x), 1))", -2, 2},
      {"/(1, +(*(y, ^(x, 2)), *(z, x), t))", -2, 2},
      {"/(x, +(^(x, 2), ^(y, 2)))", -2, 2},
  });
}

TEST_F(EngineClasses, DefiniteIntegralsTakeTheirValuesAtInfinity) {
  ExpectExact({
      {"j(*(/(1, +(1, ^(x, 2))), d, x), -(oo), oo)", "pi"},
      {"j(*(/(1, +(1, ^(x, 2))), d, x), 0, oo)", "/(pi, 2)"},
      {"j(*(^(x, -(2)), d, x), 1, oo)", "1"},
      {"j(*(;(exp, -(x)), d, x), 0, oo)", "1"},
      // Divergent: no value, the integral stays.
      {"j(*(/(1, x), d, x), 1, oo)", "error 722"},
  });
}

// An antiderivative without a value at an end takes its one-sided limit there.
TEST_F(EngineClasses, ImproperDefiniteIntegralsTakeOneSidedLimitsAtTheirEnds) {
  ExpectExact({
      {"j(*(;(ln, x), d, x), 0, 1)", "-(1)"},
      {"j(*(*(x, ;(ln, x)), d, x), 0, 1)", "-(/(1, 4))"},
      {"j(*(;(ln, x), d, x), 1, 0)", "1"},
      {"j(*(/(1, %(x)), d, x), 0, 4)", "4"},
      // Divergent at 0: no value.
      {"j(*(/(1, x), d, x), 0, 1)", "error 722"},
      {"j(*(/(;(ln, x), x), d, x), 0, 1)", "error 722"},
  });
}

// An antiderivative whose arc tangent jumps inside the interval is corrected by its jumps.
TEST_F(EngineClasses, DefiniteIntegralsAreCorrectedByTheJumpsOfTheirAntiderivatives) {
  ExpectExact({
      // pi/sqrt(3): the antiderivative atan(sqrt(3) sin x/(2 cos x + 1))/sqrt(3) jumps at 2 pi/3.
      {"j(*(/(1, +(2, ;(cos, x))), d, x), 0, pi)", "/(*(%(3), pi), 3)"},
      {"j(*(/(1, +(2, ;(cos, x))), d, x), 0, *(2, pi))", "/(*(2, %(3), pi), 3)"},
      {"j(*(/(1, +(2, ;(cos, x))), d, x), pi, 0)", "-(/(*(%(3), pi), 3))"},
      // No jump inside: nothing to correct.
      {"j(*(/(1, +(2, ;(cos, x))), d, x), 0, /(pi, 2))", "/(*(%(3), ;(arctan, %(3))), 3)"},
  });
}

TEST_F(EngineClasses, LimitsAtInfinityOfSumsAndDifferences) {
  ExpectExact({
      {"l(x, oo, +(1, /(1, x)))", "1"},
      {"l(x, oo, +(%(+(x, 1)), -(%(x))))", "0"},
      {"l(x, oo, ;(arctan, x))", "/(pi, 2)"},
      {"l(x, -(oo), +(2, ;(exp, x)))", "2"},
      {"l(x, oo, /(+(*(2, x), 1), +(x, 3)))", "none"},  // infinity over infinity: not by form
      {"l(x, oo, ;(sin, x))", "none"},
  });
}

TEST_F(EngineClasses, SimplifyUsesThePythagoreanIdentity) {
  ExpectExact({
      {"+(^(;(sin, x), 2), ^(;(cos, x), 2))", "1"},
      {"*(3, +(^(;(sin, x), 2), ^(;(cos, x), 2)))", "3"},
      {"+(*(a, ^(;(sin, *(2, x)), 2)), *(a, ^(;(cos, *(2, x)), 2)), x)", "+(a, x)"},
      {"+(*(x, ^(;(sin, y), 2)), *(x, ^(;(cos, y), 2)), x)", "*(2, x)"},
      // 1 - sin^2 = cos^2, times a number, beside other terms.
      {"+(1, -(^(;(sin, x), 2)))", "^(;(cos, x), 2)"},
      {"+(3, -(*(3, ^(;(sin, *(2, x)), 2))))", "*(3, ^(;(cos, *(2, x)), 2))"},
      {"+(x, 2, -(*(2, ^(;(sin, x), 2))))", "+(*(2, ^(;(cos, x), 2)), x)"},
      {"+(1, -(*(2, ^(;(sin, x), 2))))", "+(-(*(2, ^(;(sin, x), 2))), 1)"},
      // Different arguments or coefficients: no identity.
      {"+(^(;(sin, x), 2), ^(;(cos, y), 2))", "+(^(;(cos, y), 2), ^(;(sin, x), 2))"},
  });
}

// Sums of fractions in one variable go over one denominator, the least common multiple of
// theirs, and what then cancels does.
TEST_F(EngineClasses, SimplifyPutsSumsOfFractionsOverOneDenominator) {
  ExpectExact({
      {"+(/(1, +(x, 1)), /(1, +(x, -(1))))", "/(*(2, x), +(^(x, 2), -(1)))"},
      {"+(/(x, +(x, 1)), /(1, +(x, 1)))", "1"},
      {"+(/(1, +(x, 1)), -(/(1, +(x, -(1)))))", "-(/(2, +(^(x, 2), -(1))))"},
      {"+(/(1, x), /(1, ^(x, 2)))", "/(+(x, 1), ^(x, 2))"},
      {"+(/(2, +(^(x, 2), -(1))), /(1, +(x, 1)))", "/(1, +(x, -(1)))"},
      {"+(x, /(1, +(x, 1)), /(1, +(x, -(1))))", "/(+(^(x, 3), x), +(^(x, 2), -(1)))"},
      // One fraction, or terms over one denominator that nothing cancels: as they were.
      {"+(x, /(1, +(x, 1)))", "none"},
      {"+(/(x, +(x, 2)), /(1, +(x, 2)))", "none"},
  });
}

TEST_F(EngineClasses, CancellationIsNotBlockedByANumericContent) {
  ExpectExact({
      {"/(+(*(2, ^(x, 2)), *(4, x), 2), ^(+(x, 1), 2))", "2"},
      {"/(+(*(3, x), 3), +(^(x, 2), -(1)))", "/(3, +(x, -(1)))"},
      {"/(*(6, +(x, y)), *(4, +(^(x, 2), -(^(y, 2)))))", "/(3, *(2, +(x, -(y))))"},
  });
}

// Isolate on the variable of an equation: the roots it concludes, as texts.
TEST_F(EngineClasses, IsolateUndoesExponentialsLogarithmsAndVariableExponents) {
  struct Case {
    const char* equation;
    const char* root;  // bound as the equation is
  };
  const Case cases[] = {
      {"=(^(e, x), 3)", "=(x, ;(ln, 3))"},
      {"=(;(exp, x), 3)", "=(x, ;(ln, 3))"},
      {"=(;(ln, x), 3)", "=(x, ^(e, 3))"},
      {"=(^(2, x), 10)", "=(x, /(;(ln, 10), ;(ln, 2)))"},
      {"=(+(^(2, +(x, 1)), 1), 9)", "=(x, 2)"},
  };
  for (const Case& c : cases) {
    ObjHandle equation = Statement(c.equation);
    std::size_t before = Items(root_).size();
    SelectOnly(FirstOccurrence(equation, x_));
    ASSERT_EQ(RunGuarded([] { DoIsolate(); }), 0) << c.equation;
    ASSERT_EQ(Items(root_).size(), before + 1) << c.equation;
    EXPECT_EQ(test::TreeText(ConclusionExpression()), Bound(c.root)) << c.equation;
  }
}

// Isolate on a cubic or quartic whose variable occurs more than once: the roots of its
// factors over the rationals, one case each, every root checked in the equation.
TEST_F(EngineClasses, IsolateSolvesCubicsAndQuarticsByRationalFactors) {
  struct Case {
    const char* equation;
    std::vector<std::string> roots;  // as the cases give them, bound as the equation is
  };
  const Case cases[] = {
      {"=(+(^(x, 3), *(-(6), ^(x, 2)), *(11, x), -(6)), 0)", {"3", "2", "1"}},
      {"=(^(x, 3), +(*(6, ^(x, 2)), *(-(11), x), 6))", {"3", "2", "1"}},
      {"=(+(*(2, ^(x, 3)), *(-(3), ^(x, 2)), *(-(3), x), 2), 0)", {"2", "-(1)", "/(1, 2)"}},
      {"=(+(^(x, 3), -(x)), 0)", {"1", "0", "-(1)"}},
      {"=(+(^(x, 4), *(-(5), ^(x, 2)), 4), 0)", {"2", "1", "-(1)", "-(2)"}},
      // A quadratic factor gives its two roots by the formula.
      {"=(+(^(x, 3), *(-(3), ^(x, 2)), *(-(3), x), 9), 0)", {"3", "-(%(3))", "%(3)"}},
      // An irreducible cubic: no roots by factoring.
      {"=(+(^(x, 3), x), 1)", {}},
  };
  for (const Case& c : cases) {
    ObjHandle equation = Statement(c.equation);
    std::size_t before = Items(root_).size();
    SelectOnly(FirstOccurrence(equation, x_));
    int message = RunGuarded([] { DoIsolate(); });
    ClearErrorFlag();
    std::vector<std::string> roots;
    std::vector<ObjHandle> items = Items(root_);
    for (std::size_t i = before; i < items.size(); ++i) {
      ObjHandle root = GetChild(GetChild(Items(items[i]).front(), 0), 1);
      roots.push_back(test::TreeText(root));
      ObjHandle residue = ReplaceAll(MakeDifference(DupObj(GetChild(equation, 0)), DupObj(GetChild(equation, 1))), x_, root);
      double r = NAN;
      EXPECT_EQ(RunGuarded([&] { r = CalcReal(residue); }), 0) << c.equation;
      EXPECT_NEAR(r, 0, 1e-9) << c.equation << " at " << roots.back();
      DisposeObj(residue);
    }
    std::vector<std::string> want;
    for (const std::string& r : c.roots) want.push_back(Bound(r));
    EXPECT_EQ(roots, want) << c.equation;
    if (c.roots.empty()) {
      EXPECT_EQ(message, kMsgCannotIsolate) << c.equation;
    }
  }
}

// The limit macros on the forms 0 times infinity, infinity - infinity and 1^infinity: the
// body is rewritten into a quotient (a product over a reciprocal, a sum over one
// denominator, a power through its logarithm) and the rule applied to that.
TEST_F(EngineClasses, LimitMacrosRewriteTheOtherIndeterminateForms) {
  RegisterMacroManipulations();
  struct Case {
    Command command;
    const char* limit;
    const char* value;  // bound as the limit is, or "error N"
  };
  const std::string notZeroOverZero = "error " + std::to_string(kMsgNotZeroOverZero);
  const Case cases[] = {
      // 0 times infinity.
      {DoLimitByLHopital, "l(x, ^(0, PLUS), *(x, ;(ln, x)))", "0"},
      {DoLimitByLHopital, "l(x, ^(0, PLUS), *(%(x), ;(ln, x)))", "0"},
      {DoLimitByLHopital, "l(x, oo, *(x, ;(sin, /(1, x))))", "1"},
      {DoLimitByLHopital, "l(x, ^(0, PLUS), *(;(sin, x), ;(ln, x)))", "0"},
      // Infinity - infinity at a finite point, by either macro.
      {DoLimitByLHopital, "l(x, 1, +(/(1, +(1, -(x))), -(/(3, +(1, -(^(x, 3)))))))", "-(1)"},
      {DoLimitByFactoring, "l(x, 1, +(/(1, +(1, -(x))), -(/(3, +(1, -(^(x, 3)))))))", "-(1)"},
      {DoLimitByFactoring, "l(x, 2, +(/(1, +(x, -(2))), -(/(4, +(^(x, 2), -(4))))))", "/(1, 4)"},
      {DoLimitByLHopital, "l(x, 0, +(/(1, x), -(/(1, ;(sin, x)))))", "0"},
      // 1^infinity and 0^0.
      {DoLimitByLHopital, "l(x, oo, ^(+(1, /(1, x)), x))", "e"},
      {DoLimitByLHopital, "l(x, oo, ^(+(1, /(a, x)), x))", "^(e, a)"},
      {DoLimitByLHopital, "l(x, oo, ^(+(1, /(2, x)), *(3, x)))", "^(e, 6)"},
      {DoLimitByLHopital, "l(x, 1, ^(x, /(1, +(1, -(x)))))", "/(1, e)"},
      {DoLimitByLHopital, "l(x, ^(0, PLUS), ^(x, x))", "1"},
      // Infinity over infinity at infinity.
      {DoLimitByLHopital, "l(x, oo, /(;(ln, x), x))", "0"},
      {DoLimitByLHopital, "l(x, oo, /(x, ;(exp, x)))", "0"},
      // Not indeterminate: nothing to rewrite.
      {DoLimitByLHopital, "l(x, 1, *(x, ;(ln, +(x, 1))))", notZeroOverZero.c_str()},
      {DoLimitByLHopital, "l(x, 0, ^(+(x, 2), x))", notZeroOverZero.c_str()},
  };
  for (const Case& c : cases) {
    std::string want = std::string(c.value).rfind("error", 0) == 0 ? c.value : Bound(c.value);
    EXPECT_EQ(Answer(c.command, c.limit), want) << c.limit;
  }
}

}  // namespace
}  // namespace calvora
