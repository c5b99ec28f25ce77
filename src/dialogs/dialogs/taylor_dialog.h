// Dialog 4115 "테일러 급수 생성": the variable of the Taylor polynomial and the expansion
// point (zero, or a declared name) chosen from the prepared name lists, and the highest
// order of the polynomial, with the part shown in an expression view. The order field stays
// an integer from 1 to 99 while the user types, and the label beside it shows the number of
// terms it gives. A double click in a list only selects.
#pragma once
#include "algebra/commands/manipulations/taylor.h"

namespace calvora {

inline constexpr int kItemTaylorView = 4710;
inline constexpr int kItemTaylorAboutZero = 4714;
inline constexpr int kItemTaylorAboutName = 4715;

// 1 OK (the record then holds the choices), 0 Cancel, -1 when the dialog cannot be made.
int TaylorDialog(TaylorArgs* args);

// The Taylor command's dialog on its record (UserServices::RunDialog): DialogExpr shows the
// record's part while it runs.
int RunTaylorDialog(TaylorArgs& args);

}  // namespace calvora
