// The iteration record of "variable = a...b", shared by the calculator, tables and graphs.
// Filling one evaluates the ends with the calculator; the current value is bound to the
// variable as a calculator binding.
#pragma once
#include <cstdint>

#include "core/handle.h"
#include "message_numbers.h"

namespace calvora {

enum RangeKind : int {
  kRangeUnbounded = 0,
  kRangeByIncrement = 1,
  kRangeByCount = 2,
  kRangeByIncrement3 = 3,  // by increment, as kind 1
};

struct Range {
  ObjHandle variable;          // the variable node (inside `equation`)
  std::int32_t index = 0;      // current index, from 0
  std::int32_t last = -1;      // last index; tables keep their row count here
  double start = 0;
  double end = 0;
  double step = 0;
  double value = 0;            // current value
  ObjHandle equation;          // the range's own copy of "variable = a...b"
  bool bound = false;          // whether the variable is bound to `value`

  // Sets the current value and binds it to the variable.
  void put(double x);
  // Unbinds the variable.
  void release();
  // The number of values (last + 1; 0 when empty) and the first value.
  std::int32_t count() const;
  double first() const { return start; }
};

// Fills the range from a copy of the equation "variable = a...b" (message 677 otherwise):
// both ends are evaluated (an end that is a matrix stands for its row count); kind 2 takes x as the count of steps (step (b - a) / x, x + 1
// values), kinds 1 and 3 take x as the increment (message 685 for 0).
void InitRangeFromEq(Range* range, ObjHandle equation, double x, int kind);
// The same for a range record of its own; kind 0 is unbounded (the index never runs out;
// the step is (b - a) / count).
void StartRange(ObjHandle equation, Range* range, double count, int kind);
// True past the last index, or when the range is empty.
bool RangeDone(const Range& range);
// Releases the binding and frees the range's copy of the equation.
void FreeRange(Range* range);

}  // namespace calvora
