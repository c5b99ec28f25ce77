// The settings of the differential-equation command, asked through two dialogs: 4117 for
// the method and the range of the independent variable, then 4118 once per equation for
// the initial value of its dependent variable. The dialog layer implements the runner and
// installs it at start-up; tests script it.
#pragma once
#include <cstdint>

#include "core/dialog_args.h"
#include "core/handle.h"

namespace calvora {

inline constexpr int kDialogOdeSolver = 4117;
inline constexpr int kDialogInitialValue = 4118;
inline constexpr int kOdeTextBytes = 240;
inline constexpr int kInitialValueTextBytes = 248;

// The record of dialog 4117, owned by the caller while the dialog runs.
struct OdeSolverArgs : DialogArgs {
  ObjHandle shown = kNoObj;  // the expression the dialog shows (the caller's)
  std::int32_t method = 0;   // 0 fourth-order Runge-Kutta, 1 Euler's method (menu 68)
  void* view = nullptr;      // the dialog's expression view, its own while it runs
  char start[kOdeTextBytes] = {};
  char end[kOdeTextBytes] = {};
  char count[kOdeTextBytes] = {};
  char step[kOdeTextBytes] = {};
};

// The record of dialog 4118.
struct InitialValueArgs : DialogArgs {
  ObjHandle shown = kNoObj;  // the expression the dialog shows (the caller's)
  void* view = nullptr;
  char text[kInitialValueTextBytes] = {};
};

// The dialogs run on their records through the user services (UserServices::RunDialog):
// 1 when accepted (the record then holds what the user left in the fields), 0 when
// cancelled. The expression is what the dialog shows: the first selected equation for 4117,
// the dependent variable for 4118; it stays the caller's. While 4117 is up its range fields
// follow each other through OdeCountFromStep and OdeStepFromCount on the program's solver
// state (calc/numeric/ode_solver.h).

// Asks for the settings of the equations now in the program's solver state: true when
// dialog 4117 and every 4118 were accepted. 4117 opens on the Runge-Kutta method with the
// state's start, end and step ("%lg") and count ("%ld"); on OK start, end and step are the
// values of their texts (ParseNumText), the count the integer value of its text's leading
// digits, and the method the chosen one. Then each equation in turn offers its initial value
// ("%lg"); OK stores the text's value as its initial and current value, Cancel returns false
// at once (earlier equations keep what was accepted).
bool AskOdeSettings();

}  // namespace calvora
