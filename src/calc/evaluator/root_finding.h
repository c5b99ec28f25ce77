// Numeric roots of an expression in one real variable, for the macros that solve an
// equation numerically. An equation l = r is solved as l - r = 0; any other expression f
// as f = 0. The expression is evaluated by the calculator with the variable bound to each
// trial value (the binding shadows any other value the variable has and is gone when the
// search ends, also when it raises). Errors of the evaluation itself (an unresolved name,
// a matrix value, Escape 613) are raised as the calculator raises them; everything that
// goes wrong with the search is a status of the result, and `root` is a number only when
// the status is kConverged.
#pragma once
#include <limits>

#include "core/handle.h"

namespace calvora {

enum class RootStatus {
  kConverged,       // `root` is a root within the tolerances
  kNoConvergence,   // the iteration cap was reached, or no step made |f| smaller
  kZeroDerivative,  // the slope at an iterate is 0 (or too small for a finite step)
  kUndefinedValue,  // f has no real value at the start, at an end or inside the bracket
  kNoSignChange,    // the bracket's ends have the same sign
  kJumpNotRoot,     // the sign changes across a jump or a pole, not through zero
  kNotAVariable,    // the variable is neither a reference nor a name
};

struct RootOptions {
  double relTolerance = 1e-12;  // steps in x relative to |x|
  double absTolerance = 1e-14;  // steps in x near 0
  int maxIterations = 100;
};

struct RootResult {
  RootStatus status = RootStatus::kNoConvergence;
  double root = std::numeric_limits<double>::quiet_NaN();  // NaN unless converged
  double lastX = std::numeric_limits<double>::quiet_NaN();      // where the search stopped
  double lastValue = std::numeric_limits<double>::quiet_NaN();  // f there
  int iterations = 0;
  bool converged() const { return status == RootStatus::kConverged; }
};

// Newton's method from x0 with a central-difference slope (over a step no wider than a
// thousandth of the last Newton step, so that a multiple root converges). A step that does not make |f|
// smaller (or lands where f is undefined) is halved until it does. Converged when the
// Newton step is within relTolerance * |x| + absTolerance and x is a true root: f is 0
// there, changes sign across a few steps about it, or is below 1e-12 of the largest |f|
// met. A small |f| alone is no root (1/x far out, 1e-15 (x - 5) at 0). Escape is polled
// for every evaluation.
RootResult FindRootNewton(ObjHandle f, ObjHandle variable, double x0, const RootOptions& options = {});

// Brent's method on [a, b] (either order): needs f(a) and f(b) of opposite signs (or one of
// them exactly 0). Converged when the bracket is within the tolerances and f there is
// continuous: |f| inside the final bracket is well below |f| a little outside it (or below
// 1e-12 of |f| at the ends given); a sign change across a jump or a pole is reported as
// such. Bisection takes over from interpolation that stops halving the bracket. A trial
// that lands where f has no value (a pole at the bracket's midpoint) moves a little toward
// the previous iterate; a stretch with no value is kUndefinedValue.
RootResult FindRootBracketed(ObjHandle f, ObjHandle variable, double a, double b,
                             const RootOptions& options = {});

// The words of a status, for diagnostics and test output.
const char* RootStatusName(RootStatus status);

}  // namespace calvora
