// The factoring macros and their relatives as manipulations of a selected part: completing
// the square, reducing roots, rationalising a denominator, factor pairs, factoring out a
// selected part, solving by factoring. Each raises its message when the part is not of the
// form it works on, and leaves a part that is already in its final form as it is.
#pragma once
#include <vector>

#include "core/handle.h"
#include "message_numbers.h"

namespace calvora {

// a x^2 + b x + c = a (x + b/(2a))^2 + (c - b^2/(4a)) in the first variable of the part in
// which it is quadratic (coefficients may be other expressions); a relation side by side.
ObjHandle CompleteSquareManip(ObjHandle part);

// Every square root, n-th root and power 1/n in the part with what can come out of it taken
// out: sqrt(12) = 2 sqrt(3), cbrt(54) = 3 cbrt(2), sqrt(x^3 y^2) = |x| |y| sqrt(x) (an even
// root of an even power gives the absolute value); a sum under the root first loses its
// common factor.
ObjHandle ReduceRootManip(ObjHandle part);

// Every quotient in the part whose denominator holds square roots: a product of roots is
// multiplied away, a sum of two terms by its conjugate.
ObjHandle RationalizeDenominatorManip(ObjHandle part);

// An integer: the list of its factor pairs (1 12, 2 6, 3 4). A quadratic with integer
// coefficients: the middle term split by the pair of factors of a c that adds up to b, ready
// for grouping (x^2 + 5x + 6 = x^2 + 2x + 3x + 6).
ObjHandle FactorPairsManip(ObjHandle part);

// The solutions of the equation (the caller's) for the variable (none: its first variable)
// from the factors of (left - right): each factor that holds the variable gives its roots, a
// factor without it the condition factor = 0. Raises kMsgCannotSolveByFactoring when an
// equation is not at hand, a factor cannot be solved or the variable stands below.
std::vector<ObjHandle> SolveByFactoring(ObjHandle equation, ObjHandle variable);
// The replay form: the equation becomes the solution the step kept (its flags' low byte).
ObjHandle SolveByFactoringManip(ObjHandle part);

// Whether the node is a root: a square root, an n-th root or a power to a fraction.
bool IsRootNode(ObjHandle node);

// Factor Select: the sum as (selected factor) * (sum / factor); the step's flags say where the
// factor stands in the sum (FactorSelectFlags).
ObjHandle FactorSelectManip(ObjHandle part);
// Where `selected` (with its range code) stands in its enclosing sum, as step flags: false
// when it is no factor of a term of a sum. The sum is returned in *sum.
bool FactorSelectFlags(ObjHandle selected, std::int32_t range, ObjHandle* sum, std::int32_t* flags);
// What the next Factor Select callback takes as its position (set by the command).
void SetPendingFactorSelect(std::int32_t flags);

}  // namespace calvora
