// The value an antiderivative takes at the end of an interval where it has no value itself:
// its one-sided limit there, worked out exactly from the limits of its parts (x ln x tends to
// 0 at 0 from above, atan(tan(x/2)) to pi/2 at pi from below).
#pragma once
#include "core/handle.h"
#include "core/nodes/unique_tree.h"

namespace calvora {

struct EndValue {
  enum Kind { kFinite, kPlusInfinity, kMinusInfinity, kUnknown };
  Kind kind = kUnknown;
  UniqueTree value;  // the exact value, for kFinite
};

// The limit of e as x approaches the number c from above (side +1) or below (side -1).
// Finite parts are substituted; infinities are followed through sums, products, quotients,
// powers, logarithms, exponentials and the arc tangent, and a power of x - c times a power
// of a logarithm tends to 0. Anything else is kUnknown.
EndValue OneSidedLimit(ObjHandle e, ObjHandle x, ObjHandle c, int side);

// The real value of e; NaN when it has none (a cancel by the user still raises).
double RealValueOrNaN(ObjHandle e);

}  // namespace calvora
