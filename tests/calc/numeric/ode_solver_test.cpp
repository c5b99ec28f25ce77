#include "calc/numeric/ode_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <vector>

#include "core/errors.h"
#include "support/core_doubles.h"

namespace calvora {
namespace {

OdeSolverState GrowthProblem(int method) {
  OdeSolverState s;
  s.start = 0.0;
  s.end = 1.0;
  s.step = 0.1;
  s.count = 11;
  s.method = method;
  s.equations.resize(1);
  s.equations[0].initialValue = 1.0;
  return s;
}

void Growth(double, const double* y, double* dydt) { dydt[0] = y[0]; }

TEST(OdeSolver, RungeKuttaOnGrowthEndsAtE) {
  OdeSolverState s = GrowthProblem(kOdeMethodRungeKutta);
  auto rows = IntegrateOdeRows(s, Growth);
  ASSERT_EQ(rows.size(), 11u);
  EXPECT_EQ(rows[0][0], 0.0);
  EXPECT_EQ(rows[0][1], 1.0);
  EXPECT_NEAR(rows[10][0], 1.0, 1e-15);
  // The internal steps are held to their error estimate, so the last row is e within
  // 1e-6 and much better (one classic step per row would miss it by 2.08e-6).
  EXPECT_NEAR(rows[10][1], std::numbers::e, 1e-9);
  EXPECT_EQ(s.equations[0].currentValue, rows[10][1]);
  EXPECT_EQ(s.equations[0].initialValue, 1.0);
}

TEST(OdeSolver, EulerIsVisiblyLessAccurate) {
  OdeSolverState rk = GrowthProblem(kOdeMethodRungeKutta);
  OdeSolverState euler = GrowthProblem(kOdeMethodEuler);
  double rkError = std::fabs(IntegrateOdeRows(rk, Growth)[10][1] - std::numbers::e);
  double eulerError = std::fabs(IntegrateOdeRows(euler, Growth)[10][1] - std::numbers::e);
  EXPECT_GT(eulerError, 1e-2);
  EXPECT_GT(eulerError, 1000 * rkError);
  // One Euler step per row: y_k = 1.1^k.
  EXPECT_NEAR(IntegrateOdeRows(euler, Growth)[10][1], std::pow(1.1, 10), 1e-12);
  // Euler's values lie below the convex solution.
  EXPECT_LT(IntegrateOdeRows(euler, Growth)[10][1], std::numbers::e);
}

TEST(OdeSolver, SeveralEquationsInSelectionOrder) {
  // y' = z, z' = -y from y = 0, z = 1: y = sin t, z = cos t.
  OdeSolverState s;
  s.start = 0.0;
  s.step = 0.05;
  s.count = 41;
  s.equations.resize(2);
  s.equations[1].initialValue = 1.0;
  std::map<int, double> tAt;
  double lastY = 0, lastZ = 0;
  IntegrateOde(s, [](double, const double* v, double* d) { d[0] = v[1]; d[1] = -v[0]; },
               [&](std::int32_t row, double t, const double* v) {
                 tAt[row] = t;
                 lastY = v[0];
                 lastZ = v[1];
               });
  EXPECT_EQ(tAt.size(), 41u);
  EXPECT_NEAR(tAt[40], 2.0, 1e-15);
  EXPECT_NEAR(lastY, std::sin(2.0), 1e-6);
  EXPECT_NEAR(lastZ, std::cos(2.0), 1e-6);
}

// A solution that blows up (y' = 1e300 y^2 leaves every bound at t = 1e-300) stops the
// integration with a message; the rows before stay delivered and no row holds a huge number.
TEST(OdeSolver, BlowUpStopsWithAMessageAndNoRowsForNoCount) {
  for (int method : {kOdeMethodRungeKutta, kOdeMethodEuler}) {
    OdeSolverState s = GrowthProblem(method);
    s.count = 40;
    s.step = 1.0;
    std::vector<std::vector<double>> rows;
    int got = RunGuarded([&] {
      IntegrateOde(s, [](double, const double* y, double* d) { d[0] = y[0] * y[0] * 1e300; },
                   [&](std::int32_t, double t, const double* y) { rows.push_back({t, y[0]}); });
    });
    EXPECT_EQ(got, kMsgIntegralUnresolved) << method;
    ASSERT_EQ(rows.size(), 1u) << method;
    EXPECT_EQ(rows[0][1], 1.0);
  }
  OdeSolverState s = GrowthProblem(kOdeMethodRungeKutta);
  s.count = 0;
  EXPECT_TRUE(IntegrateOdeRows(s, Growth).empty());
}

// y' = -50 (y - cos t), y(0) = 0 at the dialog's step 0.1: one classic step per row is
// unstable there (-5e113 at t = 10); the internal steps give the solution.
TEST(OdeSolver, StiffProblemAtTheDefaultStepKeepsItsSolution) {
  OdeSolverState s = GrowthProblem(kOdeMethodRungeKutta);
  s.equations[0].initialValue = 0.0;
  s.end = 10.0;
  s.count = 101;
  auto f = [](double t, const double* y, double* d) { d[0] = -50.0 * (y[0] - std::cos(t)); };
  auto rows = IntegrateOdeRows(s, f);
  ASSERT_EQ(rows.size(), 101u);
  // The exact solution: (2500 cos t + 50 sin t - 2500 e^(-50 t)) / 2501.
  auto exact = [](double t) { return (2500 * std::cos(t) + 50 * std::sin(t) - 2500 * std::exp(-50 * t)) / 2501; };
  EXPECT_NEAR(rows[100][1], -0.8496, 1e-4);
  for (const auto& row : rows) EXPECT_NEAR(row[1], exact(row[0]), 1e-8) << row[0];
  // Euler's one step per row cannot follow it, and says so.
  OdeSolverState euler = s;
  euler.method = kOdeMethodEuler;
  EXPECT_EQ(RunGuarded([&] { IntegrateOdeRows(euler, f); }), kMsgIntegralUnresolved);
}

int g_polls = 0;
void EscapeOnThirdRow() {
  if (++g_polls == 3) RaiseError(kMsgUserCancelled);
}

TEST(OdeSolver, EscapeStopsTheIntegration) {
  g_polls = 0;
  auto escape = std::make_unique<test::AbortPoll>(EscapeOnThirdRow);
  OdeSolverState s = GrowthProblem(kOdeMethodRungeKutta);
  int rows = 0;
  int got = RunGuarded([&] { IntegrateOde(s, Growth, [&](std::int32_t, double, const double*) { ++rows; }); });
  escape.reset();
  EXPECT_EQ(got, kMsgUserCancelled);
  EXPECT_EQ(rows, 2);
}

// The dialog as the range arithmetic sees it: item values and a log of the writes.
class FakeOdeDialog : public OdeDialogAccess {
 public:
  std::map<int, double> values;
  std::map<int, int> writes;
  double GetDlgReal(int item) override { return values[item]; }
  void SetDlgReal(int item, double value) override {
    values[item] = value;
    ++writes[item];
  }
};

FakeOdeDialog Dialog(double start, double end, double count, double step) {
  FakeOdeDialog d;
  d.values = {{kOdeItemStart, start}, {kOdeItemEnd, end}, {kOdeItemCount, count}, {kOdeItemStep, step}};
  return d;
}

TEST(OdeDialog, StepGivesCountAndCountGivesStep) {
  OdeSolverState s;
  FakeOdeDialog d = Dialog(0, 10, 11, 1);
  d.values[kOdeItemStep] = 0.5;
  OdeCountFromStep(s, d);
  EXPECT_EQ(s.count, 21);
  EXPECT_EQ(d.values[kOdeItemCount], 21.0);
  EXPECT_EQ(d.writes[kOdeItemEnd], 0);
  d.values[kOdeItemCount] = 11;
  OdeStepFromCount(s, d);
  EXPECT_EQ(s.step, 1.0);
  EXPECT_EQ(d.values[kOdeItemStep], 1.0);
  EXPECT_EQ(s.start, 0.0);
  EXPECT_EQ(s.end, 10.0);
}

TEST(OdeDialog, FractionalCountIsRoundedAndRewritten) {
  OdeSolverState s;
  FakeOdeDialog d = Dialog(0, 10, 7.5, 1);
  ReadOdeDialog(s, d);
  EXPECT_EQ(s.count, 8);
  EXPECT_EQ(d.values[kOdeItemCount], 8.0);
  FakeOdeDialog whole = Dialog(0, 10, 8, 1);
  ReadOdeDialog(s, whole);
  EXPECT_EQ(whole.writes[kOdeItemCount], 0);
  FakeOdeDialog undefined = Dialog(0, 10, NAN, 1);
  ReadOdeDialog(s, undefined);
  EXPECT_EQ(s.count, 0);
  EXPECT_EQ(undefined.writes[kOdeItemCount], 1);
}

TEST(OdeDialog, ZeroStepOrTooFewPointsLeaveTheOtherFieldAlone) {
  OdeSolverState s;
  FakeOdeDialog zeroStep = Dialog(0, 10, 5, 0);
  OdeCountFromStep(s, zeroStep);
  EXPECT_EQ(zeroStep.writes[kOdeItemCount], 0);
  EXPECT_LT(s.count, 2);
  FakeOdeDialog backwards = Dialog(0, -10, 5, 1);
  OdeCountFromStep(s, backwards);
  EXPECT_EQ(backwards.writes[kOdeItemCount], 0);
  FakeOdeDialog onePoint = Dialog(0, 10, 1, 2);
  OdeStepFromCount(s, onePoint);
  EXPECT_EQ(onePoint.writes[kOdeItemStep], 0);
}

TEST(OdeDialog, RoundCountSaturates) {
  EXPECT_EQ(RoundCount(2.5), 3);
  EXPECT_EQ(RoundCount(-2.5), -2);
  EXPECT_EQ(RoundCount(1e300), INT32_MAX);
  EXPECT_EQ(RoundCount(-INFINITY), INT32_MIN);
  EXPECT_EQ(RoundCount(NAN), 0);
}

}  // namespace
}  // namespace calvora
