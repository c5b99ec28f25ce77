// Limits 'l' (variable, point, expression; the side word after them: '+' from above, '-'
// from below, anything else both sides), found numerically only when that is sound: the
// expression is sampled ever closer to the point and the limit is the extrapolated value
// when the samples settle. Samples that keep changing (sin(1/x) at 0), grow without bound
// (1/x at 0) or disagree between the two sides give the undefined value. At an infinite
// point, x = 1/t is sampled as t goes to 0.
#include <cmath>
#include <limits>

#include "calc/calc_bindings.h"
#include "calc/calc_eval.h"
#include "calc/calc_nodes.h"
#include "calc/calc_stack.h"
#include "core/constructors.h"
#include "core/obj.h"

namespace calvora {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int kSamples = 7;  // offsets 10^-1 ... 10^-7 of the point's scale

bool Close(double a, double b, double tolerance) {
  return std::fabs(a - b) <= tolerance * std::fmax(1.0, std::fmax(std::fabs(a), std::fabs(b)));
}

// The limit of the samples f(offset(h)) as h = 10^-k goes to 0.
template <class Sample>
double SettledLimit(Sample sample) {
  double v[kSamples];
  double h = 0.1;
  for (int k = 0; k < kSamples; ++k, h /= 10) {
    v[k] = sample(h);
    if (!std::isfinite(v[k])) return kNaN;
  }
  const double last = v[kSamples - 1], before = v[kSamples - 2], third = v[kSamples - 3];
  if (!Close(last, before, 1e-5) || !Close(before, third, 1e-4)) return kNaN;
  // With an error that shrinks in proportion to h, one Richardson step removes it.
  double extrapolated = (10 * last - before) / 9;
  return Close(extrapolated, last, 1e-5) ? extrapolated : last;
}

double SideLimit(ObjHandle expr, ObjHandle variable, double point, double side) {
  ScopedVarBinding binding(variable, RealValue(point));
  double scale = std::fmax(1.0, std::fabs(point));
  return SettledLimit([&](double h) {
    double x = std::isinf(point) ? (point > 0 ? 1 / h : -1 / h) : point + side * h * scale;
    binding.set(x);
    return CalcEvalReal(expr);
  });
}

}  // namespace

void CalcLimitNode(ObjHandle node) {
  if (ChildCount(node) != 3 || !IsBindableVar(GetChild(node, 0))) UnCalc(node);
  ObjHandle variable = GetChild(node, 0), expr = GetChild(node, 2);
  if (!expr) UnCalc(node);
  double point = CalcEvalReal(GetChild(node, 1));
  if (std::isnan(point)) return PushReal(kNaN);
  std::int32_t sideWord = TailWord(node);
  if (std::isinf(point)) return PushReal(SideLimit(expr, variable, point, 0));
  if (sideWord == '+') return PushReal(SideLimit(expr, variable, point, 1));
  if (sideWord == '-') return PushReal(SideLimit(expr, variable, point, -1));
  double above = SideLimit(expr, variable, point, 1);
  double below = SideLimit(expr, variable, point, -1);
  PushReal(Close(above, below, 1e-5) ? (above + below) / 2 : kNaN);
}

}  // namespace calvora
