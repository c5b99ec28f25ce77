#include "calc/builtins/calc_elementary.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace calvora::elementary {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kPi = std::numbers::pi;
const Complex kI(0.0, 1.0);

// Beyond this |x| the exponential forms below are exact to rounding and keep their value
// where sinh and cosh overflow (csch(711) is 3.3e-309, not 0).
constexpr double kExponentialForm = 1.0;

// Below this size 1/x is near overflow, and the reciprocal inverses take asymptotic forms.
constexpr double kTinyArgument = 1e-150;

// A point exactly on a cut along the real axis beyond +-1 gets the signed zero that puts
// it on the side the convention takes: below the cut (1, inf), above (-inf, -1).
Complex OnRealCuts(Complex z) {
  if (z.imag() != 0.0) return z;
  if (z.real() > 1.0) return Complex(z.real(), -0.0);
  if (z.real() < -1.0) return Complex(z.real(), 0.0);
  return Complex(z.real(), 0.0);
}

// The same for the cuts along the imaginary axis beyond +-i: right of (i, i inf), left of
// (-i inf, -i).
Complex OnImaginaryCuts(Complex z) {
  if (z.real() != 0.0) return z;
  if (z.imag() < -1.0) return Complex(-0.0, z.imag());
  return Complex(0.0, z.imag());
}

// The reciprocal of z; a real z keeps a real reciprocal with an unsigned zero part.
Complex Reciprocal(Complex z) {
  if (z.imag() == 0.0) return Complex(1.0 / z.real(), 0.0);
  return 1.0 / z;
}

}  // namespace

// 1/sinh x as 2 e^-|x| / (1 - e^-2|x|) once |x| is not small, which neither overflows nor
// cancels; 1/0 is left to the caller's overflow rule (it is infinite).
double Csch(double x) {
  double a = std::fabs(x);
  if (a < kExponentialForm) return 1.0 / std::sinh(x);
  return std::copysign(2.0 * std::exp(-a) / -std::expm1(-2.0 * a), x);
}
double Sech(double x) {
  double a = std::fabs(x);
  return 2.0 * std::exp(-a) / (1.0 + std::exp(-2.0 * a));
}
// 1/tanh keeps the value +-1 for large |x| and at the infinities.
double Coth(double x) { return 1.0 / std::tanh(x); }
double Csc(double x) { return 1.0 / std::sin(x); }
double Sec(double x) { return 1.0 / std::cos(x); }
double Cot(double x) { return 1.0 / std::tan(x); }

Complex CCsch(Complex z) {
  if (std::fabs(z.real()) < kExponentialForm) return 1.0 / std::sinh(z);
  if (z.real() < 0.0) return -CCsch(-z);
  Complex e = std::exp(-z);
  return 2.0 * e / (1.0 - e * e);
}
Complex CSech(Complex z) {
  if (std::fabs(z.real()) < kExponentialForm) return 1.0 / std::cosh(z);
  if (z.real() < 0.0) z = -z;
  Complex e = std::exp(-z);
  return 2.0 * e / (1.0 + e * e);
}
Complex CCoth(Complex z) { return 1.0 / std::tanh(z); }
// csc z = i csch(iz), sec z = sech(iz), cot z = i coth(iz): the hyperbolic forms stay finite
// far from the real axis (cot(1 + 800i) = -i).
Complex CCsc(Complex z) { return kI * CCsch(kI * z); }
Complex CSec(Complex z) { return CSech(kI * z); }
Complex CCot(Complex z) { return kI * CCoth(kI * z); }

double Asin(double x) { return x < -1.0 || x > 1.0 ? kNaN : std::asin(x); }
double Acos(double x) { return x < -1.0 || x > 1.0 ? kNaN : std::acos(x); }
double Acosh(double x) { return x < 1.0 ? kNaN : std::acosh(x); }
double Atanh(double x) { return x < -1.0 || x > 1.0 ? kNaN : std::atanh(x); }

// The reciprocal inverses on their real domains, from forms that need no rounded 1/x (an
// angle near 0 would lose half its digits through acos(1/x)): with s = sqrt((x-1)(x+1)),
// arcsec x = atan2(s, sign x) and arccsc x = atan2(sign x, s).
// The square root is taken of each factor, since (x-1)(x+1) overflows beyond 1e154.
double Asec(double x) {
  if (!(std::fabs(x) >= 1.0)) return kNaN;
  if (std::isinf(x)) return kPi / 2;
  return std::atan2(std::sqrt(std::fabs(x) - 1.0) * std::sqrt(std::fabs(x) + 1.0), std::copysign(1.0, x));
}
double Acsc(double x) {
  if (!(std::fabs(x) >= 1.0)) return kNaN;
  if (std::isinf(x)) return std::copysign(0.0, x);
  return std::atan2(std::copysign(1.0, x), std::sqrt(std::fabs(x) - 1.0) * std::sqrt(std::fabs(x) + 1.0));
}
double Acot(double x) { return x == 0.0 ? kPi / 2 : std::atan(1.0 / x); }
// Where 1/x would overflow, arcsinh(1/x) = ln(2/|x|) to rounding (the next term is x^2/4).
double Acsch(double x) {
  if (x == 0.0) return kNaN;
  if (std::fabs(x) < kTinyArgument) return std::copysign(std::log(2.0) - std::log(std::fabs(x)), x);
  return std::asinh(1.0 / x);
}
// arccosh(1/x) = arcsinh(sqrt((1-x)(1+x)) / x) on (0, 1]; ln(2/x) where 1/x would overflow.
double Asech(double x) {
  if (!(x > 0.0 && x <= 1.0)) return kNaN;
  if (x < kTinyArgument) return std::log(2.0) - std::log(x);
  return std::asinh(std::sqrt((1.0 - x) * (1.0 + x)) / x);
}
// arctanh(1/x) = log1p(2 / (x - 1)) / 2 for x > 1, where x - 1 is exact; odd.
double Acoth(double x) {
  if (!(std::fabs(x) > 1.0)) return kNaN;
  if (x < 0.0) return -Acoth(-x);
  return 0.5 * std::log1p(2.0 / (x - 1.0));
}

Complex CAsin(Complex z) { return std::asin(OnRealCuts(z)); }
Complex CAcos(Complex z) { return std::acos(OnRealCuts(z)); }
Complex CAtanh(Complex z) { return std::atanh(OnRealCuts(z)); }
// The cut (-inf, 1) is taken from above.
Complex CAcosh(Complex z) { return std::acosh(z.imag() == 0.0 ? Complex(z.real(), 0.0) : z); }
Complex CAtan(Complex z) { return std::atan(OnImaginaryCuts(z)); }
Complex CAsinh(Complex z) { return std::asinh(OnImaginaryCuts(z)); }

namespace {

// F(1/z) for a z so small that 1/z overflows, F one of arcsin, arccos (the size of 1/z in
// the imaginary part of F) or arcsinh, arccosh (in the real part). Beyond |w| = 1e100,
// F(w) depends on the direction of w only up to terms in 1/w^2, and its size part is
// ln 2|w|: so F is taken at w scaled to 1e100 and the size part moved by ln(|w| / 1e100).
Complex AtTinyReciprocal(Complex z, Complex (*f)(Complex), bool sizeInImaginary) {
  constexpr double kScaled = 1e100;
  double size = std::abs(z);
  Complex direction = std::conj(z) / size;
  if (z.imag() == 0.0) direction = Complex(direction.real(), 0.0);
  Complex value = f(kScaled * direction);
  double shift = -std::log(size) - std::log(kScaled);
  if (sizeInImaginary) return Complex(value.real(), value.imag() + std::copysign(shift, value.imag()));
  return Complex(value.real() + std::copysign(shift, value.real()), value.imag());
}

bool TinyArgument(Complex z) { return std::abs(z) < kTinyArgument && z != Complex(0.0, 0.0); }

// arccos(w) by Kahan's form from sqrt(1 - w) and sqrt(1 + w), here 1 -+ w = (z -+ 1)/z for
// w = 1/z: z - 1 is exact beside 1, where the rounded 1 - 1/z would lose half the digits
// of the angle. A real w on a cut lies on the side OnRealCuts gives it.
Complex AcosOfReciprocal(Complex z) {
  Complex oneMinus, onePlus;
  if (z.imag() == 0.0) {
    double side = OnRealCuts(Complex(1.0 / z.real(), 0.0)).imag();
    oneMinus = Complex((z.real() - 1.0) / z.real(), -side);
    onePlus = Complex((z.real() + 1.0) / z.real(), side);
  } else {
    oneMinus = (z - 1.0) / z;
    onePlus = (z + 1.0) / z;
  }
  Complex a = std::sqrt(oneMinus), b = std::sqrt(onePlus);
  return Complex(2.0 * std::atan2(a.real(), b.real()), std::asinh((std::conj(b) * a).imag()));
}

// arccosh(w) by Kahan's form from sqrt(w - 1) and sqrt(w + 1), with w -+ 1 = (1 -+ z)/z; a
// real w takes the cut (-inf, 1) from above, as CAcosh does.
Complex AcoshOfReciprocal(Complex z) {
  Complex minusOne, plusOne;
  if (z.imag() == 0.0) {
    minusOne = Complex((1.0 - z.real()) / z.real(), 0.0);
    plusOne = Complex((1.0 + z.real()) / z.real(), 0.0);
  } else {
    minusOne = (1.0 - z) / z;
    plusOne = (1.0 + z) / z;
  }
  Complex a = std::sqrt(minusOne), b = std::sqrt(plusOne);
  return Complex(std::asinh((std::conj(a) * b).real()), 2.0 * std::atan2(a.imag(), b.real()));
}

}  // namespace

Complex CAcsc(Complex z) { return TinyArgument(z) ? AtTinyReciprocal(z, CAsin, true) : CAsin(Reciprocal(z)); }
Complex CAsec(Complex z) {
  if (z == Complex(0.0, 0.0)) return Complex(kNaN, kNaN);
  return TinyArgument(z) ? AtTinyReciprocal(z, CAcos, true) : AcosOfReciprocal(z);
}
Complex CAcot(Complex z) { return z == Complex(0.0, 0.0) ? Complex(kPi / 2, 0.0) : CAtan(Reciprocal(z)); }
Complex CAcsch(Complex z) { return TinyArgument(z) ? AtTinyReciprocal(z, CAsinh, false) : CAsinh(Reciprocal(z)); }
Complex CAsech(Complex z) {
  if (z == Complex(0.0, 0.0)) return Complex(kNaN, kNaN);
  return TinyArgument(z) ? AtTinyReciprocal(z, CAcosh, false) : AcoshOfReciprocal(z);
}
Complex CAcoth(Complex z) { return CAtanh(Reciprocal(z)); }

}  // namespace calvora::elementary
