// Where a part of an expression tends in a limit, as the limit evaluators work it out from the
// limits of its parts: an exact finite value, plus or minus infinity, or not decided.
#pragma once
#include "core/handle.h"
#include "core/nodes/unique_tree.h"

namespace calvora {

struct LimitValue {
  enum Kind { kFinite, kPlusInfinity, kMinusInfinity, kUnknown };
  Kind kind = kUnknown;
  UniqueTree value;  // the exact value, for kFinite
};

// A finite limit; takes the value.
LimitValue FiniteLimit(ObjHandle value);
// The infinity of the sign's side; not decided for a sign of 0 or NaN.
LimitValue InfiniteLimit(double sign);

inline bool IsInfinite(const LimitValue& t) {
  return t.kind == LimitValue::kPlusInfinity || t.kind == LimitValue::kMinusInfinity;
}
// The side of an infinite limit: 1 or -1.
inline int SignOf(const LimitValue& t) { return t.kind == LimitValue::kPlusInfinity ? 1 : -1; }

// Whether the tree or an operand is undefined, or a quotient whose denominator isZero takes
// for zero: what a substituted value that has no value looks like.
bool HoldsUndefined(ObjHandle tree, bool (*isZero)(ObjHandle));

// The real value of e by the calculator; NaN when it has none (a cancel by the user still
// raises).
double RealValueOrNaN(ObjHandle e);

}  // namespace calvora
