#include "calc/special/calc_gamma_zeta.h"

#include <boost/math/policies/policy.hpp>
#include <boost/math/special_functions/bessel.hpp>
#include <boost/math/special_functions/erf.hpp>
#include <boost/math/special_functions/gamma.hpp>
#include <boost/math/special_functions/sin_pi.hpp>
#include <boost/math/special_functions/cos_pi.hpp>
#include <boost/math/special_functions/zeta.hpp>
#include <cmath>
#include <limits>
#include <numbers>

namespace calvora::special {
namespace {

namespace bp = boost::math::policies;

// Errors come back as values (NaN, infinity) that the calculator turns into the undefined
// value; nothing throws.
using Quiet = bp::policy<bp::domain_error<bp::ignore_error>, bp::pole_error<bp::ignore_error>,
                         bp::overflow_error<bp::ignore_error>, bp::underflow_error<bp::ignore_error>,
                         bp::evaluation_error<bp::ignore_error>, bp::rounding_error<bp::ignore_error>,
                         bp::promote_double<false>>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kPi = std::numbers::pi;

template <class F>
double Guarded(F f) {
  try {
    return f();
  } catch (const std::exception&) {
    return kNaN;
  }
}

// sin(pi z) for complex z, with Re z reduced exactly.
Complex SinPi(Complex z) {
  double x = z.real(), y = kPi * z.imag();
  return Complex(boost::math::sin_pi(x, Quiet()) * std::cosh(y), boost::math::cos_pi(x, Quiet()) * std::sinh(y));
}

bool IsWhole(double x) { return std::isfinite(x) && x == std::floor(x); }

}  // namespace

double Gamma(double x) {
  if (IsWhole(x) && x <= 0.0) return kNaN;
  return Guarded([&] { return boost::math::tgamma(x, Quiet()); });
}

namespace {

// Lanczos' approximation (g = 7, nine terms) for Re z >= 1/2: Gamma(z) = sqrt(2 pi)
// t^(z - 1/2) e^-t sum with t = z + 6.5; the sum and the exponent of t are returned.
struct Lanczos {
  Complex sum, exponent;
};

Lanczos LanczosParts(Complex z) {
  static const double kCoefficients[9] = {
      0.99999999999980993,     676.5203681218851,     -1259.1392167224028,
      771.32342877765313,      -176.61502916214059,   12.507343278686905,
      -0.13857109526572012,    9.9843695780195716e-6, 1.5056327351493116e-7};
  z -= 1.0;
  Complex sum(kCoefficients[0], 0.0);
  for (int i = 1; i < 9; ++i) sum += kCoefficients[i] / (z + static_cast<double>(i));
  Complex t = z + 7.5;
  return {sum, (z + 0.5) * std::log(t) - t};
}

}  // namespace

Complex ComplexGamma(Complex z) {
  if (z.real() < 0.5) return kPi / (SinPi(z) * ComplexGamma(1.0 - z));
  Lanczos l = LanczosParts(z);
  // t^(z + 1/2) e^-t as one exponential, which overflows only when the value does.
  return std::sqrt(2.0 * kPi) * std::exp(l.exponent) * l.sum;
}

Complex ComplexLogGamma(Complex z) {
  if (z.real() < 0.5) return Complex(kNaN, kNaN);
  Lanczos l = LanczosParts(z);
  return 0.5 * std::log(2.0 * kPi) + l.exponent + std::log(l.sum);
}

double Erf(double x) { return Guarded([&] { return boost::math::erf(x, Quiet()); }); }

namespace {

constexpr double kTwoOverSqrtPi = 1.1283791670955125739;

Complex ErfSeries(Complex z) {
  Complex z2 = z * z, term = z, sum = z;
  for (int n = 1; n < 1000; ++n) {
    term *= -z2 / static_cast<double>(n);
    Complex add = term / static_cast<double>(2 * n + 1);
    sum += add;
    if (std::abs(add) <= 1e-17 * std::abs(sum)) return kTwoOverSqrtPi * sum;
  }
  return Complex(kNaN, kNaN);
}

// erfc z = e^(-z^2) / sqrt(pi) * 1 / (z + (1/2) / (z + 1 / (z + (3/2) / (z + ...)))) by
// the modified Lentz method, for Re z >= 0.
Complex ErfcFraction(Complex z) {
  constexpr double kTiny = 1e-300;
  Complex f = z, c = z, d = 0.0;
  for (int k = 1; k < 5000; ++k) {
    double a = 0.5 * k;
    d = z + a * d;
    if (d == Complex(0.0, 0.0)) d = kTiny;
    c = z + a / c;
    if (c == Complex(0.0, 0.0)) c = kTiny;
    d = 1.0 / d;
    Complex delta = c * d;
    f *= delta;
    if (std::abs(delta - 1.0) <= 1e-16) return std::exp(-z * z) / (std::sqrt(kPi) * f);
  }
  return Complex(kNaN, kNaN);
}

}  // namespace

Complex ComplexErf(Complex z) {
  if (z.real() < 0.0) return -ComplexErf(-z);
  // The series loses about e^(2 x^2) of its digits to cancellation; beyond x = 2 the
  // continued fraction converges fast.
  if (z.real() < 2.0) return ErfSeries(z);
  return 1.0 - ErfcFraction(z);
}

double Zeta(double s) {
  if (s == 1.0) return kNaN;
  return Guarded([&] { return boost::math::zeta(s, Quiet()); });
}

Complex BesselJ(double nu, double x) {
  if (!std::isfinite(nu) || std::isnan(x)) return kNaN;
  double j = Guarded([&] { return boost::math::cyl_bessel_j(nu, std::fabs(x), Quiet()); });
  if (x >= 0.0) return j;
  if (IsWhole(nu)) return std::fmod(std::fabs(nu), 2.0) == 1.0 ? -j : j;
  return Complex(boost::math::cos_pi(nu, Quiet()), boost::math::sin_pi(nu, Quiet())) * j;
}

// Y_nu(-x) = e^(-i pi nu) Y_nu(x) + 2i cos(pi nu) J_nu(x) for x > 0.
Complex BesselY(double nu, double x) {
  if (!std::isfinite(nu) || std::isnan(x) || x == 0.0) return kNaN;
  double a = std::fabs(x);
  double y = Guarded([&] { return boost::math::cyl_neumann(nu, a, Quiet()); });
  if (x > 0.0) return y;
  double j = Guarded([&] { return boost::math::cyl_bessel_j(nu, a, Quiet()); });
  double c = boost::math::cos_pi(nu, Quiet()), s = boost::math::sin_pi(nu, Quiet());
  return Complex(c, -s) * y + Complex(0.0, 2.0 * c) * j;
}

}  // namespace calvora::special
