// The elementary functions of the built-in table, each as a real evaluator (NaN off its
// real domain, so that the complex one takes over there) and a complex evaluator.
//
// Inverse functions follow one convention for their branch cuts: the principal branches of
// the reference handbooks of special functions, with values on a cut taken by continuity
// from the side met turning counterclockwise about the cut's branch point. So arcsin(2) =
// pi/2 - 1.317i, arccos(2) = 1.317i, arctanh(2) = 0.549 - 1.571i, arccosh(-2) = 1.317 +
// pi i. A real argument on a cut is treated as lying exactly on it (not as the limit from
// +0i). Each reciprocal inverse is its base at the reciprocal argument: arccsc(z) =
// arcsin(1/z), arcsec(z) = arccos(1/z), arccot(z) = arctan(1/z), and the same for the
// hyperbolic ones.
#pragma once
#include "calc/values/calc_value.h"

namespace calvora::elementary {

double Csc(double x);
double Sec(double x);
double Cot(double x);
double Csch(double x);
double Sech(double x);
double Coth(double x);
Complex CCsc(Complex z);
Complex CSec(Complex z);
Complex CCot(Complex z);
Complex CCsch(Complex z);
Complex CSech(Complex z);
Complex CCoth(Complex z);

double Asin(double x);
double Acos(double x);
double Acsc(double x);
double Asec(double x);
double Acot(double x);
double Acosh(double x);
double Atanh(double x);
double Acsch(double x);
double Asech(double x);
double Acoth(double x);
Complex CAsin(Complex z);
Complex CAcos(Complex z);
Complex CAtan(Complex z);
Complex CAsinh(Complex z);
Complex CAcosh(Complex z);
Complex CAtanh(Complex z);
Complex CAcsc(Complex z);
Complex CAsec(Complex z);
Complex CAcot(Complex z);
Complex CAcsch(Complex z);
Complex CAsech(Complex z);
Complex CAcoth(Complex z);

}  // namespace calvora::elementary
