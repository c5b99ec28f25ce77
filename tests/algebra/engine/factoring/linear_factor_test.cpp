#include "algebra/engine/factoring/linear_factor.h"

#include <gtest/gtest.h>

#include "core/nodes/obj_lifetime.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using test::BuildTree;
using test::TreeText;

TEST(CoefPoly, CoefficientsOfPolynomialsOnly) {
  const struct {
    const char* expression;
    const char* coefficients;  // c0 | c1 | ...; empty: not a polynomial in x
  } cases[] = {
      {"*(+(x, -(a)), +(x, b))", "-(*(a, b)) | +(-(a), b) | 1"},
      {"^(-(+(x, -(1))), 2)", "1 | -(2) | 1"},
      {"/(+(^(x, 2), y), 3)", "/(y, 3) | 0 | /(1, 3)"},
      {"7", "7"},
      {"/(1, x)", ""},
      {";(#256, x)", ""},
      {"^(x, /(1, 2))", ""},
      {"^(x, n)", ""},
  };
  ObjHandle x = BuildTree("x");
  for (const auto& c : cases) {
    ObjHandle e = BuildTree(c.expression);
    CoefPoly p;
    bool ok = p.FromExpression(e, x);
    std::string text;
    for (int k = 0; ok && k <= p.Degree(); ++k) text += (k ? " | " : "") + TreeText(p.Coef(k));
    EXPECT_EQ(text, c.coefficients) << c.expression;
    DisposeObj(e);
  }
  DisposeObj(x);
}

TEST(CoefPoly, DivisionByTheLinearFactorIsExact) {
  ObjHandle x = BuildTree("x");
  ObjHandle e = BuildTree("+(^(x, 3), *(-(3), x), 2)");  // (x - 1)^2 (x + 2)
  ObjHandle one = BuildTree("1");
  CoefPoly p;
  ASSERT_TRUE(p.FromExpression(e, x));
  ObjHandle v = p.ValueAt(one);
  EXPECT_EQ(TreeText(v), "0");
  DisposeObj(v);
  p.DivideByLinear(one);  // x^2 + x - 2
  ASSERT_EQ(p.Degree(), 2);
  EXPECT_EQ(TreeText(p.Coef(0)), "-(2)");
  EXPECT_EQ(TreeText(p.Coef(1)), "1");
  p.DivideByLinear(one);  // x + 2
  v = p.ValueAt(one);
  EXPECT_EQ(TreeText(v), "3");
  EXPECT_FALSE(p.IsZeroPoly());
  for (ObjHandle h : {x, e, one, v}) DisposeObj(h);
}

}  // namespace
}  // namespace calvora
