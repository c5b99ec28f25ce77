// A direct evaluator for the scalar arithmetic that graphs and tables sample again and
// again: numbers, bound variables, built-in constants, sums, products, quotients, powers,
// negation, parentheses and the built-in functions of one number. It computes each node
// with the same operations as the calculator's table and normalises each value as a trip
// through the value stack would, so its results are the calculator's to the bit; it only
// skips the stack, the table look-up and the repeated handle look-ups. At the first node
// it does not handle (a matrix, a definition, an operator factor, a value with no binding)
// it gives up and names that node, and the caller evaluates by the general path.
#pragma once
#include "calc/values/calc_value.h"
#include "core/handle.h"

namespace calvora {

// Trees deeper than this are left to the general path.
inline constexpr int kMaxFastScalarDepth = 200;

// The value of `node`, true when every node was handled; otherwise false with `stopped` the
// first node not handled. Escape is polled as the general path polls it.
bool TryFastScalar(ObjHandle node, CalcValue& out, ObjHandle& stopped);
// Whether the direct evaluator computes nodes of this type itself.
bool IsFastScalarType(char type);

// Turns the direct evaluator on (the default) or off, so that the two paths can be timed
// and compared; the previous setting is returned.
bool SetFastScalarEnabled(bool enabled);
bool FastScalarEnabled();

}  // namespace calvora
