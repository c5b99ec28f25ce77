// Derivative operators 'p' evaluated numerically at the variable's current value: the
// operator form (one operand, the variable; kinds 'd' and 'p') acts on the factors after
// it, the fraction form (kinds 'u' and 'v') holds the variable and the function. The
// derivative is Ridders' extrapolation of central differences; when its error estimate is
// not small beside the result (a jump, noise), or when the one-sided slopes at the point
// disagree with it (a kink such as |x| at 0, whose central differences are all 0), the
// value is undefined. A first step that reaches across a singularity near the point is
// retried with smaller ones.
#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/evaluator/calc_bindings.h"
#include "calc/evaluator/calc_eval.h"
#include "calc/evaluator/calc_nodes.h"
#include "calc/values/calc_stack.h"
#include "core/nodes/constructors.h"
#include "core/nodes/obj.h"

namespace calvora {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int kTableSize = 10;
constexpr double kShrink = 1.4;
constexpr double kAcceptedError = 1e-6;
constexpr double kOneSidedStep = 1e-6;
constexpr double kOneSidedAgreement = 1e-3;
constexpr int kAttempts = 6;
constexpr double kPreciseError = 1e-11;

template <class F>
double Ridders(F f, double x, double h, double* error) {
  double a[kTableSize][kTableSize];
  a[0][0] = (f(x + h) - f(x - h)) / (2 * h);
  double best = a[0][0];
  *error = std::numeric_limits<double>::infinity();
  for (int i = 1; i < kTableSize; ++i) {
    h /= kShrink;
    a[0][i] = (f(x + h) - f(x - h)) / (2 * h);
    double factor = kShrink * kShrink;
    for (int j = 1; j <= i; ++j) {
      a[j][i] = (a[j - 1][i] * factor - a[j - 1][i - 1]) / (factor - 1);
      factor *= kShrink * kShrink;
      double e = std::max(std::fabs(a[j][i] - a[j - 1][i]), std::fabs(a[j][i] - a[j - 1][i - 1]));
      if (e <= *error) {
        *error = e;
        best = a[j][i];
      }
    }
    if (std::fabs(a[i][i] - a[i - 1][i - 1]) >= 2 * *error) break;
  }
  return best;
}

// Whether the slopes just above and just below x agree with the derivative d.
template <class F>
bool OneSidedSlopesAgree(F f, double x, double scale, double d) {
  double h = kOneSidedStep * scale;
  double fx = f(x);
  double above = (f(x + h) - fx) / h;
  double below = (fx - f(x - h)) / h;
  double tolerance = kOneSidedAgreement * std::fmax(1.0, std::fabs(d));
  return std::fabs(above - d) <= tolerance && std::fabs(below - d) <= tolerance;
}

}  // namespace

void CalcDerivativeOn(ObjHandle op, ObjHandle variable, const CalcBody& body) {
  if (!IsBindableVar(variable)) UnCalc(op);
  double x = CalcVariableValue(variable);
  if (!std::isfinite(x)) return PushReal(kNaN);
  auto f = [&](double t) { return CalcEvalRealAt(body, variable, t); };
  // Steps first on the scale max(1, |x|), which keeps the differences of a function that
  // varies on the scale 1 above rounding (cos at 1e-10); then, beside 0, on the scale |x|
  // itself, since the function may vary on that scale (sqrt x at 1e-6, 1/x at 1e-4, where
  // any step of 1e-6 reaches across the singularity at 0 or past it).
  double scales[2] = {std::fmax(1.0, std::fabs(x)), std::fabs(x)};
  int scaleCount = x != 0.0 && std::fabs(x) < 1.0 ? 2 : 1;
  double best = kNaN, bestError = std::numeric_limits<double>::infinity();
  for (int s = 0; s < scaleCount && bestError > kPreciseError; ++s) {
    // The first differences may reach across a singularity near the point (sqrt x at 0.1
    // reaches 0): each refusal starts again from an eighth of the step. A value whose error
    // estimate is near full precision ends the search; otherwise the attempt with the
    // smallest relative error is kept.
    double h = 0.1 * scales[s];
    for (int attempt = 0; attempt < kAttempts && bestError > kPreciseError; ++attempt, h /= 8) {
      double error = 0;
      double d = Ridders(f, x, h, &error);
      double relative = error / std::fmax(1.0, std::fabs(d));
      if (std::isfinite(d) && relative < bestError) {
        best = d;
        bestError = relative;
      }
    }
  }
  // The one-sided slopes are taken on the finer scale, where a nearby singularity is
  // not reached.
  bool sound = bestError <= kAcceptedError && OneSidedSlopesAgree(f, x, scales[scaleCount - 1], best);
  PushReal(sound ? best : kNaN);
}

void CalcDerivativeNode(ObjHandle node) {
  std::int32_t kind = TailWord(node);
  if ((kind == 'u' || kind == 'v') && ChildCount(node) == 2 && GetChild(node, 1))
    return CalcDerivativeOn(node, GetChild(node, 0), CalcBody{GetChild(node, 1)});
  UnCalc(node);  // the operator form needs the factors after it
}

}  // namespace calvora
