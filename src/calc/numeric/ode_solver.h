// The solver of ordinary differential equations y_i' = f_i(t, y_1 .. y_n) and the range
// arithmetic of its settings dialog.
//
// The solver fills `count` rows at t = start + k * step (k = 0 .. count - 1); the first row
// holds the initial values. Runge-Kutta reaches each row from the one before in internal
// steps of its own size, each held to a local error of about 1e-11 of the values' scale by
// step doubling, so a row shows the solution rather than the error of one coarse step
// (y' = -50 (y - cos t) at the step 0.1 would grow to 1e113 by t = 10). Euler's method
// takes one step per row, so its table shows the method's own values, but a row whose
// estimated error is as large as the values themselves stops the integration. When the
// error cannot be held (a solution that blows up, a step that would have to vanish) the
// integration raises kMsgIntegralUnresolved; the rows already delivered stay.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "calc/calc_messages.h"
#include "core/handle.h"

namespace calvora {

inline constexpr int kOdeMethodRungeKutta = 0;
inline constexpr int kOdeMethodEuler = 1;

// The dialog items the range arithmetic reads and writes.
inline constexpr int kOdeItemStart = 5228;
inline constexpr int kOdeItemEnd = 5230;
inline constexpr int kOdeItemCount = 5232;
inline constexpr int kOdeItemStep = 5235;

// One selected differential equation. The expression handles belong to the command that
// collects the equations; the solver only carries them.
struct OdeEquation {
  ObjHandle dependentVar = kNoObj;
  ObjHandle rightSide = kNoObj;
  ObjHandle statement = kNoObj;
  ObjHandle resultTable = kNoObj;
  double initialValue = 0.0;
  double currentValue = 0.0;
  double work[5] = {};  // the method's intermediate values
};

// The solver's settings and equations; kept from one run of the command to the next.
struct OdeSolverState {
  double start = 0.0;
  double end = 1.0;
  double step = 0.1;
  std::int32_t count = 11;
  std::int32_t method = kOdeMethodRungeKutta;
  ObjHandle independentVar = kNoObj;
  std::vector<OdeEquation> equations;  // in selection order
};

// The solver state of the program.
OdeSolverState& TheOdeSolverState();

// The right sides: given t and the current values y[0 .. n-1] (in equation order), writes
// the derivatives into dydt[0 .. n-1]. Errors it raises (Escape as 613) pass through.
using OdeRightSides = std::function<void(double t, const double* y, double* dydt)>;
// Receives row k: its t and the values of every dependent variable.
using OdeRowSink = std::function<void(std::int32_t row, double t, const double* y)>;

// Integrates from the initial values of the equations; each equation's current value ends
// as its value in the last row delivered. Escape is polled at every row (and every 1024
// internal steps). A count below 1 gives no rows.
void IntegrateOde(OdeSolverState& state, const OdeRightSides& f, const OdeRowSink& sink);
// The same, collecting the rows: row k is {t, y_1, ..., y_n}.
std::vector<std::vector<double>> IntegrateOdeRows(OdeSolverState& state, const OdeRightSides& f);

// The settings dialog as the range arithmetic sees it: the leading number of an item's
// text (0 when there is none), and writing a number into an item.
class OdeDialogAccess {
 public:
  virtual ~OdeDialogAccess() = default;
  virtual double GetDlgReal(int item) = 0;
  virtual void SetDlgReal(int item, double value) = 0;
};

// floor(x + 0.5) as a 32-bit integer; NaN gives 0 and values beyond the range the nearest
// end of it.
std::int32_t RoundCount(double x);

// Reads start, end and step into the state; the count field is read as x and stored as
// RoundCount(x), and rewritten when x was not that whole number (or not a number).
void ReadOdeDialog(OdeSolverState& state, OdeDialogAccess& dialog);
// After start, end or step changed: count = floor((end - start) / step + 0.5) + 1, shown
// when it is at least 2; a quotient that is not finite (a zero step) stores 0.
void OdeCountFromStep(OdeSolverState& state, OdeDialogAccess& dialog);
// After the count changed: step = (end - start) / (count - 1), shown when count >= 2.
void OdeStepFromCount(OdeSolverState& state, OdeDialogAccess& dialog);

}  // namespace calvora
