// Limits as a variable grows without bound, worked out from the form of the expression:
// each part either tends to an exact finite value, or to plus or minus infinity, or is not
// decided (oscillation, 0 times infinity, infinity over infinity). A difference of two
// infinite parts that holds a square root is rewritten over its conjugate and tried again.
#pragma once
#include "core/handle.h"

namespace calvora {

// The exact finite limit of the expression (which stays the caller's) as the variable tends
// to +infinity (direction 1) or -infinity (direction -1), simplified; none when it is
// infinite or not decided.
ObjHandle LimitAtInfinity(ObjHandle expression, ObjHandle variable, int direction);

// Whether the node is the built-in infinity or its negation; the direction it stands for.
int InfinityDirection(ObjHandle node);

}  // namespace calvora
