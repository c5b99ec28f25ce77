// Integration by parts and by substitution on an integral: the methods of the two
// integration commands, and the simplifier's own further tries when the per-type table and
// the integral table give no antiderivative.
#pragma once
#include "algebra/engine/calculus/integrate.h"
#include "core/handle.h"
#include "message_numbers.h"

namespace calvora {

// Integration by parts, ∫ u dv = u v - ∫ v du: u is the first factor of the integrand in the
// order logarithms, inverse functions, algebraic factors, trigonometric and hyperbolic
// functions, exponentials, whose companion dv (the other factors, or dx for a single factor)
// has an antiderivative v. Constant factors stay in front. The result is u v - ∫ v du with
// both products simplified; the remaining integral is left for the simplifier. Consumes the
// part; raises kMsgNotAnIntegral or kMsgNoPartsChoice.
ObjHandle IntegrateByParts(ObjHandle part);
// Integration by substitution, ∫ f(g(x)) g'(x) dx = F(g(x)): g is an inner argument of the
// integrand (a function's argument, a power's base or exponent, a radicand, a denominator,
// then a composite factor itself) such that the integrand divided by g' is a function of g
// alone, and that function can be integrated. The result is F(g(x)) plus the constant term,
// simplified. Consumes the part; raises kMsgNotAnIntegral or kMsgNoSubstitution.
ObjHandle IntegrateBySubst(ObjHandle part);

// The same methods on an integral in the form of integrate.h (which stays the caller's),
// none when they find nothing; tableReady says whether the integral table may be used. By
// parts gives u v - ∫ v du, substitution F(g(x)) without its constant term.
ObjHandle PartsOf(ObjHandle integral, bool tableReady);
ObjHandle SubstitutionOf(ObjHandle integral, bool tableReady);

// What the simplifier tries when neither table answers an integral (which stays the
// caller's): linearity (constant factors in front, the integrand multiplied out and
// integrated term by term), then substitution, then by parts with the remaining integral
// integrated in turn. The antiderivative with its constant term, or none when no method
// leaves an answer free of integrals.
ObjHandle FurtherIntegration(ObjHandle integral, bool tableReady);

}  // namespace calvora
