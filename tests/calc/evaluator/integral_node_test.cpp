#include <gtest/gtest.h>

#include <cmath>

#include "calc/evaluator/calc_eval.h"
#include "calc/evaluator/calculator.h"
#include "calc/numeric/numeric_integration.h"
#include "../calc_eval_fixture.h"
#include "core/current_state.h"
#include "core/errors.h"
#include "core/notebook_settings.h"

namespace calvora {
namespace {

using calc_test::CalcEvalTest;

NotebookSettings gSettings;  // the current notebook's, for the test that sets them

// Built-in 64 stands for a value only a graph knows; here it counts the evaluations of the
// inner integrand it appears in and adds nothing.
int gInnerEvaluations = 0;
bool CountingZero(int code, CalcValue* out) {
  if (code != 64) return false;
  ++gInnerEvaluations;
  *out = IntegerValue(0);
  return true;
}

TEST_F(CalcEvalTest, IntegralOfTheSquareOverTheUnitInterval) {
  ExpectReal("j(*(^(@x, 2), #16, @x), 0, 1)", 1.0 / 3.0, 1e-8 / 3.0);
  ExpectReal("j(*(#16, @x), 1, 3)", 2.0, 1e-12);
  ExpectReal("j(*(;(#291, -(@x)), *(#16, @x)), 0, #3)", 1.0, 1e-8);
  ExpectReal("j(*(@x, #16, @x), 0, ?)", NAN, 0);
}

// Through the calculator, as a user types them: a singular point inside the interval is
// integrated across, a divergent one stays undefined.
TEST_F(CalcEvalTest, IntegralsAcrossASingularPointInside) {
  const double exact = 2 * (std::sqrt(0.3) + std::sqrt(0.7));
  ExpectReal("j(*(/(1, %(|(+(@x, -(0.3))))), #16, @x), 0, 1)", exact, 1e-8 * exact);
  ExpectReal("j(*(/(1, +(@x, -(0.3))), #16, @x), 0, 1)", NAN, 0);
}

// An oscillating integrand over an infinite range converges between its zeros; one that
// never converges is undefined at once, within the evaluation budget.
TEST_F(CalcEvalTest, IntegralsOfOscillatingIntegrandsToInfinity) {
  ExpectReal("j(*(/(;(#256, @x), @x), #16, @x), 0, #3)", 1.5707963267948966, 1e-8);
  ExpectReal("j(*(;(#256, @x), #16, @x), 0, #3)", NAN, 0);
}

TEST_F(CalcEvalTest, NestedDoubleIntegralUsesTheDoubleIntegralTolerance) {
  // The inner integral of 1/(s^2 + (y - x)^2) over y has a sharp peak at y = x.
  const double s = 0.1;
  const double exact =
      2 / s * (std::atan(1 / s) - s / 2 * (std::log(1 + s * s) - std::log(s * s)));
  const char* tree =
      "j(*(j(*(/(1, +(0.01, ^(+(@y, -(@x)), 2), #64)), #16, @y), 0, 1), #16, @x), 0, 1)";
  char notebookTag = 0;
  CurrentState state = Cur();  // the fixture's root, with a notebook and its settings
  state.curNotebook = reinterpret_cast<Notebook*>(&notebookTag);
  state.curSettings = &gSettings;
  ScopedCurrentState current(state);
  calc_.builtinValue = CountingZero;
  int evaluations[2] = {0, 0};
  const double tolerances[2] = {1e-3, 1e-9};
  for (int i = 0; i < 2; ++i) {
    gSettings = NotebookSettings{};
    gSettings.doubleIntegralError = tolerances[i];
    gInnerEvaluations = 0;
    ExpectReal(tree, exact, 2 * tolerances[i] * exact);
    evaluations[i] = gInnerEvaluations;
  }
  // The relative y error (1e-8) holds for single integrals only: the inner integrals were
  // held to the double-integral error, so the looser one costs fewer evaluations.
  EXPECT_LT(evaluations[0], evaluations[1]);
}

// Nested integrals start from one panel each, so the triple integral of xyz over the unit
// cube takes thousands of evaluations, not millions.
TEST_F(CalcEvalTest, TripleIntegralTakesFewEvaluations) {
  int evaluations = 0;
  calc_.builtinValue = [&](int code, CalcValue* out) {
    if (code != 64) return false;  // a graph constant: 1, counted
    ++evaluations;
    *out = IntegerValue(1);
    return true;
  };
  ExpectReal("j(*(j(*(j(*(@x, @y, @z, #64, #16, @x), 0, 1), #16, @y), 0, 1), #16, @z), 0, 1)", 0.125, 1e-8);
  EXPECT_GT(evaluations, 0);
  EXPECT_LE(evaluations, 150 * 15 * 15);  // it was 150^3
}

}  // namespace
}  // namespace calvora
