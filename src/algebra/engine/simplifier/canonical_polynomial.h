// A polynomial in plain variables written straight in the simplifier's canonical form: each
// term as the simplifier's product builder writes a monomial, the terms in the canonical
// order of a sum (falling degree, then the factors), with no simplifier pass over the whole.
#pragma once
#include "algebra/engine/multipoly/poly_tree.h"
#include "core/handle.h"

namespace calvora {

// The canonical tree of p (new, marked simplified), or none when a generator of the reader
// is not a plain variable (the caller then simplifies the tree of ToTree).
ObjHandle CanonicalPolynomialTree(PolyReader& reader, const RationalPoly& p);
// The canonical tree of a collected power of a linear form in plain variables,
// (2x - y + 3)^n, written term by term by the multinomial theorem with no polynomial
// arithmetic; none when the power is not of that form or a coefficient passes 63 bits
// (CanonicalPolynomialTree of its polynomial then gives it).
ObjHandle CanonicalLinearPowerTree(PolyReader& reader, ObjHandle power);

}  // namespace calvora
