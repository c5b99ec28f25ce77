#include "calc/numeric/ode_solver.h"

#include <cmath>
#include <limits>

#include "calc/calc_messages.h"
#include "core/errors.h"
#include "core/user_abort.h"

namespace calvora {
namespace {

// The stages of one Runge-Kutta step, kept for the equations' working values.
struct Stages {
  explicit Stages(std::size_t n) : k1(n), k2(n), k3(n), k4(n), tmp(n) {}
  std::vector<double> k1, k2, k3, k4, tmp;
};

// One Runge-Kutta step of size h from (t, y) into out.
void RungeKuttaStep(const OdeRightSides& f, double t, double h, const std::vector<double>& y,
                    std::vector<double>& out, Stages& s) {
  std::size_t n = y.size();
  f(t, y.data(), s.k1.data());
  for (std::size_t i = 0; i < n; ++i) s.tmp[i] = y[i] + 0.5 * h * s.k1[i];
  f(t + 0.5 * h, s.tmp.data(), s.k2.data());
  for (std::size_t i = 0; i < n; ++i) s.tmp[i] = y[i] + 0.5 * h * s.k2[i];
  f(t + 0.5 * h, s.tmp.data(), s.k3.data());
  for (std::size_t i = 0; i < n; ++i) s.tmp[i] = y[i] + h * s.k3[i];
  f(t + h, s.tmp.data(), s.k4.data());
  for (std::size_t i = 0; i < n; ++i)
    out[i] = y[i] + h / 6.0 * (s.k1[i] + 2.0 * s.k2[i] + 2.0 * s.k3[i] + s.k4[i]);
}

void EulerStep(const OdeRightSides& f, double t, double h, const std::vector<double>& y,
               std::vector<double>& out, std::vector<double>& k1) {
  f(t, y.data(), k1.data());
  for (std::size_t i = 0; i < y.size(); ++i) out[i] = y[i] + h * k1[i];
}

bool AllFinite(const std::vector<double>& y) {
  for (double v : y)
    if (!std::isfinite(v)) return false;
  return true;
}

// The largest error of `coarse` beside `fine`, each component measured against its own
// scale (1 or the size of the value, whichever is larger).
double ScaledError(const std::vector<double>& coarse, const std::vector<double>& fine,
                   const std::vector<double>& before) {
  if (!AllFinite(coarse) || !AllFinite(fine)) return std::numeric_limits<double>::infinity();
  double worst = 0.0;
  for (std::size_t i = 0; i < fine.size(); ++i) {
    double scale = std::fmax(1.0, std::fmax(std::fabs(fine[i]), std::fabs(before[i])));
    worst = std::fmax(worst, std::fabs(coarse[i] - fine[i]) / scale);
  }
  return worst;
}

[[noreturn]] void ErrorNotHeld() { RaiseError(kMsgIntegralUnresolved); }

// Runge-Kutta from t to t + span in internal steps: each step is checked by step doubling
// (one step of h against two of h/2, whose difference is 15 times the error of the pair)
// and the pair's extrapolated value is kept. h carries over from row to row.
class AdaptiveRungeKutta {
 public:
  AdaptiveRungeKutta(const OdeRightSides& f, std::size_t n, double h)
      : f_(f), stages_(n), one_(n), half_(n), two_(n), h_(h) {}

  void Advance(double t, double span, std::vector<double>& y) {
    double end = t + span;
    long steps = 0;
    while ((span > 0) ? t < end : t > end) {
      if (++steps % 1024 == 0) CheckUserAbort();
      if (steps > kMaxStepsPerRow) ErrorNotHeld();
      double h = h_;
      bool last = std::fabs(h) >= std::fabs(end - t);
      if (last) h = end - t;
      if (std::fabs(h) <= kMinRelativeStep * std::fmax(std::fabs(span), std::fabs(t))) ErrorNotHeld();
      RungeKuttaStep(f_, t, h, y, one_, stages_);
      RungeKuttaStep(f_, t, 0.5 * h, y, half_, stages_);
      RungeKuttaStep(f_, t + 0.5 * h, 0.5 * h, half_, two_, stages_);
      double error = ScaledError(one_, two_, y) / 15.0;
      if (error > kTolerance) {
        // Shrink by the fifth-order rule (at most tenfold) and try again.
        h_ = h * (std::isfinite(error) ? std::fmax(0.1, 0.9 * std::pow(kTolerance / error, 0.2)) : 0.1);
        continue;
      }
      for (std::size_t i = 0; i < y.size(); ++i) y[i] = two_[i] + (two_[i] - one_[i]) / 15.0;
      t = last ? end : t + h;
      double grow = error > 0 ? std::fmin(4.0, 0.9 * std::pow(kTolerance / error, 0.2)) : 4.0;
      if (!last || grow < 1.0) h_ = h * grow;
    }
  }

  const Stages& stages() const { return stages_; }

 private:
  static constexpr double kTolerance = 1e-11;
  static constexpr double kMinRelativeStep = 1e-12;
  static constexpr long kMaxStepsPerRow = 1000000;
  const OdeRightSides& f_;
  Stages stages_;
  std::vector<double> one_, half_, two_;
  double h_;
};

// Euler's step of one row is the method's own value; two half steps estimate its error,
// and an estimate as large as the values themselves means the steps have lost the
// solution (y' = -50 (y - cos t) at step 0.1 would double its error every row).
void EulerRow(const OdeRightSides& f, double t, double h, std::vector<double>& y, std::vector<double>& k1) {
  std::vector<double> one(y.size()), half(y.size()), two(y.size());
  EulerStep(f, t, h, y, one, k1);
  EulerStep(f, t, 0.5 * h, y, half, k1);
  EulerStep(f, t + 0.5 * h, 0.5 * h, half, two, k1);
  if (ScaledError(one, two, y) > 1.0) ErrorNotHeld();
  f(t, y.data(), k1.data());
  y = one;
}

}  // namespace

OdeSolverState& TheOdeSolverState() {
  static OdeSolverState state;
  return state;
}

void IntegrateOde(OdeSolverState& state, const OdeRightSides& f, const OdeRowSink& sink) {
  std::size_t n = state.equations.size();
  std::vector<double> y(n);
  for (std::size_t i = 0; i < n; ++i) {
    y[i] = state.equations[i].initialValue;
    state.equations[i].currentValue = y[i];
  }
  if (state.count < 1) return;
  AdaptiveRungeKutta rk(f, n, state.step);
  Stages euler(n);
  for (std::int32_t row = 0; row < state.count; ++row) {
    CheckUserAbort();
    double t = state.start + state.step * row;
    if (row > 0) {
      double rowStart = state.start + state.step * (row - 1);
      if (state.method == kOdeMethodEuler) EulerRow(f, rowStart, t - rowStart, y, euler.k1);
      else rk.Advance(rowStart, t - rowStart, y);
    }
    const Stages& s = state.method == kOdeMethodEuler ? euler : rk.stages();
    for (std::size_t i = 0; i < n; ++i) {
      OdeEquation& e = state.equations[i];
      e.currentValue = y[i];
      e.work[0] = s.k1[i];
      e.work[1] = s.k2[i];
      e.work[2] = s.k3[i];
      e.work[3] = s.k4[i];
      e.work[4] = s.tmp[i];
    }
    sink(row, t, y.data());
  }
}

std::vector<std::vector<double>> IntegrateOdeRows(OdeSolverState& state, const OdeRightSides& f) {
  std::vector<std::vector<double>> rows;
  IntegrateOde(state, f, [&](std::int32_t, double t, const double* y) {
    std::vector<double> row{t};
    row.insert(row.end(), y, y + state.equations.size());
    rows.push_back(std::move(row));
  });
  return rows;
}

std::int32_t RoundCount(double x) {
  if (std::isnan(x)) return 0;
  double r = std::floor(x + 0.5);
  if (r >= 2147483647.0) return INT32_MAX;
  if (r <= -2147483648.0) return INT32_MIN;
  return static_cast<std::int32_t>(r);
}

void ReadOdeDialog(OdeSolverState& state, OdeDialogAccess& dialog) {
  state.start = dialog.GetDlgReal(kOdeItemStart);
  state.end = dialog.GetDlgReal(kOdeItemEnd);
  state.step = dialog.GetDlgReal(kOdeItemStep);
  double x = dialog.GetDlgReal(kOdeItemCount);
  state.count = RoundCount(x);
  if (!(x == static_cast<double>(state.count))) dialog.SetDlgReal(kOdeItemCount, state.count);
}

void OdeCountFromStep(OdeSolverState& state, OdeDialogAccess& dialog) {
  ReadOdeDialog(state, dialog);
  double q = (state.end - state.start) / state.step;
  // A zero step or an undefined field gives no count: 0 is stored and the field is left.
  if (!std::isfinite(q)) state.count = 0;
  else state.count = RoundCount(q) == INT32_MAX ? INT32_MAX : RoundCount(q) + 1;
  if (state.count >= 2) dialog.SetDlgReal(kOdeItemCount, state.count);
}

void OdeStepFromCount(OdeSolverState& state, OdeDialogAccess& dialog) {
  ReadOdeDialog(state, dialog);
  state.step = (state.end - state.start) / (static_cast<double>(state.count) - 1.0);
  if (state.count >= 2) dialog.SetDlgReal(kOdeItemStep, state.step);
}

}  // namespace calvora
