// The calculator's value stack: one block of kCalcStackBytes that grows down from its end.
// Each entry is a header (CalcStackEntry) followed by its elements: int32 for type '1',
// double for '2', two doubles for '3'; a scalar has one element, a matrix rows x cols
// stored row by row. Evaluations open with StartCalc and close with EndCalc; a nested
// evaluation (an integrand evaluated inside an outer expression) keeps the entries of the
// outer one below its own base.
#pragma once
#include <cstddef>
#include <cstdint>

#include "calc/values/calc_value.h"

namespace calvora {

inline constexpr std::size_t kCalcStackBytes = 3000000;

// The header of one stack entry; its size in bytes covers header and elements (a multiple
// of 8, so that every header and every double stays aligned).
struct CalcStackEntry {
  CalcValueType type;
  std::int32_t rows;  // 0 for a scalar
  std::int32_t cols;  // 0 for a scalar
  std::int32_t bytes;
};

// Allocates the block (start-up; any other entry point allocates it on first use).
void InitCalcStack();

// Opens an evaluation: with no evaluation open the stack is emptied; inside one, the current
// top becomes the base of the nested evaluation. `mode` is kept for the evaluation
// (CalcMode) and has no other effect here.
void StartCalc(int mode = 0);
// Closes the innermost evaluation: reports the internal check "EndCalc" when entries are
// left above its base and drops them, so the stack is back where StartCalc found it.
void EndCalc();
int CalcMode();
// The number of evaluations open.
int CalcDepth();

// Opens an evaluation for as long as it lives; on the way out (also when an error unwinds
// through it) the entries above its base are dropped. A normal exit with entries left over
// reports the internal check; an unwinding exit drops them silently. Evaluations opened
// inside it and still open are closed with it.
class CalcScope {
 public:
  explicit CalcScope(int mode = 0);
  ~CalcScope();
  CalcScope(const CalcScope&) = delete;
  CalcScope& operator=(const CalcScope&) = delete;

 private:
  std::size_t index_;  // its place among the open evaluations
  int uncaught_;
};

// The number of entries on the stack, and the bytes in use.
int CalcStackCount();
std::size_t CalcStackBytesUsed();

// The top entry has no dimensions. TopType: its element type ('1', '2' or '3').
bool TopIsScalar();
char TopType();
// The header of the entry `depth` places below the top (0 = the top).
CalcStackEntry PeekEntry(int depth = 0);

// Pushing: every push that does not fit in the block raises 676.
void PushInteger(std::int32_t n);
void PushReal(double x);
// A complex value whose imaginary part is exactly 0 is pushed as a double.
void PushComplex(double re, double im);
void PushComplex(Complex z);
void PushValue(const CalcValue& v);
// Pushes a matrix of doubles given row by row.
void PushRealMatrix(std::int32_t rows, std::int32_t cols, const double* elements);
// Pushes a 1 x n row of doubles.
void PushRealVector(std::int32_t n, const double* elements);

// Popping. An empty stack reports the internal check "empty calculator stack" and gives an
// undefined value.
CalcValue PopValue();

// Pops two operands (b on top), applies op(a, b) and pushes the result.
template <class Op>
void ApplyToTopTwo(Op op) {
  CalcValue b = PopValue();
  CalcValue a = PopValue();
  PushValue(op(a, b));
}
// The top entry as a double: an integer converted; a complex value by the complex-to-real
// rule (ComplexToReal); a matrix raises 738, an entry of any other kind 745. The entry is
// popped also when it raises.
double PopReal();
// The top entry as a complex value (an integer or a double with imaginary part 0); a matrix
// raises 738.
Complex PopComplex();
// The top entry as an integer when it is a whole number in the int32 range; otherwise 745
// (a matrix: 738).
std::int32_t PopInteger();
// Removes `count` entries below the top `skip` entries.
void DropEntries(int skip, int count);

// The complex-to-real rule: the real part when the imaginary part is negligible beside the
// magnitude (|im| <= 1e-12 |z|, which keeps round-off such as e^(i pi) = -1 + 1.2e-16 i
// real); otherwise the value has no real meaning and gives NaN, the undefined value.
double ComplexToReal(Complex z);

}  // namespace calvora
