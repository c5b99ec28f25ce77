// The higher functions of the built-in table: the gamma function, the error function, the
// Riemann zeta function and the Bessel functions of the first and second kind, on the reals
// from Boost.Math; their complex values (which Boost.Math does not have) are computed here,
// each by the method its declaration gives. Every evaluator answers NaN where the function has no value (a pole, an
// overflow, an argument off its domain) instead of raising.
#pragma once
#include "calc/values/calc_value.h"

namespace calvora::special {

double Gamma(double x);
// Γ(z) off the real axis: Lanczos' approximation, with the reflection formula for
// Re z < 1/2 taking sin(pi z) by its exact reduction (sin pi x, cos pi x), so that the
// values next to the poles at the negative integers keep their digits.
Complex ComplexGamma(Complex z);
// A logarithm of Gamma(z) for Re z >= 1/2 (NaN elsewhere), for products that would
// overflow or underflow as values; its imaginary part is not reduced to a principal one.
Complex ComplexLogGamma(Complex z);
double Erf(double x);
// erf(z) off the real axis: its Taylor series for |Re z| < 2 and the continued fraction of
// erfc beyond (the odd symmetry for Re z < 0); NaN where neither converges.
Complex ComplexErf(Complex z);
double Zeta(double s);
// zeta(s) off the real axis (calc_zeta.cpp): the Euler-Maclaurin sum for Re s >= 0, the
// functional equation below; NaN only at the pole s = 1.
Complex ComplexZeta(Complex s);
// J_nu(x) and Y_nu(x) of real order nu; a negative x gives the complex value of the
// principal branch (J_nu(-x) = e^(i pi nu) J_nu(x)); real when nu is a whole number. Their
// values off the real axis are those of calc_bessel.h.
Complex BesselJ(double nu, double x);
Complex BesselY(double nu, double x);

}  // namespace calvora::special
