// Symbolic differentiation: a per-type table of derivative rules.
#pragma once
#include "core/handle.h"

namespace calvora {

// The derivative of the expression with respect to the variable, as a new simplified tree.
// Both arguments stay the caller's. The variable is a node such as a reference to a declared
// variable; occurrences are recognised with IsEqual. What no rule covers stays as an
// unevaluated derivative operator node.
ObjHandle DerivativeOf(ObjHandle expression, ObjHandle variable);

}  // namespace calvora
