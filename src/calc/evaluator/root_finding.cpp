#include "calc/evaluator/root_finding.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/evaluator/calc_bindings.h"
#include "calc/evaluator/calc_compiled.h"
#include "calc/evaluator/calc_nodes.h"
#include "calc/evaluator/calculator.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_types.h"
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
  RootFunction(ObjHandle f, ObjHandle variable) : f_(CalcSkipParens(f)), binding_(variable, RealValue(0)) {
    // Each side is compiled once for the many trial values (calc_compiled.h).
    equation_ = TypeOf(f_) == kObjEqual && ChildCount(f_) == 2;
    left_ = CompiledProgram::Compile(CalcBody{equation_ ? GetChild(f_, 0) : f_}, variable);
    if (equation_) right_ = CompiledProgram::Compile(CalcBody{GetChild(f_, 1)}, variable);
  }

  double operator()(double x) {
    CheckUserAbort();
    double l, r = 0.0;
    if (left_.Evaluate(x, l) && (!equation_ || right_.Evaluate(x, r))) return Finite(l - r);
    binding_.set(x);
    double v = equation_ ? CalcReal(GetChild(f_, 0)) - CalcReal(GetChild(f_, 1)) : CalcReal(f_);
    return Finite(v);
  }

 private:
  static double Finite(double v) { return std::isfinite(v) ? v : kNaN; }

  ObjHandle f_;
  ScopedVarBinding binding_;
  bool equation_ = false;
  CompiledProgram left_, right_;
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

// The central-difference slope at x, over a step scaled to x, or to a thousandth of the
// last Newton step when that is smaller: beside a multiple root ((x - 1)^3) the slope
// 3 (x - 1)^2 falls below the difference's own error h^2, whose steps would then creep.
// NaN when f is undefined at either side.
double Slope(RootFunction& f, double x, double lastStep) {
  double h = kSlopeStep * std::fmax(1.0, std::fabs(x));
  h = std::fmin(h, std::fmax(1e-3 * std::fabs(lastStep), 64.0 * kEpsilon * std::fmax(1.0, std::fabs(x))));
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

// A residual this small beside the largest |f| met is a root even with no sign change
// (a double root such as (x - 1)^2 touches 0 without crossing it).
constexpr double kRelativeResidual = 1e-12;

// Whether x, reached by a converged step, is a true root: f changes sign across a small
// interval about it (or is 0 there), or |f(x)| is negligible beside the function's scale.
// A converged step alone is not enough, and neither is a small |f| alone: 1e-15 (x - 5)
// is small at 0 and e^-x is small far out, but neither has a root there.
bool IsTrueRoot(RootFunction& f, double x, double fx, double step, double scale,
                const RootOptions& options) {
  if (fx == 0.0) return true;
  if (std::fabs(fx) <= kRelativeResidual * scale) return true;
  double delta = 2.0 * std::fmax(std::fabs(step), StepTolerance(x, options));
  double below = f(x - delta), above = f(x + delta);
  return std::isfinite(below) && std::isfinite(above) && (below > 0) != (above > 0);
}

RootResult NewtonFrom(RootFunction& f, double x, const RootOptions& options) {
  double fx = f(x);
  if (std::isnan(fx)) return Stop(RootStatus::kUndefinedValue, x, fx, 0);
  double scale = std::fabs(fx), lastStep = std::numeric_limits<double>::infinity();
  for (int i = 0; i < options.maxIterations; ++i) {
    if (fx == 0.0) return Stop(RootStatus::kConverged, x, fx, i);
    double d = Slope(f, x, lastStep);
    if (std::isnan(d)) return Stop(RootStatus::kUndefinedValue, x, fx, i);
    double step = fx / d;
    if (d == 0 || !std::isfinite(step)) return Stop(RootStatus::kZeroDerivative, x, fx, i);
    bool small = std::fabs(step) <= StepTolerance(x, options);
    Trial t = DampedStep(f, x, fx, step);
    if (t.accepted) {
      lastStep = t.x - x;
      x = t.x;
      fx = t.fx;
      scale = std::fmax(scale, std::fabs(fx));
    }
    // Within the tolerance nothing beats x; elsewhere a step that finds no smaller |f| is stuck.
    if (!small && !t.accepted) return Stop(RootStatus::kNoConvergence, x, fx, i + 1);
    if (small) {
      bool root = IsTrueRoot(f, x, fx, step, scale, options);
      return Stop(root ? RootStatus::kConverged : RootStatus::kNoConvergence, x, fx, i + 1);
    }
  }
  return Stop(RootStatus::kNoConvergence, x, fx, options.maxIterations);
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

// The bracket [b, c] has shrunk onto a sign change. A continuous f is small there beside
// its values a little farther out; a jump keeps the same size (sign(x - 1)), a pole grows
// (tan x at pi/2). Steep roots pass this where a slope test would not: cbrt(x - 1) and
// atan(1e10 (x - 1)) are far from 0 across the final bracket but smaller still inside it.
constexpr double kWiderBracket = 1024;

RootResult Finish(RootFunction& f, const Brent& s, double scale, int iterations) {
  if (s.fb == 0.0 || std::fabs(s.fb) <= kRelativeResidual * scale)
    return Stop(RootStatus::kConverged, s.b, s.fb, iterations);
  double width = std::fmax(std::fabs(s.c - s.b), 4 * kEpsilon * std::fabs(s.b));
  double side = s.c > s.b ? 1.0 : -1.0;
  double outer = std::fmin(std::fabs(f(s.b - side * kWiderBracket * width)),
                           std::fabs(f(s.c + side * kWiderBracket * width)));
  double inner = std::fmax(std::fabs(s.fb), std::fabs(s.fc));
  if (std::isfinite(outer) && inner <= 0.5 * outer) return Stop(RootStatus::kConverged, s.b, s.fb, iterations);
  return Stop(RootStatus::kJumpNotRoot, s.b, s.fb, iterations);
}

// f at a trial x inside the bracket; where f has no value there (a pole that bisection
// lands on, (x-2)/(x-1)^2 at 1), at a point a little toward the previous iterate `from`,
// which keeps the bracket. A stretch with no value stays undefined.
double StepOffPole(RootFunction& f, double& x, double from) {
  double fx = f(x);
  for (double fraction = 0x1p-10; std::isnan(fx) && fraction <= 0.25; fraction *= 4) {
    double moved = x + fraction * (from - x);
    if (moved == x) continue;
    fx = f(moved);
    if (!std::isnan(fx)) x = moved;
  }
  return fx;
}

RootResult BrentOn(RootFunction& f, double a, double b, const RootOptions& options) {
  double fa = f(a);
  if (std::isnan(fa)) return Stop(RootStatus::kUndefinedValue, a, fa, 0);
  double fb = f(b);
  if (std::isnan(fb)) return Stop(RootStatus::kUndefinedValue, b, fb, 0);
  if (fa == 0.0) return Stop(RootStatus::kConverged, a, fa, 0);
  if (fb == 0.0) return Stop(RootStatus::kConverged, b, fb, 0);
  if ((fa > 0) == (fb > 0)) return Stop(RootStatus::kNoSignChange, b, fb, 0);
  double scale = std::fmax(std::fabs(fa), std::fabs(fb));
  Brent s{a, fa, b, fb, b, fb, 0, 0};
  double lastWidth = std::fabs(b - a);
  for (int i = 0; i < options.maxIterations; ++i) {
    KeepBracket(s);
    double tol = 2 * kEpsilon * std::fabs(s.b) + 0.5 * StepTolerance(s.b, options);
    double m = 0.5 * (s.c - s.b);
    if (std::fabs(m) <= tol || s.fb == 0) return Finish(f, s, scale, i);
    // A step after one that did not halve the bracket bisects, so the search is never
    // slower than bisection by more than a factor of 2 (about x^3's flat root at 0
    // interpolation alone creeps).
    double width = std::fabs(s.c - s.b);
    bool bisect = width > 0.5 * lastWidth;
    lastWidth = width;
    double step = bisect ? (s.d = s.e = m) : BrentStep(s, m, tol);
    s.a = s.b;
    s.fa = s.fb;
    s.b += std::fabs(step) > tol ? step : (m > 0 ? tol : -tol);
    s.fb = StepOffPole(f, s.b, s.a);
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
