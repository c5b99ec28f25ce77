// The value an antiderivative takes at the end of an interval where it has no value itself:
// its one-sided limit there, worked out exactly from the limits of its parts (x ln x tends to
// 0 at 0 from above, atan(tan(x/2)) to pi/2 at pi from below).
#pragma once
#include "algebra/engine/simplifier/limit_value.h"
#include "core/handle.h"

namespace calvora {

// The limit of e as x approaches the number c from above (side +1) or below (side -1).
// Finite parts are substituted; infinities are followed through sums, products, quotients,
// powers, logarithms, exponentials and the arc tangent, and a power of x - c times a power
// of a logarithm tends to 0. Anything else is kUnknown.
LimitValue OneSidedLimit(ObjHandle e, ObjHandle x, ObjHandle c, int side);

}  // namespace calvora
