#include "calc/ode_solver.h"

#include <cmath>
#include <limits>

#include "core/user_abort.h"

namespace calvora {
namespace {

// One Runge-Kutta step of size h from (t, y); the work arrays hold the stages.
void RungeKuttaStep(const OdeRightSides& f, double t, double h, std::vector<double>& y,
                    std::vector<double>& k1, std::vector<double>& k2, std::vector<double>& k3,
                    std::vector<double>& k4, std::vector<double>& tmp) {
  std::size_t n = y.size();
  f(t, y.data(), k1.data());
  for (std::size_t i = 0; i < n; ++i) tmp[i] = y[i] + 0.5 * h * k1[i];
  f(t + 0.5 * h, tmp.data(), k2.data());
  for (std::size_t i = 0; i < n; ++i) tmp[i] = y[i] + 0.5 * h * k2[i];
  f(t + 0.5 * h, tmp.data(), k3.data());
  for (std::size_t i = 0; i < n; ++i) tmp[i] = y[i] + h * k3[i];
  f(t + h, tmp.data(), k4.data());
  for (std::size_t i = 0; i < n; ++i) y[i] += h / 6.0 * (k1[i] + 2.0 * k2[i] + 2.0 * k3[i] + k4[i]);
}

void EulerStep(const OdeRightSides& f, double t, double h, std::vector<double>& y, std::vector<double>& k1) {
  f(t, y.data(), k1.data());
  for (std::size_t i = 0; i < y.size(); ++i) y[i] += h * k1[i];
}

}  // namespace

OdeSolverState& TheOdeSolverState() {
  static OdeSolverState state;
  return state;
}

void IntegrateOde(OdeSolverState& state, const OdeRightSides& f, const OdeRowSink& sink) {
  std::size_t n = state.equations.size();
  std::vector<double> y(n), k1(n), k2(n), k3(n), k4(n), tmp(n);
  for (std::size_t i = 0; i < n; ++i) {
    y[i] = state.equations[i].initialValue;
    state.equations[i].currentValue = y[i];
  }
  if (state.count < 1) return;
  double h = state.step / kOdeSubstepsPerRow;
  for (std::int32_t row = 0; row < state.count; ++row) {
    CheckUserAbort();
    double t = state.start + state.step * row;
    if (row > 0) {
      double rowStart = state.start + state.step * (row - 1);
      for (int s = 0; s < kOdeSubstepsPerRow; ++s) {
        double ts = rowStart + h * s;
        if (state.method == kOdeMethodEuler) EulerStep(f, ts, h, y, k1);
        else RungeKuttaStep(f, ts, h, y, k1, k2, k3, k4, tmp);
      }
      for (double& v : y)
        if (!std::isfinite(v)) v = std::numeric_limits<double>::quiet_NaN();
    }
    for (std::size_t i = 0; i < n; ++i) {
      OdeEquation& e = state.equations[i];
      e.currentValue = y[i];
      e.work[0] = k1[i];
      e.work[1] = k2[i];
      e.work[2] = k3[i];
      e.work[3] = k4[i];
      e.work[4] = tmp[i];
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
