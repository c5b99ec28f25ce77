#include "calc/root_finding.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/calc_bindings.h"
#include "calc/calc_nodes.h"
#include "calc/calculator.h"
#include "core/obj.h"
#include "core/obj_types.h"
#include "core/user_abort.h"

namespace calvora {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
// The cube root of the machine epsilon balances the truncation error of a central
// difference against the rounding of the two values.
constexpr double kSlopeStep = 6.0554544523933395e-6;
constexpr int kMaxHalvings = 40;

// f at a trial value: the expression (or the difference of an equation's sides) with the
// variable bound to x; an infinite value counts as undefined.
class RootFunction {
 public:
  RootFunction(ObjHandle f, ObjHandle variable) : f_(CalcSkipParens(f)), binding_(variable, RealValue(0)) {}

  double operator()(double x) {
    CheckUserAbort();
    binding_.set(x);
    double v = TypeOf(f_) == kObjEqual && ChildCount(f_) == 2
                   ? CalcReal(GetChild(f_, 0)) - CalcReal(GetChild(f_, 1))
                   : CalcReal(f_);
    return std::isfinite(v) ? v : kNaN;
  }

 private:
  ObjHandle f_;
  ScopedVarBinding binding_;
};

RootResult Stop(RootStatus status, double x, double fx, int iterations) {
  RootResult r;
  r.status = status;
  r.lastX = x;
  r.lastValue = fx;
  r.iterations = iterations;
  if (status == RootStatus::kConverged) r.root = x;
  return r;
}

double StepTolerance(double x, const RootOptions& options) {
  return options.relTolerance * std::fabs(x) + options.absTolerance;
}

// The central-difference slope at x, over a step scaled to x (NaN when f is undefined at
// either side).
double Slope(RootFunction& f, double x) {
  double h = kSlopeStep * std::fmax(1.0, std::fabs(x));
  double up = x + h;
  double down = x - h;
  return (f(up) - f(down)) / (up - down);
}

struct Trial {
  bool accepted = false;
  double x = 0;
  double fx = 0;
};

// x - step, halved until |f| gets smaller there than |fx|.
Trial DampedStep(RootFunction& f, double x, double fx, double step) {
  double lambda = 1.0;
  for (int k = 0; k < kMaxHalvings; ++k, lambda /= 2) {
    double xt = x - lambda * step;
    if (xt == x) break;
    double ft = f(xt);
    if (std::isfinite(ft) && std::fabs(ft) < std::fabs(fx)) return {true, xt, ft};
  }
  return {};
}

RootResult NewtonFrom(RootFunction& f, double x, const RootOptions& options) {
  double fx = f(x);
  if (std::isnan(fx)) return Stop(RootStatus::kUndefinedValue, x, fx, 0);
  for (int i = 0; i < options.maxIterations; ++i) {
    if (std::fabs(fx) <= options.absTolerance) return Stop(RootStatus::kConverged, x, fx, i);
    double d = Slope(f, x);
    if (std::isnan(d)) return Stop(RootStatus::kUndefinedValue, x, fx, i);
    double step = fx / d;
    if (d == 0 || !std::isfinite(step)) return Stop(RootStatus::kZeroDerivative, x, fx, i);
    bool small = std::fabs(step) <= StepTolerance(x, options);
    Trial t = DampedStep(f, x, fx, step);
    if (!t.accepted)  // within the tolerance nothing beats x; elsewhere the search is stuck
      return Stop(small ? RootStatus::kConverged : RootStatus::kNoConvergence, x, fx, i + 1);
    x = t.x;
    fx = t.fx;
    if (small) return Stop(RootStatus::kConverged, x, fx, i + 1);
  }
  bool done = std::fabs(fx) <= options.absTolerance;
  return Stop(done ? RootStatus::kConverged : RootStatus::kNoConvergence, x, fx, options.maxIterations);
}

// The state of Brent's method: b is the best estimate, [b, c] brackets the root, a is the
// previous b; d the last step and e the one before.
struct Brent {
  double a, fa, b, fb, c, fc, d, e;
};

void KeepBracket(Brent& s) {
  if ((s.fb > 0) == (s.fc > 0)) {
    s.c = s.a;
    s.fc = s.fa;
    s.d = s.e = s.b - s.a;
  }
  if (std::fabs(s.fc) < std::fabs(s.fb)) {
    s.a = s.b;
    s.b = s.c;
    s.c = s.a;
    s.fa = s.fb;
    s.fb = s.fc;
    s.fc = s.fa;
  }
}

// The next step from b: inverse quadratic or secant interpolation when it stays well inside
// the bracket and shrinks fast enough, else bisection.
double BrentStep(Brent& s, double m, double tol) {
  if (std::fabs(s.e) >= tol && std::fabs(s.fa) > std::fabs(s.fb)) {
    double p, q;
    double r1 = s.fb / s.fa;
    if (s.a == s.c) {
      p = 2 * m * r1;
      q = 1 - r1;
    } else {
      double r2 = s.fa / s.fc;
      double r3 = s.fb / s.fc;
      p = r1 * (2 * m * r2 * (r2 - r3) - (s.b - s.a) * (r3 - 1));
      q = (r2 - 1) * (r3 - 1) * (r1 - 1);
    }
    if (p > 0) q = -q;
    p = std::fabs(p);
    if (2 * p < std::min(3 * m * q - std::fabs(tol * q), std::fabs(s.e * q))) {
      s.e = s.d;
      s.d = p / q;
      return s.d;
    }
  }
  s.d = s.e = m;
  return m;
}

// A continuous f changes sign across the final bracket of width w with |f(b)| at most
// about |f'| w; a jump or a pole keeps |f(b)| large while w shrinks, and its difference
// slope is of the order of the jump over the step, so |f(b)| stays far above slope * w.
constexpr double kContinuitySlack = 100;

RootResult Finish(RootFunction& f, const Brent& s, const RootOptions& options, int iterations) {
  if (std::fabs(s.fb) <= options.absTolerance)
    return Stop(RootStatus::kConverged, s.b, s.fb, iterations);
  double slope = Slope(f, s.b);
  double width = std::fabs(s.c - s.b);
  if (std::isfinite(slope) && std::fabs(s.fb) <= kContinuitySlack * std::fabs(slope) * width)
    return Stop(RootStatus::kConverged, s.b, s.fb, iterations);
  return Stop(RootStatus::kJumpNotRoot, s.b, s.fb, iterations);
}

RootResult BrentOn(RootFunction& f, double a, double b, const RootOptions& options) {
  double fa = f(a);
  if (std::isnan(fa)) return Stop(RootStatus::kUndefinedValue, a, fa, 0);
  double fb = f(b);
  if (std::isnan(fb)) return Stop(RootStatus::kUndefinedValue, b, fb, 0);
  if (std::fabs(fa) <= options.absTolerance) return Stop(RootStatus::kConverged, a, fa, 0);
  if (std::fabs(fb) <= options.absTolerance) return Stop(RootStatus::kConverged, b, fb, 0);
  if ((fa > 0) == (fb > 0)) return Stop(RootStatus::kNoSignChange, b, fb, 0);
  Brent s{a, fa, b, fb, b, fb, 0, 0};
  for (int i = 0; i < options.maxIterations; ++i) {
    KeepBracket(s);
    double tol = 2 * kEpsilon * std::fabs(s.b) + 0.5 * StepTolerance(s.b, options);
    double m = 0.5 * (s.c - s.b);
    if (std::fabs(m) <= tol || s.fb == 0) return Finish(f, s, options, i);
    double step = BrentStep(s, m, tol);
    s.a = s.b;
    s.fa = s.fb;
    s.b += std::fabs(step) > tol ? step : (m > 0 ? tol : -tol);
    s.fb = f(s.b);
    if (std::isnan(s.fb)) return Stop(RootStatus::kUndefinedValue, s.b, s.fb, i + 1);
  }
  return Stop(RootStatus::kNoConvergence, s.b, s.fb, options.maxIterations);
}

}  // namespace

RootResult FindRootNewton(ObjHandle f, ObjHandle variable, double x0, const RootOptions& options) {
  if (!IsBindableVar(variable)) return Stop(RootStatus::kNotAVariable, x0, kNaN, 0);
  if (!std::isfinite(x0)) return Stop(RootStatus::kUndefinedValue, x0, kNaN, 0);
  RootFunction fn(f, variable);
  return NewtonFrom(fn, x0, options);
}

RootResult FindRootBracketed(ObjHandle f, ObjHandle variable, double a, double b,
                             const RootOptions& options) {
  if (!IsBindableVar(variable)) return Stop(RootStatus::kNotAVariable, a, kNaN, 0);
  if (!std::isfinite(a) || !std::isfinite(b)) return Stop(RootStatus::kUndefinedValue, a, kNaN, 0);
  RootFunction fn(f, variable);
  return BrentOn(fn, a, b, options);
}

const char* RootStatusName(RootStatus status) {
  switch (status) {
    case RootStatus::kConverged: return "converged";
    case RootStatus::kNoConvergence: return "no convergence";
    case RootStatus::kZeroDerivative: return "zero derivative";
    case RootStatus::kUndefinedValue: return "undefined value";
    case RootStatus::kNoSignChange: return "no sign change";
    case RootStatus::kJumpNotRoot: return "jump, not a root";
    case RootStatus::kNotAVariable: return "not a variable";
  }
  return "?";
}

}  // namespace calvora
