#include "algebra/engine/calculus/derivative.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "algebra/derivative_fixture.h"
#include "algebra/engine/simplifier/simp.h"
#include "calc/evaluator/calc_bindings.h"
#include "calc/evaluator/calculator.h"
#include "core/knowledge/binding.h"
#include "core/knowledge/build_knowledge.h"
#include "core/nodes/constructors.h"
#include "core/knowledge/declare.h"
#include "core/errors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/placement.h"
#include "core/knowledge/theory.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using test::TreeText;

// f(t) through the calculator with x = t and the other variables at fixed values.
double ValueAt(DerivativeTest& fx, ObjHandle e, double t) {
  double v = NAN;
  BindVarReal(fx.x_, t);
  BindVarReal(fx.y_, 0.7);
  int raised = RunGuarded([&] { v = CalcReal(e); });
  UnbindVar(fx.y_);
  UnbindVar(fx.x_);
  ClearErrorFlag();
  return raised ? NAN : v;
}

// The empty text when the derivative agrees with central differences at a few points.
std::string AgreesWithDifferences(DerivativeTest& fx, ObjHandle e, ObjHandle d) {
  for (double t : {0.31, 0.47, 0.66, 0.83}) {
    const double h = 1e-5;
    double numeric = (ValueAt(fx, e, t + h) - ValueAt(fx, e, t - h)) / (2 * h);
    double symbolic = ValueAt(fx, d, t);
    if (!std::isfinite(numeric) || !std::isfinite(symbolic) ||
        std::fabs(numeric - symbolic) > 1e-6 * std::fmax(1.0, std::fabs(numeric)))
      return TreeText(d) + " at " + std::to_string(t) + ": " + std::to_string(symbolic) +
             " but differences give " + std::to_string(numeric);
  }
  return "";
}

TEST_F(DerivativeTest, TableOfDerivativesAgreesWithFiniteDifferences) {
  const char* cases[] = {
      "+(^(x, 3), *(2, x), 5)",     "/(1, +(1, x))",          "%(+(1, ^(x, 2)))",
      "$(+(2, x), 3)",              "$(+(x, -(2)), 3)",       "|(+(x, -(1)))",
      "^(x, x)",                    "^(2, x)",                "^(e, *(2, x))",
      "^(x, /(1, 2))",              "^(+(1, x), -(3))",       "*(3, ^(x, 2), ;(cos, x))",
      ";(sin, *(2, x))",            ";(cos, x)",              ";(tan, x)",
      ";(csc, x)",                  ";(sec, x)",              ";(cot, x)",
      ";(arcsin, x)",               ";(arccos, x)",           ";(arctan, x)",
      ";(arccot, x)",               ";(arcsec, +(x, 1))",     ";(arccsc, +(x, 1))",
      ";(sinh, x)",                 ";(cosh, x)",             ";(tanh, x)",
      ";(csch, x)",                 ";(sech, x)",             ";(coth, x)",
      ";(arcsinh, x)",              ";(arccosh, +(x, 1))",    ";(arctanh, x)",
      ";(arccoth, +(x, 1))",        ";(arcsech, x)",          ";(arccsch, x)",
      ";(exp, ^(x, 2))",            ";(ln, +(x, 1))",         ";(log, x)",
      "-(;(sin, x))",
      "*(x, ;(sin, x), ;(ln, x))",  "/(;(sin, x), +(x, 2))",  ";(sin, ;(cos, ^(x, 2)))",
      "/(^(x, 2), ;(exp, x))",      "j(*(t, d, t), 0, ^(x, 2))",
      "j(*(;(cos, t), d, t), x, 1)",
  };
  for (const char* text : cases) {
    ObjHandle e = Expr(text);
    ObjHandle d = DerivativeOf(e, x_);
    EXPECT_EQ(AgreesWithDifferences(*this, e, d), "") << text;
    EXPECT_EQ(test::TreeLinkFault(d), "") << text;
    DisposeObj(d);
  }
}

// A random expression in x of the given depth, in the builder's notation.
std::string RandomExpr(std::mt19937& rng, int depth) {
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  if (depth == 0) return pick(3) == 0 ? std::to_string(pick(5) + 1) : "x";
  std::string a = RandomExpr(rng, depth - 1), b = RandomExpr(rng, depth - 1);
  switch (pick(9)) {
    case 0: return "+(" + a + ", " + b + ")";
    case 1: return "*(" + a + ", " + b + ")";
    case 2: return "/(" + a + ", +(2, ^(" + b + ", 2)))";
    case 3: return "^(" + a + ", " + std::to_string(pick(4) + 2) + ")";
    case 4: return ";(sin, " + a + ")";
    case 5: return ";(cos, " + a + ")";
    case 6: return ";(exp, /(" + a + ", 4))";
    case 7: return ";(ln, +(1, ^(" + a + ", 2)))";
    default: return "+(" + a + ", -(" + b + "))";
  }
}

TEST_F(DerivativeTest, RandomCompositionsAgreeWithFiniteDifferences) {
  std::mt19937 rng(2024);
  for (int i = 0; i < 40; ++i) {
    std::string text = RandomExpr(rng, 3);
    ObjHandle e = Expr(text);
    ObjHandle d = DerivativeOf(e, x_);
    EXPECT_EQ(AgreesWithDifferences(*this, e, d), "") << text;
    DisposeObj(d);
  }
}

TEST_F(DerivativeTest, ExactResultsOfTheRules) {
  const std::pair<const char*, const char*> cases[] = {
      {"+(^(x, 3), 5)", "*(3, ^(x, 2))"},
      {"*(a, x)", "a"},
      {"3", "0"},
      {"x", "1"},
      {"a", "0"},
      {";(sin, x)", ";(cos, x)"},
      {";(abs, x)", "/(x, ;(abs, x))"},                // the calculator has no abs to compare
      {"j(*(;(sin, x), d, x))", ";(sin, x)"},       // the fundamental theorem
      {"m(x, ^(x, 2); 1, a)", "m(1, *(2, x); 0, 0)"},  // cell by cell
  };
  for (const auto& [text, expected] : cases) {
    ObjHandle e = Expr(text);
    ObjHandle want = Expr(expected);
    ObjHandle d = DerivativeOf(e, x_);
    EXPECT_EQ(TreeText(d), TreeText(want)) << text;
    DisposeObj(d);
  }
}

TEST_F(DerivativeTest, TheArgumentsStayTheCallersAndUnchanged) {
  ObjHandle e = Expr("*(x, ;(sin, x))");
  std::string before = TreeText(e);
  ObjHandle d = DerivativeOf(e, x_);
  EXPECT_EQ(TreeText(e), before);
  EXPECT_EQ(TreeText(x_), "@x");
  DisposeObj(d);
}

TEST_F(DerivativeTest, ADependentVariableStaysAnUnevaluatedDerivative) {
  ObjHandle e = Expr("+(^(x, 2), y)");
  ObjHandle d = DerivativeOf(e, x_);
  // d/dx (x^2 + y) = 2x + dy/dx, the derivative of y kept as the 'p' node of notation 'u'.
  ObjHandle dy = MakeDerivativeNode(y_, x_, false);
  EXPECT_NE(TreeText(d).find(TreeText(dy)), std::string::npos) << TreeText(d);
  EXPECT_NE(TreeText(d).find("*(2, @x)"), std::string::npos) << TreeText(d);
  // The partial derivative holds y fixed.
  ObjHandle p = PartialDerivativeOf(e, x_);
  EXPECT_EQ(TreeText(p), "*(2, @x)");
  for (ObjHandle h : {d, dy, p}) DisposeObj(h);
}

TEST_F(DerivativeTest, AnUndeclaredNameIsAParameter) {
  ObjHandle e = test::BuildTree("+(*(b, ^(x, 2)), c)");
  ObjHandle x = test::BuildTree("x");
  ObjHandle d = DerivativeOf(e, x);
  EXPECT_EQ(TreeText(d), "*(2, b, x)");
  for (ObjHandle h : {e, x, d}) DisposeObj(h);
}

TEST_F(DerivativeTest, DeclaredIndependenceMakesTheDerivativeZero) {
  AppendProp(NewIndependence(test::BuildTree(",(x, z)"), 1), root_);
  Rebind();
  ObjHandle e = Expr("*(z, ^(x, 2))");
  ObjHandle d = DerivativeOf(e, x_);
  EXPECT_EQ(TreeText(d), TreeText(Expr("*(2, x, z)")));
  ObjHandle dz = DerivativeOf(z_, x_);
  EXPECT_EQ(TreeText(dz), "0");
  // y is not declared independent of x.
  ObjHandle dy = DerivativeOf(y_, x_);
  EXPECT_EQ(TypeOf(dy), kObjDerivative);
  for (ObjHandle h : {d, dz, dy}) DisposeObj(h);
}

TEST_F(DerivativeTest, ChainRuleThroughUserFunctions) {
  // f(x): the derivative of the function, kept as df(x)/dx.
  ObjHandle fx = Expr(";(f, x)");
  ObjHandle d = DerivativeOf(fx, x_);
  ObjHandle want = MakeDerivativeNode(fx, x_, false);
  EXPECT_EQ(TreeText(d), TreeText(want));
  // f(x^2) cannot be written as the derivative of f at x^2 and stays whole.
  ObjHandle fx2 = Expr(";(f, ^(x, 2))");
  ObjHandle d2 = DerivativeOf(fx2, x_);
  ObjHandle want2 = MakeDerivativeNode(fx2, x_, false);
  EXPECT_EQ(TreeText(d2), TreeText(want2));
  // sin(f(x)) goes through the chain rule to the inner derivative.
  ObjHandle s = Expr(";(sin, ;(f, x))");
  ObjHandle ds = DerivativeOf(s, x_);
  EXPECT_NE(TreeText(ds).find(TreeText(want)), std::string::npos) << TreeText(ds);
  EXPECT_NE(TreeText(ds).find(";(#257, ;(@f:5, @x))"), std::string::npos) << TreeText(ds);
  for (ObjHandle h : {d, want, d2, want2, ds}) DisposeObj(h);
}

TEST_F(DerivativeTest, EquationsGoSideBySideAndInequalitiesStayWhole) {
  ObjHandle eq = DerivativeOf(Expr("=(^(x, 2), *(a, x))"), x_);
  EXPECT_EQ(TreeText(eq), TreeText(Expr("=(*(2, x), a)")));
  ObjHandle lt = DerivativeOf(Expr("<(x, +(x, 1))"), x_);
  EXPECT_EQ(TypeOf(lt), kObjDerivative);
  for (ObjHandle h : {eq, lt}) DisposeObj(h);
}

TEST_F(DerivativeTest, MissingBuiltinsLeaveTheDerivativeUnevaluated) {
  // sec' needs tan; without a declaration of tan nothing is declared behind the user's back.
  ObjHandle fresh = NewMainTheory(nullptr);
  DeclareVar("u", 2, fresh);
  DeclareBuiltin(fresh, 261);
  ObjHandle given = NewProp(test::BuildTree(";(sec, u)"));
  AppendProp(given, fresh);
  BuildKnowledge(fresh);
  SetTheory(fresh);
  ObjHandle u = MakeVarRef(VarLookupStr(fresh, "u"));
  ObjHandle d = DerivativeOf(GetChild(given, 0), u);
  EXPECT_EQ(TypeOf(d), kObjDerivative) << TreeText(d);
  SetTheory(root_);
  for (ObjHandle h : {d, u, fresh}) DisposeObj(h);
}

TEST_F(DerivativeTest, TheSimplifierCarriesOutDerivativeNodes) {
  const std::pair<const char*, const char*> cases[] = {
      {"p[u](x, ^(x, 2))", "*(2, x)"},
      {"p[u](x, p[u](x, ^(x, 3)))", "*(6, x)"},       // nested
      {"+(p[u](x, ;(sin, x)), 1)", "+(;(cos, x), 1)"},
      {"p[v](x, *(x, y))", "y"},                        // partial: y held fixed
      // The operator form acts on the factors after it, the innermost operator first.
      {"*(p[d](x), ^(x, 3))", "*(3, ^(x, 2))"},
      {"*(p[d](x), p[d](x), ^(x, 3))", "*(6, x)"},
      {"*(2, p[d](x), ^(x, 3))", "*(6, ^(x, 2))"},
      {"*(p[p](x), x, y)", "y"},
  };
  for (const auto& [text, expected] : cases) {
    ObjHandle r = SimpCopy(Expr(text)).release();
    EXPECT_EQ(TreeText(r), TreeText(Expr(expected))) << text;
    DisposeObj(r);
  }
  // What cannot be done keeps its shape: dy/dx, a derivative in a number, f of an expression.
  // An operator without a variable keeps its operand after it.
  for (const char* text : {"p[u](x, y)", "p[u](3, x)", "p[u](x, ;(f, ^(x, 2)))", "*(p[d](?), ^(x, 3))"}) {
    ObjHandle e = Expr(text);
    ObjHandle r = SimpCopy(e).release();
    EXPECT_EQ(TreeText(r), TreeText(e)) << text;
    DisposeObj(r);
  }
}

// A derivative that is the whole expression ends the simplification once its own result is
// simplified to its end: that result must be one no further pass changes.
TEST_F(DerivativeTest, AWholeDerivativeIsSimplifiedToItsEnd) {
  for (const char* text :
       {"p[u](x, %(+(^(x, 2), 1)))", "p[u](x, %(/(x, +(x, 1))))", "p[u](x, ^(+(x, 1), /(1, 2)))",
        "p[u](x, ;(sin, ;(sin, ;(sin, ;(sin, ;(sin, x))))))", "p[u](x, *(;(sin, x), ^(x, 3)))",
        "p[u](x, /(+(x, 1), +(x, -(1))))", "p[u](x, p[u](x, ^(;(sin, x), 3)))",
        "p[v](x, *(^(x, 2), y, ;(sin, *(x, y))))"}) {
    ObjHandle e = Expr(text);
    ObjHandle once = SimpCopy(e).release();
    ObjHandle again = SimpCopy(once).release();
    EXPECT_NE(TypeOf(once), kObjDerivative) << text;
    EXPECT_EQ(TreeText(again), TreeText(once)) << text;
    for (double t : {0.4, 0.9}) EXPECT_NEAR(ValueAt(*this, once, t), ValueAt(*this, again, t), 1e-9) << text;
    DisposeObj(again);
    DisposeObj(once);
  }
}

TEST_F(DerivativeTest, DerivativeNodesAgreeWithTheCalculatorsNumericDerivative) {
  for (const char* text : {"p[u](x, *(;(sin, x), ^(x, 3)))", "p[u](x, /(;(ln, +(x, 2)), x))"}) {
    ObjHandle e = Expr(text);
    ObjHandle r = SimpCopy(e).release();
    EXPECT_NE(TypeOf(r), kObjDerivative) << text;
    for (double t : {0.4, 0.9}) EXPECT_NEAR(ValueAt(*this, e, t), ValueAt(*this, r, t), 1e-6) << text;
    DisposeObj(r);
  }
}

}  // namespace
}  // namespace calvora
