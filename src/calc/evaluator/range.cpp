#include "calc/evaluator/range.h"

#include <cmath>
#include <limits>

#include "calc/evaluator/calc_bindings.h"
#include "calc/values/calc_stack.h"
#include "calc/evaluator/calculator.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/unique_tree.h"

namespace calvora {
namespace {

bool IsRangeEquation(ObjHandle eq) {
  return TypeOf(eq) == kObjEqual && ChildCount(eq) == 2 && IsVariable(GetChild(eq, 0)) &&
         TypeOf(GetChild(eq, 1)) == kObjRange && ChildCount(GetChild(eq, 1)) == 2;
}

// Sets step and last index from the kind and x.
void SetSteps(Range* r, double x, int kind) {
  if (kind == kRangeByCount) {
    std::int32_t n = x >= 1 ? static_cast<std::int32_t>(std::floor(x + 0.5)) : 0;
    r->step = n > 0 ? (r->end - r->start) / n : 0;
    r->last = n;
    return;
  }
  if (kind == kRangeUnbounded) {
    r->step = x >= 1 ? (r->end - r->start) / std::floor(x + 0.5) : 0;
    r->last = std::numeric_limits<std::int32_t>::max();
    return;
  }
  if (x == 0) RaiseError(kMsgZeroIncrement);
  r->step = x;
  double steps = std::floor((r->end - r->start) / x + 1e-9);
  r->last = steps < 0 ? -1
            : steps >= std::numeric_limits<std::int32_t>::max()
                ? std::numeric_limits<std::int32_t>::max() - 1
                : static_cast<std::int32_t>(steps);
}

// The value of a range's end. An end that is a matrix counts its rows, so that
// "k = 1...A" runs over the rows of A as they are when the range is filled.
double RangeEndValue(ObjHandle end) {
  CalcValue v = CalcValueOf(end);
  if (!v.isScalar()) return v.rows;
  return ComplexToReal(v.data[0]);
}

}  // namespace

void Range::put(double x) {
  value = x;
  BindVarReal(variable, x);
  bound = true;
}

void Range::release() {
  if (bound && variable) UnbindVar(variable);
  bound = false;
}

std::int32_t Range::count() const { return last < 0 ? 0 : last + 1; }

void InitRangeFromEq(Range* range, ObjHandle equation, double x, int kind) {
  if (!IsRangeEquation(equation)) RaiseErrorWithObj(kMsgNotARange, equation);
  Range r;
  UniqueTree copy(DupObj(equation));
  r.equation = copy.get();
  r.variable = GetChild(r.equation, 0);
  ObjHandle ends = GetChild(r.equation, 1);
  r.start = CalcReal(GetChild(ends, 0));
  r.end = RangeEndValue(GetChild(ends, 1));
  SetSteps(&r, x, kind);
  (void)copy.release();  // the range owns it
  r.value = r.start;
  FreeRange(range);
  *range = r;
}

void StartRange(ObjHandle equation, Range* range, double count, int kind) {
  InitRangeFromEq(range, equation, count, kind);
}

bool RangeDone(const Range& range) { return range.last < 0 || range.index > range.last; }

void FreeRange(Range* range) {
  range->release();
  DisposeObj(range->equation);
  *range = Range{};
}

}  // namespace calvora
