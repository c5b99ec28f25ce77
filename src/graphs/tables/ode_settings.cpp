#include "core/user_services.h"
#include "graphs/tables/ode_settings.h"

#include <cstdio>
#include <cstdlib>

#include "calc/numeric/ode_solver.h"
#include "core/text/number_text.h"
#include "core/nodes/obj.h"

namespace calvora {
namespace {

void PrintReal(char* buffer, std::size_t size, double x) { std::snprintf(buffer, size, "%lg", x); }

// The integer value of the text's leading digits (a sign and leading blanks allowed; 0 when
// there are none), kept inside the 32-bit range.
std::int32_t LeadingInteger(const char* text) {
  long long n = std::strtoll(text, nullptr, 10);
  if (n > INT32_MAX) return INT32_MAX;
  if (n < INT32_MIN) return INT32_MIN;
  return static_cast<std::int32_t>(n);
}

bool AskInitialValues(OdeSolverState& state) {
  for (OdeEquation& e : state.equations) {
    InitialValueArgs args;
    PrintReal(args.text, sizeof args.text, e.initialValue);
    args.shown = e.dependentVar;
    if (GetUserServices().RunDialog(kDialogInitialValue, args) != 1) return false;
    args.text[sizeof args.text - 1] = 0;
    e.initialValue = ParseNumText(args.text);
    e.currentValue = e.initialValue;
  }
  return true;
}

}  // namespace

bool AskOdeSettings() {
  OdeSolverState& state = TheOdeSolverState();
  OdeSolverArgs args;
  args.method = kOdeMethodRungeKutta;
  PrintReal(args.start, sizeof args.start, state.start);
  PrintReal(args.end, sizeof args.end, state.end);
  std::snprintf(args.count, sizeof args.count, "%ld", static_cast<long>(state.count));
  PrintReal(args.step, sizeof args.step, state.step);
  ObjHandle shown = state.equations.empty() ? kNoObj : GetChild(state.equations.front().statement, 0);
  args.shown = shown;
  if (GetUserServices().RunDialog(kDialogOdeSolver, args) != 1) return false;
  for (char* text : {args.start, args.end, args.count, args.step}) text[kOdeTextBytes - 1] = 0;
  state.start = ParseNumText(args.start);
  state.end = ParseNumText(args.end);
  state.step = ParseNumText(args.step);
  state.count = LeadingInteger(args.count);
  state.method = args.method == kOdeMethodEuler ? kOdeMethodEuler : kOdeMethodRungeKutta;
  return AskInitialValues(state);
}

}  // namespace calvora
