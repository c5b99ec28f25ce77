// What the integral table gives for a constant whose sign is not known: a result that
// differentiates back to the integrand whichever sign the constant takes when calculated.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "algebra/engine/calculus/integrate_table.h"
#include "algebra/integrate_fixture.h"
#include "calc/evaluator/calc_bindings.h"
#include "calc/evaluator/calculator.h"
#include "core/knowledge/binding.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/knowledge/theory.h"
#include "support/tree_builder.h"

namespace calvora::integrate_test {
namespace {

using IntegralTableSigns = LoadedIntegralTable;

// F' - f at x for the constant a bound to a value, by a central difference.
double SlopeError(ObjHandle F, ObjHandle f, ObjHandle a, double value, double at) {
  InitCalculator();
  ObjHandle x = X();
  BindVarReal(a, value);
  const double h = 1e-5;
  double slope = (ValueAt(F, x, at + h) - ValueAt(F, x, at - h)) / (2 * h);
  double error = slope - ValueAt(f, x, at);
  UnbindVar(a);
  DisposeObj(x);
  return error;
}

// 1/(x^2 - a) is one conditional over the sign of a; 1/(x^2 - a)^2 nests the two sides of
// x^2 = a inside the row for a > 0; 1/sqrt((x + a)*(x + b)) has a row for each component of
// the real line.
TEST_F(IntegralTableSigns, ResultsHoldForBothSignsOfTheConstants) {
  struct Case {
    const char* integrand;
    double points[5];
  };
  const Case kCases[] = {
      {"/(1, +(^(@x, 2), -(@ka:1)))", {-2.5, -1.0, 0.4, 1.2, 2.6}},
      {"/(1, ^(+(^(@x, 2), -(@ka:1)), 2))", {-2.5, -1.0, 0.4, 1.2, 2.6}},
      {"/(1, %(*(+(@x, @ka:1), +(@x, @kb:1))))", {-4.5, -3.5, 3.5, 4.5, 5.5}},
  };
  ObjHandle a = Expr("@ka:1"), b = Expr("@kb:1");
  for (const Case& c : kCases) {
    ObjHandle f = Expr(c.integrand);
    ObjHandle F = Integrated(IntegralOf(c.integrand));
    EXPECT_EQ(test::TreeText(F).find("j("), std::string::npos) << test::TreeText(F);
    for (double value : {3.0, -2.0}) {
      BindVarReal(b, 1.0);
      for (double at : c.points) {
        double error = SlopeError(F, f, a, value, at);
        EXPECT_TRUE(std::fabs(error) < 1e-5) << c.integrand << " at a = " << value << ", x = " << at
                                             << ": F' - f = " << error << "; F = " << test::TreeText(F);
      }
      UnbindVar(b);
    }
    DisposeObj(f);
    DisposeObj(F);
  }
  DisposeObj(a);
  DisposeObj(b);
}

}  // namespace
}  // namespace calvora::integrate_test
