// Taylor series of a selected part: the Taylor command with its dialog (number of terms,
// variable, expansion point), the expansion itself, and the replay of a recorded Taylor step
// from the terms, variable and point kept in the step.
#pragma once
#include <cstdint>
#include <string>

#include "algebra/commands/manipulations/scripted_manipulations.h"
#include "core/dialog_args.h"
#include "core/handle.h"
#include "message_numbers.h"

namespace calvora {

inline constexpr int kDialogTaylor = 4115;
inline constexpr int kItemTaylorVariables = 4712;  // list of the variables
inline constexpr int kItemTaylorPoints = 4716;     // list of the expansion points
inline constexpr int kItemTaylorOrder = 4718;      // the order (number of terms - 1)
inline constexpr int kItemTaylorTerms = 4720;      // the number of terms it gives

inline constexpr int kTaylorStartTerms = 4;
inline constexpr int kMaxTaylorOrder = 99;
// A Taylor step whose variable or point is no plain declared name (a subscripted element)
// cannot be replayed from the step: replay then fails instead of expanding in something else.
inline constexpr std::int32_t kStepFlagTaylorNotReplayable = 0x200;

// The record the Taylor dialog (4115, asked through UserServices::RunDialog) shows and edits:
// the part in its expression view. The dialog's handlers build the two lists with
// MakeTaylorVarList and MakeTaylorPointList when it opens and call ClampTaylorOrder when the
// order is edited (ClampedTaylorOrder); OK copies the order item into the record.
struct TaylorArgs : DialogArgs {
  ObjHandle part = kNoObj;  // borrowed for the dialog's run
  char orderText[16] = {};
  std::int32_t pointChoice = 0;         // 0: about 0; else about the chosen point
  std::int32_t variableSelection = -1;  // index in the variable list
  std::int32_t pointSelection = -1;     // index in the point list
};

// The current polynomial variable and expansion point of the dialog loop (the loop owns
// them; none outside a Taylor command).
ObjHandle TaylorVariable();
ObjHandle TaylorPoint();

// Frees the variable and point chosen in the dialog when it ends, however it ends. The
// Taylor command holds one; so must any other caller of AskTaylorOptions, which leaves its
// choice for the series to read.
class TaylorChoiceScope {
 public:
  TaylorChoiceScope() = default;
  ~TaylorChoiceScope();
  TaylorChoiceScope(const TaylorChoiceScope&) = delete;
  TaylorChoiceScope& operator=(const TaylorChoiceScope&) = delete;
};

// The series sum over k < terms of f^(k)(point) / k! (variable - point)^k, each coefficient
// simplified exactly; names other than the variable are held fixed. Raises 765 when a
// coefficient does not exist (a singular point, or a derivative no rule gives). The
// arguments stay the caller's; the result is simplified.
ObjHandle TaylorSeries(ObjHandle expression, ObjHandle variable, ObjHandle point, int terms);

// The Taylor dialog: true on OK with the new number of terms, variable and point.
bool AskTaylorOptions(ObjHandle part, int* terms);
// The order the dialog's order item keeps for a typed text: within 1-99 (1 for a text that
// is no positive number); the terms item shows one more.
int ClampedTaylorOrder(const char* typed);
void* MakeTaylorPointList();
void* MakeTaylorVarList();

// The manipulation callback of step kind 12: 764 for a relation; asks until the answers
// make sense (767 without a variable, 766 with a point equal to it) or the user cancels
// (the part comes back unchanged); records the terms, variable and point in the step.
// While a step is replayed it takes them from the step and asks nothing.
ObjHandle TaylorManip(ObjHandle part);
void DoTaylor();

// DoTaylor under its action name, the scripted name "Taylor" and the operation of step
// kind 12 for commands and replay.
void InstallTaylorCommands(CommandRegistrar registrar);
void RegisterTaylorManipulations();

}  // namespace calvora
