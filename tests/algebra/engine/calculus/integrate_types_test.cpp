#include <gtest/gtest.h>

#include "algebra/engine/calculus/integrate.h"
#include "algebra/engine/calculus/integrate_types.h"
#include "algebra/integrate_fixture.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_storage.h"
#include "support/tree_builder.h"

namespace calvora::integrate_test {
namespace {

using test::TreeText;

struct TableCase {
  const char* integrand;  // `B e, `G ln, `H sin, `I cos ... as in the integral table
  double lo, hi;          // where both sides are real
};

const TableCase kTable[] = {
    // Constants, the variable, polynomials and powers of a linear argument.
    {"5", -2, 2},
    {"*(@a, @b)", -2, 2},
    {"@x", -2, 2},
    {"^(@x, 7)", -2, 2},
    {"+(^(@x, 2), -(*(3, @x)), 1)", -2, 2},
    {"*(^(+(@x, 1), 2), +(@x, -(2)))", -2, 2},
    {"/(1, @x)", 0.3, 3},
    {"/(1, @x)", -3, -0.3},  // ln|x| on both sides of 0
    {"/(3, ^(@x, 2))", 0.3, 3},
    {"^(@x, /(1, 2))", 0.3, 3},
    {"%(+(*(2, @x), 1))", 0.3, 3},
    {"/(1, ^(+(*(2, @x), 1), 3))", 0.3, 3},
    {"/(1, +(*(@a, @x), @b))", -3, 3},
    {"*(3, ^(+(*(2, @x), -(1)), 5))", -2, 2},
    {"^(+(*(@a, @x), @b), -(/(2, 3)))", 0.3, 3},
    {"$(+(@x, 1), 3)", -3, -1.5},  // an odd root of a negative radicand
    {"/(+(^(@x, 2), 1), @x)", 0.3, 3},
    {"/(+(^(@x, 3), *(2, @x)), *(4, ^(@x, 2)))", 0.3, 3},
    // Exponentials.
    {"^(`B, @x)", -2, 2},
    {"^(`B, +(*(2, @x), 1))", -2, 2},
    {"*(@a, ^(`B, *(@b, @x)))", -2, 2},
    {"^(2, @x)", -2, 2},
    {"/(^(`B, *(3, @x)), 5)", -2, 2},
    {";(#291, *(2, @x))", -2, 2},
    // Trigonometric and hyperbolic functions of a linear argument.
    {";(`H, @x)", -3, 3},
    {"*(2, ;(`H, *(3, @x)))", -3, 3},
    {";(`I, +(*(2, @x), 1))", -3, 3},
    {";(`J, @x)", -1.4, 1.4},
    {";(`K, @x)", 0.2, 3},
    {";(`L, @x)", -1.4, 1.4},
    {";(`M, *(2, @x))", 0.1, 1.5},
    {";(`T, *(@a, @x))", -2, 2},
    {";(`U, @x)", -2, 2},
    {";(`V, @x)", -2, 2},
    {";(`W, @x)", 0.2, 3},
    {";(`X, @x)", -2, 2},
    {";(`Y, @x)", 0.2, 3},
    // Squares and reciprocals.
    {"^(;(`L, @x), 2)", -1.4, 1.4},
    {"^(;(`K, *(2, @x)), 2)", 0.1, 1.5},
    {"/(1, ^(;(`I, @x), 2))", -1.4, 1.4},
    {"/(1, ^(;(`H, @x), 2))", 0.2, 3},
    {"^(;(`H, @x), 2)", -3, 3},
    {"^(;(`I, *(2, @x)), 2)", -3, 3},
    {"^(;(`J, @x), 2)", -1.4, 1.4},
    {"^(;(`T, @x), 2)", -2, 2},
    {"^(;(`U, @x), 2)", -2, 2},
    {"^(;(`X, @x), 2)", -2, 2},
    {"/(1, ;(`I, @x))", -1.4, 1.4},
    {"/(1, ;(`H, @x))", 0.2, 3},
    {"/(1, ;(`U, @x))", -2, 2},
    // Logarithms and inverse functions.
    {";(`G, @x)", 0.3, 3},
    {";(`G, +(*(2, @x), 1))", 0.3, 3},
    {";(`F, @x)", 0.3, 3},
    {";(`N, @x)", -0.9, 0.9},
    {";(`O, /(@x, 2))", -1.8, 1.8},
    {";(`P, *(3, @x))", -2, 2},
    {";(`S, @x)", 0.3, 3},
    {";(`Z, @x)", -2, 2},
    {";(`1, @x)", 1.2, 3},
    {";(`2, @x)", -0.9, 0.9},
    // Quadratics.
    {"/(1, +(1, ^(@x, 2)))", -2, 2},
    {"/(1, +(1, ^(+(*(@a, @x), @b), 2)))", -2, 2},
    {"/(1, %(+(1, -(^(@x, 2)))))", -0.9, 0.9},
    {"/(1, %(+(^(@x, 2), 1)))", -2, 2},
    {"/(1, +(1, -(^(@x, 2))))", -0.9, 0.9},
    {"/(1, +(^(@x, 2), *(2, @x), 5))", -3, 3},
    {"/(1, +(^(@x, 2), -(4)))", 2.2, 4},
    {"/(1, +(^(@x, 2), *(4, @x), 4))", -1.5, 2},
    {"/(2, +(*(3, ^(@x, 2)), 1))", -2, 2},
    {"/(1, %(+(^(@x, 2), 4)))", -2, 2},
    {"/(1, %(+(-(^(@x, 2)), *(2, @x), 3)))", -0.8, 2.8},
    // Sums, negation and constant factors together.
    {"+(;(`H, @x), ^(@x, 2), /(1, @x))", 0.3, 3},
    {"-(;(`I, @x))", -3, 3},
    {"/(;(`H, @x), @a)", -3, 3},
};

TEST_F(IntegrateTest, TableOfIntegralsDifferentiatesBack) {
  for (const TableCase& c : kTable) {
    ObjHandle integral = IntegralOf(c.integrand);
    ObjHandle f = Expr(c.integrand);
    ObjHandle F = Integrated(integral);
    ASSERT_FALSE(test::TreeText(F).find("j(") != std::string::npos) << c.integrand << " -> " << TreeText(F);
    EXPECT_EQ(DerivativeMismatch(F, f, c.lo, c.hi), "") << c.integrand;
    DisposeObj(F);
    DisposeObj(f);
  }
}

TEST_F(IntegrateTest, ReciprocalOfTheVariableIsLnOfItsAbsoluteValue) {
  ObjHandle F = Integrated(IntegralOf("/(1, @x)"));
  EXPECT_EQ(TreeText(F), TreeText(Expr(";(`G, |(@x))")));
  DisposeObj(F);
  F = Integrated(IntegralOf("^(@x, 3)"));
  EXPECT_EQ(TreeText(F), "/(^(@x, 4), 4)");
  DisposeObj(F);
}

// What the per-type table cannot do has no entry: the integral is left for the table.
TEST_F(IntegrateTest, NoEntryForWhatItCannotDo) {
  const char* kOpen[] = {
      "*(@x, ;(`H, @x))",       // a product of two dependent factors
      "^(;(`H, @x), 3)",        // a higher power of a function
      ";(`H, ^(@x, 2))",        // a function of a non-linear argument
      "/(1, +(*(@a, ^(@x, 2)), @b))",  // a quadratic whose coefficients have no known sign
      "/(1, %(+(-(^(@x, 2)), -(1))))",  // nowhere real
      "^(@x, @x)",
  };
  ObjHandle x = X();
  for (const char* text : kOpen) {
    ObjHandle f = Expr(text);
    ObjHandle F = AntiderivativeOf(f, x);
    EXPECT_FALSE(F) << text << " -> " << TreeText(F);
    DisposeObj(F);
    DisposeObj(f);
  }
  DisposeObj(x);
}

TEST_F(IntegrateTest, IntegrateAddsTheConstantTermOrLeavesTheIntegral) {
  ObjHandle r = Integrate(IntegralOf("@x"));
  EXPECT_EQ(TreeText(r), "+(/(^(@x, 2), 2), j(0))");
  DisposeObj(r);
  ObjHandle open = IntegralOf("*(@x, ;(`H, ^(@x, 2)), ;(`I, ^(@x, 3)))");
  std::string before = TreeText(open);
  r = Integrate(open);  // no dialog: the table is not loaded
  EXPECT_EQ(TreeText(r), before);
  DisposeObj(r);
  ObjHandle notIntegral = Expr("+(@x, 1)");
  r = Integrate(notIntegral);
  EXPECT_EQ(r, notIntegral);
  DisposeObj(r);
}

TEST_F(IntegrateTest, SumsKeepTheTermsNothingResolves) {
  ObjHandle F = Integrated(IntegralOf("+(;(`H, ^(@x, 2)), *(2, @x))"));
  // x^2 + ∫ sin(x^2) dx, in either order.
  std::string text = TreeText(F);
  EXPECT_NE(text.find("^(@x, 2)"), std::string::npos) << text;
  EXPECT_NE(text.find("j(*(;("), std::string::npos) << text;
  EXPECT_EQ(TypeOf(F), kObjSum) << text;
  DisposeObj(F);
}

TEST_F(IntegrateTest, NoNodeIsLeaked) {
  for (const char* text : {"*(2, ;(`H, *(3, @x)))", "/(1, +(^(@x, 2), *(2, @x), 5))", "*(@x, ;(`H, @x))"}) {
    DisposeObj(Integrated(IntegralOf(text)));  // what is made once and kept (caches) is made now
    std::size_t cells = LiveCellCount();
    DisposeObj(Integrated(IntegralOf(text)));
    EXPECT_EQ(LiveCellCount(), cells) << text;
  }
}

TEST_F(IntegrateTest, TheDerivativeCheckCatchesAWrongAntiderivative) {
  ObjHandle F = Expr("^(@x, 2)"), f = Expr("@x");
  EXPECT_NE(DerivativeMismatch(F, f, 0.3, 3), "");
  ObjHandle G = Expr(";(`G, @x)"), g = Expr("/(1, @x)");
  EXPECT_NE(DerivativeMismatch(G, g, -3, -0.3), "") << "ln of a negative number has no real value";
  for (ObjHandle h : {F, f, G, g}) DisposeObj(h);
}

}  // namespace
}  // namespace calvora::integrate_test
