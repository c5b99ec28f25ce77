// The Bessel functions of real order and complex argument, on the principal branch (the
// cut along the negative real axis, whose points take the values from above it).
//
// Everything is computed from the modified functions I and K in the right half plane:
// - I_nu by its power series where |z|^2 <= 4 (nu + 1), where the series loses at most
//   a digit;
// - K_mu and K_(mu+1) for the fractional order |mu| <= 1/2 by Temme's series for |z| <= 2
//   and by the continued fraction of the confluent function behind K (solved by backward
//   recurrence, which also gives its normalising sum) beyond, then K_nu by the upward
//   recurrence in the order, which is stable for K;
// - I_nu elsewhere from the Wronskian I_nu K_(nu+1) + I_(nu+1) K_nu = 1/z with the ratio
//   I_(nu+1)/I_nu of the continued fraction of the recurrence;
// - both by Hankel's asymptotic expansions for large |z|, when their terms fall below
//   the rounding before they start to grow.
// The left half plane follows by the rotations z = w e^(+-i pi), the lower half plane by
// conjugate symmetry, negative orders by the reflection formulas, and J and Y by the
// rotation z -> -i z onto I and K. Every function answers NaN where it has no finite
// value (a pole at z = 0, an overflow).
#pragma once
#include "calc/values/calc_value.h"

namespace calvora::special {

Complex BesselI(double nu, Complex z);
Complex BesselK(double nu, Complex z);
Complex ComplexBesselJ(double nu, Complex z);
Complex ComplexBesselY(double nu, Complex z);

}  // namespace calvora::special
