// The Riemann zeta function off the real axis.
//
// For Re s >= 0 the Euler-Maclaurin sum: zeta(s) = sum_{n<N} n^-s + N^(1-s)/(s-1) +
// N^-s/2 + sum_k B_2k/(2k)! s(s+1)...(s+2k-2) N^(-s-2k+1), with N growing with |s| so that
// the correction terms fall off like 0.3^(2k) whatever the height. The phase t ln n of each
// power is reduced in long double, since at t = 1000 a double phase of t ln n ~ 7000 would
// already carry an error of 1e-12. Next to the pole the term N^(1-s)/(s-1) is split into
// 1/(s-1) and expm1((1-s) ln N)/(s-1), so that 1/(s-1) cancels against nothing (the real
// part of zeta(1 + 1e-10 i) is Euler's constant). For Re s < 0 the functional equation
// zeta(s) = 2^s pi^(s-1) sin(pi s/2) Gamma(1-s) zeta(1-s), its factor taken as one
// exponential of a sum of logarithms, which neither overflows nor underflows where the
// value does not.
#include <boost/math/special_functions/cos_pi.hpp>
#include <boost/math/special_functions/sin_pi.hpp>
#include <cmath>
#include <limits>
#include <numbers>

#include "calc/special/calc_gamma_zeta.h"
#include "calc/numeric/series_extrapolation.h"

namespace calvora::special {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int kMaxCorrections = 40;

// n^-s with its phase reduced modulo 2 pi in long double.
Complex PowerMinus(double n, Complex s) {
  long double ln = std::log(static_cast<long double>(n));
  constexpr long double kTwoPi = 6.283185307179586476925286766559005768L;
  long double phase = std::fmod(static_cast<long double>(s.imag()) * ln, kTwoPi);
  double size = std::exp(-s.real() * static_cast<double>(ln));
  double angle = static_cast<double>(phase);
  return Complex(size * std::cos(angle), -size * std::sin(angle));
}

// e^w - 1 without cancellation for small w.
Complex ComplexExpm1(Complex w) {
  double half = std::sin(0.5 * w.imag());
  return Complex(std::expm1(w.real()) * std::cos(w.imag()) - 2.0 * half * half, std::exp(w.real()) * std::sin(w.imag()));
}

// B_2k / (2k)! = (-1)^(k+1) 2 zeta(2k) / (2 pi)^2k: the first exactly, the others from
// zeta(2k) summed to 40 terms, whose tail is below 40^-11.
double BernoulliOverFactorial(int k) {
  static const double kFirst[5] = {1.0 / 12, -1.0 / 720, 1.0 / 30240, -1.0 / 1209600, 1.0 / 47900160};
  if (k <= 5) return kFirst[k - 1];
  double zeta = 0.0;
  for (int n = 40; n >= 1; --n) zeta += std::pow(static_cast<double>(n), -2.0 * k);
  double value = 2.0 * zeta / std::pow(2.0 * kPi, 2.0 * k);
  return k % 2 == 1 ? value : -value;
}

Complex EulerMaclaurinZeta(Complex s) {
  const double n = 20.0 + std::ceil(0.5 * std::abs(s));
  CompensatedSum sum;
  for (double k = 1.0; k < n; ++k) sum.Add(PowerMinus(k, s));
  Complex nPower = PowerMinus(n, s);
  sum.Add(0.5 * nPower);
  Complex sm1 = s - 1.0;
  Complex pole(0.0, 0.0);
  if (std::abs(sm1) < 0.5) {
    sum.Add(ComplexExpm1(-sm1 * std::log(n)) / sm1);
    pole = 1.0 / sm1;
  } else {
    sum.Add(n * nPower / sm1);
  }
  // The corrections: p_k = s(s+1)...(s+2k-2) N^(-s-2k+1).
  Complex p = s * nPower / n;
  for (int k = 1; k <= kMaxCorrections; ++k) {
    Complex term = BernoulliOverFactorial(k) * p;
    sum.Add(term);
    if (std::abs(term) <= 1e-18 * std::abs(sum.value() + pole)) break;
    p *= (s + (2.0 * k - 1.0)) * (s + 2.0 * k) / (n * n);
  }
  return sum.value() + pole;
}

// A logarithm of sin(pi u), also where sin(pi u) itself overflows (|Im u| large).
Complex LogSinPi(Complex u) {
  constexpr double kLarge = 5.0;
  const Complex i(0.0, 1.0);
  if (std::fabs(u.imag()) < kLarge) {
    // sin(pi x) and cos(pi x) by their exact reduction, as the gamma function takes them.
    double y = kPi * u.imag();
    return std::log(Complex(boost::math::sin_pi(u.real()) * std::cosh(y), boost::math::cos_pi(u.real()) * std::sinh(y)));
  }
  // sin w = (i/2) e^(-iw) (1 - e^(2iw)) above the axis, (-i/2) e^(iw) (1 - e^(-2iw)) below.
  Complex w = kPi * u;
  if (w.imag() > 0.0) return -i * w + std::log(0.5 * i) + std::log(1.0 - std::exp(2.0 * i * w));
  return i * w + std::log(-0.5 * i) + std::log(1.0 - std::exp(-2.0 * i * w));
}

}  // namespace

Complex ComplexZeta(Complex s) {
  if (!std::isfinite(s.real()) || !std::isfinite(s.imag()) || s == Complex(1.0, 0.0)) return Complex(kNaN, kNaN);
  if (s.real() >= 0.0) return EulerMaclaurinZeta(s);
  Complex t = 1.0 - s;
  Complex logFactor = s * std::log(2.0) + (s - 1.0) * std::log(kPi) + LogSinPi(0.5 * s) + ComplexLogGamma(t);
  return std::exp(logFactor) * EulerMaclaurinZeta(t);
}

}  // namespace calvora::special
