// The dialogs of the differential-equation command: 4117 "미분 방정식 solver" (the method
// and the range of the independent variable, with the first equation in a view; the count
// or the step follows the other range fields while the user types) and 4118 "초기값" (the
// initial value of one equation's dependent variable, shown in a view).
#pragma once
#include "graphs/tables/ode_settings.h"

namespace calvora {

inline constexpr int kMenuOdeMethod = 68;
inline constexpr int kItemOdeMethod = 5225;
inline constexpr int kItemOdeView = 5226;
inline constexpr int kItemInitialValueView = 5479;
inline constexpr int kItemInitialValue = 5481;

// 1 OK (the record then holds the fields), 0 Cancel, -1 when the dialog cannot be made.
int OdeSolverDialog(OdeSolverArgs* args);
int InitialValueDialog(InitialValueArgs* args);

// The command's dialogs on their records (UserServices::RunDialog): DialogExpr shows the
// record's expression while each runs.
int RunOdeSolverDialog(OdeSolverArgs& args);
int RunInitialValueDialog(InitialValueArgs& args);

}  // namespace calvora
