// Limits 'l' (variable, point, expression; the side word after them: '+' from above, '-'
// from below, anything else both sides), found numerically only when that is sound: the
// expression is sampled ever closer to the point and the limit is the value extrapolated
// to the point when the samples settle. Samples that keep changing (sin(1/x) at 0), grow without bound
// (1/x at 0) or disagree between the two sides give the undefined value. At an infinite
// point, x = 1/t is sampled as t goes to 0.
#include <cmath>
#include <limits>
#include <vector>

#include "calc/evaluator/calc_bindings.h"
#include "calc/evaluator/calc_eval.h"
#include "calc/evaluator/calc_nodes.h"
#include "calc/values/calc_stack.h"
#include "core/nodes/constructors.h"
#include "core/nodes/obj.h"

namespace calvora {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool Close(double a, double b, double tolerance) {
  return std::fabs(a - b) <= tolerance * std::fmax(1.0, std::fmax(std::fabs(a), std::fabs(b)));
}

// Samples at h = h0 / 2^k, extrapolated to h = 0 as a series in powers of h (Neville's
// tableau, as in Ridders' method); the estimate with the smallest error wins. Extrapolating
// from moderate h keeps the digits that cancellation takes from the samples nearest the
// point ((cos x - 1) / x^2 at 1e-7 has only two). A series whose coefficients grow fast
// ((x^1000 - 1)/(x - 1) at 1) is tried again from smaller first steps.
constexpr int kExtrapolationSamples = 14;
constexpr double kExtrapolationAccepted = 1e-10;
constexpr double kFirstSteps[] = {0.1, 1e-3, 1e-5};

// A limit known to within `error`: a value no larger than its error is 0 within it.
double Shown(double value, double error) { return std::fabs(value) <= error ? 0.0 : value; }

// `ratio` is 2 for a series in powers of h, 4 for one in powers of h^2.
template <class Sample>
double ExtrapolatedFrom(Sample sample, double ratio, double h) {
  double a[kExtrapolationSamples][kExtrapolationSamples];
  double best = kNaN, bestError = std::numeric_limits<double>::infinity();
  for (int i = 0; i < kExtrapolationSamples; ++i, h /= 2) {
    a[0][i] = sample(h);
    if (!std::isfinite(a[0][i])) return kNaN;
    double factor = ratio;
    for (int j = 1; j <= i; ++j, factor *= ratio) {
      a[j][i] = (a[j - 1][i] * factor - a[j - 1][i - 1]) / (factor - 1.0);
      double e = std::fmax(std::fabs(a[j][i] - a[j - 1][i]), std::fabs(a[j][i] - a[j - 1][i - 1]));
      if (e <= bestError) {
        bestError = e;
        best = a[j][i];
      }
    }
    // Once the highest order is much worse than the best, rounding has taken over.
    if (i > 2 && std::fabs(a[i][i] - a[i - 1][i - 1]) >= 2 * bestError) break;
  }
  return bestError <= kExtrapolationAccepted * std::fmax(1.0, std::fabs(best)) ? Shown(best, bestError) : kNaN;
}

template <class Sample>
double ExtrapolatedLimit(Sample sample, double ratio = 2.0) {
  for (double h : kFirstSteps)
    if (double v = ExtrapolatedFrom(sample, ratio, h); !std::isnan(v)) return v;
  return kNaN;
}

// Samples at h = 0.1 / 7.3^k (a ratio that no period of the samples shares with powers of
// 10), down to `smallest`, for limits approached like h ln h or sqrt h, which no series in
// h fits. The limit is the last sample when the samples' steps have settled: the largest of
// the last three steps at most half the largest of the three before (x sin(1/x) at 0 has
// steps bounded by h, sin(1/x) steps that never shrink). That largest step bounds the
// error, and the value must be known to 1e-12 of itself, or be 0 to within an error below
// 1e-13. Anything else is undefined: no sample that merely looks close is the limit.
constexpr double kSampleRatio = 7.3;
constexpr int kMaxSamples = 360;
constexpr double kSampledRelative = 1e-12;
constexpr double kSampledZero = 1e-13;

template <class Sample>
double SampledLimit(Sample sample, double smallest) {
  std::vector<double> v;
  for (double h = 0.1; h >= smallest && v.size() < kMaxSamples; h /= kSampleRatio) {
    v.push_back(sample(h));
    if (!std::isfinite(v.back())) return kNaN;
  }
  std::size_t n = v.size();
  if (n < 8) return kNaN;
  auto step = [&](std::size_t i) { return std::fabs(v[i] - v[i - 1]); };
  double last = std::fmax(step(n - 1), std::fmax(step(n - 2), step(n - 3)));
  double before = std::fmax(step(n - 4), std::fmax(step(n - 5), step(n - 6)));
  if (!(last <= 0.5 * before || last == 0.0)) return kNaN;
  double limit = v[n - 1];
  if (last <= kSampledRelative * std::fabs(limit)) return limit;
  if (last <= kSampledZero && std::fabs(limit) <= 2.0 * last) return 0.0;
  return kNaN;
}

// The extrapolated limit when the samples fit a series in h; otherwise the limit of samples
// that settle (a limit approached like sqrt h).
template <class Sample>
double SettledLimit(Sample sample, double smallest) {
  double v = ExtrapolatedLimit(sample);
  return std::isnan(v) ? SampledLimit(sample, smallest) : v;
}

double SideLimit(ObjHandle expr, ObjHandle variable, double point, double side) {
  ScopedVarBinding binding(variable, RealValue(point));
  double scale = std::fmax(1.0, std::fabs(point));
  // Toward 0 or infinity the samples may come as close as doubles allow; beside another
  // point, until a step is lost in the point's rounding.
  double smallest = point == 0.0 || std::isinf(point) ? 1e-300 : 1e-14;
  return SettledLimit(
      [&](double h) {
        double x = std::isinf(point) ? (point > 0 ? 1 / h : -1 / h) : point + side * h * scale;
        binding.set(x);
        return CalcEvalReal(expr);
      },
      smallest);
}

double TwoSidedLimit(ObjHandle expr, ObjHandle variable, double point) {
  ScopedVarBinding binding(variable, RealValue(point));
  double scale = std::fmax(1.0, std::fabs(point));
  auto at = [&](double x) {
    binding.set(x);
    return CalcEvalReal(expr);
  };
  return ExtrapolatedLimit([&](double h) { return 0.5 * (at(point + h * scale) + at(point - h * scale)); }, 4.0);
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
  if (!Close(above, below, 1e-8)) return PushReal(kNaN);
  // Sides that agree: the mean of the samples at p + h and p - h has only even powers of
  // h, and extrapolates to near full precision.
  double both = TwoSidedLimit(expr, variable, point);
  PushReal(Close(both, 0.5 * (above + below), 1e-6) ? both : (above + below) / 2);
}

}  // namespace calvora
