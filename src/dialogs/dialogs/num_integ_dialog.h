// The integration dialogs: 4134 "수치 적분 설정" (the accuracy of numeric integration for
// the current notebook: the errors of single, double and deeper integrals and the coarse
// and finest x resolution; while one error is typed the deeper ones follow it, and OK is
// enabled only while the edited error lies within 1e-13 .. 0.5), and the questions 4119
// and 4120 before the integral table is built or rebuilt.
#pragma once
#include <cstdint>

#include "algebra/engine/calculus/integrate_table.h"

namespace calvora {

struct DialogArgs;

inline constexpr int kDialogNumInteg = 4134;
inline constexpr int kDialogReloadIntegralTable = 4120;
inline constexpr int kNumIntegTextBytes = 240;
inline constexpr int kMenuCoarseRes = 107;
inline constexpr int kMenuFineRes = 108;
inline constexpr int kItemRelativeError = 9578;
inline constexpr int kItemDoubleError = 9580;
inline constexpr int kItemMultipleError = 9582;
inline constexpr int kItemCoarseRes = 9584;
inline constexpr int kItemFineRes = 9586;
inline constexpr int kItemLoadTableYes = 5733;
inline constexpr int kItemReloadTableYes = 5989;
inline constexpr double kMinEditedTolerance = 1e-13;
inline constexpr double kMaxEditedTolerance = 0.5;

// The record of dialog 4134, owned by the caller while it runs.
struct NumIntegArgs {
  char relativeError[kNumIntegTextBytes] = {};
  char doubleError[kNumIntegTextBytes] = {};
  char multipleError[kNumIntegTextBytes] = {};
  std::int32_t coarseRes = 1;   // a value of menu 107
  std::int32_t fineRes = 43;    // a value of menu 108
};

// 1 OK (the record then holds the fields), 0 Cancel, -1 when the dialog cannot be made.
int NumIntegDialog(NumIntegArgs* args);
// 1 yes, 0 no; the argument is never read.
int LoadIntegralTableDialog(const void* unused);
int ReloadIntegralTableDialog(const void* unused);

// x rounded half up to one significant digit (0.034 gives 0.03, 0.26 gives 0.3).
double RoundToOneDigit(double x);
// The error field's value; enables OK exactly when it lies within 1e-13 .. 0.5.
double ReadIntegTolerance(int item);
// After an error was typed (1 the relative y error, 2 the double-integral error, 4 the
// deeper one): the deeper errors become the rounded square roots of the one above.
void NumIntegToleranceChanged(int which);

// The numeric integration settings of the current notebook through dialog 4134 (nothing
// without a current notebook): on OK the codes are stored, each error text that reads as a
// number becomes its setting, and the settings are applied.
void AskNumIntegSettings();

// Dialog 4119 for the integral table (the engine asks it through UserServices::RunDialog,
// with an empty record): 1 load the table, 0 not this time, -1 when it cannot be shown.
int RunLoadIntegralTable(DialogArgs& none);

}  // namespace calvora
