#include "calc/special/calc_bessel.h"

#include <boost/math/policies/policy.hpp>
#include <boost/math/special_functions/cos_pi.hpp>
#include <boost/math/special_functions/gamma.hpp>
#include <boost/math/special_functions/sin_pi.hpp>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace calvora::special {
namespace {

namespace bp = boost::math::policies;
using Quiet = bp::policy<bp::domain_error<bp::ignore_error>, bp::pole_error<bp::ignore_error>,
                         bp::overflow_error<bp::ignore_error>, bp::underflow_error<bp::ignore_error>,
                         bp::evaluation_error<bp::ignore_error>, bp::rounding_error<bp::ignore_error>,
                         bp::promote_double<false>>;

constexpr double kPi = std::numbers::pi;
constexpr double kEps = std::numeric_limits<double>::epsilon();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr Complex kI(0.0, 1.0);
const Complex kUndefined(kNaN, kNaN);

// The relative change between two lengths of a backward recurrence below which it has
// converged (a few units of rounding, so that noise in the last bits cannot keep it going).
constexpr double kSettled = 4.0 * kEps;
// The longest backward recurrence tried; past it the value is undefined.
constexpr int kMaxRecurrence = 1 << 20;
// Below this |z| Hankel's expansion cannot reach full precision for any order.
constexpr double kHankelMin = 17.0;
constexpr int kMaxHankelTerms = 200;
// The most that the largest term of Hankel's sums may exceed the sums by.
constexpr double kHankelCancellation = 10.0;

// e^(i pi t), exact at whole and half t.
Complex TurnsOfPi(double t) { return {boost::math::cos_pi(t, Quiet()), boost::math::sin_pi(t, Quiet())}; }

bool IsFinite(Complex z) { return std::isfinite(z.real()) && std::isfinite(z.imag()); }
Complex OrUndefined(Complex z) { return IsFinite(z) ? z : kUndefined; }

// K of an order and of the next one.
struct KPair {
  Complex k0, k1;
};

// Temme's series for K_mu(z) and K_(mu+1)(z), |mu| <= 1/2, |z| <= 2: the sums over k of
// c_k f_k and (2/z) c_k (p_k - k f_k) with c_k = (z^2/4)^k / k!, where f_0 holds the
// functions Gamma1 and Gamma2 of mu (the odd and even parts of 1/Gamma(1 - mu)), which
// Gamma(1 + x) - 1 gives without cancellation for small mu.
KPair TemmeK(double mu, Complex z) {
  Complex l = std::log(2.0 / z);
  Complex sigma = mu * l;
  double gp = boost::math::tgamma1pm1(mu, Quiet()), gm = boost::math::tgamma1pm1(-mu, Quiet());
  double gamma1 = mu == 0.0 ? -0.57721566490153286061 : (gp - gm) / (2.0 * mu * (1.0 + gp) * (1.0 + gm));
  double gamma2 = 0.5 * (1.0 / (1.0 + gm) + 1.0 / (1.0 + gp));
  double factor = mu == 0.0 ? 1.0 : kPi * mu / boost::math::sin_pi(mu, Quiet());
  Complex sinhOverSigma = std::abs(sigma) < 1e-4 ? 1.0 + sigma * sigma / 6.0 : std::sinh(sigma) / sigma;
  Complex f = factor * (std::cosh(sigma) * gamma1 + sinhOverSigma * l * gamma2);
  Complex halfPower = std::exp(mu * std::log(0.5 * z));  // (z/2)^mu
  Complex p = 0.5 * (1.0 + gp) / halfPower, q = 0.5 * (1.0 + gm) * halfPower;
  Complex c = 1.0, quarter = 0.25 * z * z;
  Complex sum0 = f, sum1 = p;
  for (int k = 1; k < 500; ++k) {
    double dk = k;
    f = (dk * f + p + q) / (dk * dk - mu * mu);
    p /= dk - mu;
    q /= dk + mu;
    c *= quarter / dk;
    Complex t0 = c * f, t1 = c * (p - dk * f);
    sum0 += t0;
    sum1 += t1;
    if (std::abs(t0) <= kEps * std::abs(sum0) && std::abs(t1) <= kEps * std::abs(sum1)) break;
  }
  return {sum0, 2.0 / z * sum1};
}

// K_mu(z) and K_(mu+1)(z), |mu| <= 1/2, |z| > 2, from the confluent function behind K:
// K_mu(z) = sqrt(pi) (2z)^mu e^-z u_0 with u_n = U(mu + 1/2 + n, 2 mu + 1, 2z), which
// satisfy u_(n-1) = 2 (n + z) u_n - ((n + 1/2)^2 - mu^2) u_(n+1) and are its minimal
// solution, and sum_n C_n u_n / u_0 = S with K_mu = sqrt(pi / 2z) e^-z / S, where
// C_n / C_(n-1) = ((n - 1/2)^2 - mu^2) / n. Backward recurrence from n = N gives the
// ratios r_n = u_n / u_(n-1) and the sum nested as 1 + g_1 (1 + g_2 (1 + ...)), free of
// overflow; N doubles until both settle. Then
// K_(mu+1) = K_mu (mu + 1/2 + z + (mu^2 - 1/4) r_1) / z.
KPair FractionK(double mu, Complex z) {
  Complex lastSum, lastRatio;
  for (int top = 16; top <= kMaxRecurrence; top *= 2) {
    Complex r = 0.0, sum = 1.0;
    for (int n = top; n >= 1; --n) {
      double dn = n;
      double next = (dn + 0.5) * (dn + 0.5) - mu * mu, here = (dn - 0.5) * (dn - 0.5) - mu * mu;
      r = 1.0 / (2.0 * (dn + z) - next * r);
      sum = 1.0 + here / dn * r * sum;
    }
    if (top > 16 && std::abs(sum - lastSum) <= kSettled * std::abs(sum) &&
        std::abs(r - lastRatio) <= kSettled * std::abs(r)) {
      Complex k0 = std::sqrt(kPi / (2.0 * z)) * std::exp(-z) / sum;
      return {k0, k0 * (mu + 0.5 + z + (mu * mu - 0.25) * r) / z};
    }
    lastSum = sum;
    lastRatio = r;
  }
  return {kUndefined, kUndefined};
}

// Hankel's sums of a_k(nu) / z^k and of (-1)^k a_k(nu) / z^k, with
// a_k = (4nu^2 - 1)(4nu^2 - 9)...(4nu^2 - (2k-1)^2) / (k! 8^k); false when the terms start
// to grow again before they fall below the rounding, or when a term was so much larger than
// a sum that the sum lost more than a digit to cancellation (an order near |z|).
bool HankelSums(double nu, Complex z, Complex* plus, Complex* minus) {
  if (std::abs(z) < kHankelMin) return false;
  double m = 4.0 * nu * nu, last = std::numeric_limits<double>::infinity(), largest = 1.0;
  Complex t = 1.0, sp = 1.0, sm = 1.0;
  for (int k = 1; k <= kMaxHankelTerms; ++k) {
    double odd = 2.0 * k - 1.0;
    t *= (m - odd * odd) / (8.0 * k * z);
    sp += t;
    sm += k % 2 == 1 ? -t : t;
    double size = std::abs(t), smaller = std::min(std::abs(sp), std::abs(sm));
    largest = std::max(largest, size);
    if (size <= kEps * smaller) {
      if (largest > kHankelCancellation * smaller) return false;
      *plus = sp;
      *minus = sm;
      return true;
    }
    if (size > last && k > 2.0 * nu) return false;
    last = size;
  }
  return false;
}

// K_nu(z) by Hankel's expansion.
Complex HankelK(Complex z, Complex plus) { return std::sqrt(kPi / (2.0 * z)) * std::exp(-z) * plus; }

// K_nu and K_(nu+1) for nu >= 0, Re z >= 0: the fractional order, then upward.
KPair KPairOf(double nu, Complex z) {
  double whole = std::floor(nu + 0.5), mu = nu - whole;
  KPair p = std::abs(z) <= 2.0 ? TemmeK(mu, z) : FractionK(mu, z);
  for (double j = 1.0; j <= whole; j += 1.0) {
    // K grows with the order: once one overflows, so do all above it.
    if (!IsFinite(p.k1)) return {kUndefined, kUndefined};
    Complex next = p.k0 + 2.0 * (mu + j) / z * p.k1;
    p.k0 = p.k1;
    p.k1 = next;
  }
  return p;
}

// I_nu(z) for nu >= 0 by its power series (z/2)^nu sum (z^2/4)^k / (k! Gamma(nu + k + 1)).
Complex SeriesI(double nu, Complex z) {
  Complex h = 0.5 * z;
  Complex lead = 1.0;
  if (nu > 150.0) lead = std::exp(nu * std::log(h) - std::lgamma(nu + 1.0));
  else if (nu > 0.0) lead = std::pow(std::abs(h), nu) / std::tgamma(nu + 1.0) * std::polar(1.0, nu * std::arg(h));
  Complex q = h * h, t = 1.0, sum = 1.0;
  for (int k = 1; k < 10000; ++k) {
    t *= q / (k * (nu + k));
    sum += t;
    if (std::abs(t) <= kEps * std::abs(sum)) break;
  }
  return lead * sum;
}

// I_(nu+1)(z) / I_nu(z) = 1 / (2(nu+1)/z + 1 / (2(nu+2)/z + ...)), by backward recurrence
// from a depth beyond |z| that doubles until the ratio settles.
Complex RatioI(double nu, Complex z) {
  Complex last;
  for (double top = std::floor(std::abs(z)) + 16.0; top <= kMaxRecurrence + std::abs(z); top *= 2.0) {
    Complex r = 0.0;
    for (double n = top; n >= 1.0; n -= 1.0) r = 1.0 / (2.0 * (nu + n) / z + r);
    if (top > std::floor(std::abs(z)) + 16.0 && std::abs(r - last) <= kSettled * std::abs(r)) return r;
    last = r;
  }
  return kUndefined;
}

// I_nu(z) for nu >= 0 and Re z >= 0.
Complex IRight(double nu, Complex z) {
  if (std::norm(z) <= 4.0 * (nu + 1.0)) return SeriesI(nu, z);
  Complex plus, minus;
  if (HankelSums(nu, z, &plus, &minus)) {
    // e^z / sqrt(2 pi z) sum (-1)^k a_k / z^k, plus the recessive part +-i e^(+-i nu pi) K / pi
    // on the side of the real axis that z is on.
    double side = z.imag() >= 0.0 ? 1.0 : -1.0;
    return std::exp(z) / std::sqrt(2.0 * kPi * z) * minus + side * kI * TurnsOfPi(side * nu) * HankelK(z, plus) / kPi;
  }
  KPair k = KPairOf(nu, z);
  return 1.0 / (z * (k.k1 + RatioI(nu, z) * k.k0));
}

// K_nu(z) for nu >= 0 and Re z >= 0.
Complex KRight(double nu, Complex z) {
  Complex plus, minus;
  if (HankelSums(nu, z, &plus, &minus)) return HankelK(z, plus);
  return KPairOf(nu, z).k0;
}

// I_nu(z) of any real order for Re z >= 0: I_-nu = I_nu + (2/pi) sin(nu pi) K_nu.
Complex IOfOrder(double nu, Complex z) {
  double a = std::fabs(nu);
  Complex i = IRight(a, z);
  double s = nu < 0.0 ? boost::math::sin_pi(a, Quiet()) : 0.0;
  return s == 0.0 ? i : i + 2.0 / kPi * s * KRight(a, z);
}

// The value at z = 0 of I_nu and of J_nu: 1 for order 0, 0 for a positive or a negative
// whole order, none for the others.
Complex AtZero(double nu) {
  if (nu == 0.0) return 1.0;
  if (nu > 0.0 || nu == std::floor(nu)) return 0.0;
  return kUndefined;
}

bool Invalid(double nu, Complex z) { return !std::isfinite(nu) || !IsFinite(z); }

}  // namespace

Complex BesselI(double nu, Complex z) {
  if (Invalid(nu, z)) return kUndefined;
  if (z == Complex(0.0, 0.0)) return AtZero(nu);
  if (z.imag() < 0.0) return std::conj(BesselI(nu, std::conj(z)));
  if (z.real() >= 0.0) return OrUndefined(IOfOrder(nu, z));
  // z = w e^(i pi): I_nu(z) = e^(i nu pi) I_nu(w).
  return OrUndefined(TurnsOfPi(nu) * IOfOrder(nu, -z));
}

Complex BesselK(double nu, Complex z) {
  if (Invalid(nu, z) || z == Complex(0.0, 0.0)) return kUndefined;
  if (z.imag() < 0.0) return std::conj(BesselK(nu, std::conj(z)));
  double a = std::fabs(nu);  // K_-nu = K_nu
  if (z.real() >= 0.0) return OrUndefined(KRight(a, z));
  // z = w e^(i pi): K_nu(z) = e^(-i nu pi) K_nu(w) - i pi I_nu(w).
  Complex w = -z;
  return OrUndefined(KRight(a, w) / TurnsOfPi(a) - kI * kPi * IOfOrder(a, w));
}

// J_nu(z) = e^(i nu pi/2) I_nu(-i z) for Im z >= 0, where -i z is in the right half plane.
Complex ComplexBesselJ(double nu, Complex z) {
  if (Invalid(nu, z)) return kUndefined;
  if (z == Complex(0.0, 0.0)) return AtZero(nu);
  if (z.imag() < 0.0) return std::conj(ComplexBesselJ(nu, std::conj(z)));
  return OrUndefined(TurnsOfPi(0.5 * nu) * IOfOrder(nu, -kI * z));
}

// Y_nu(z) = -i (H1_nu(z) - J_nu(z)) for Im z >= 0, with
// H1_nu(z) = (2 / (pi i)) e^(-i nu pi/2) K_nu(-i z). A negative order by
// Y_-nu = sin(nu pi) J_nu + cos(nu pi) Y_nu, since through I_-nu the large K parts of its two
// terms would cancel (Y_-7.5 = -J_7.5, tiny where both are huge).
Complex ComplexBesselY(double nu, Complex z) {
  if (Invalid(nu, z) || z == Complex(0.0, 0.0)) return kUndefined;
  if (z.imag() < 0.0) return std::conj(ComplexBesselY(nu, std::conj(z)));
  Complex w = -kI * z;
  if (nu < 0.0) {
    double a = -nu, s = boost::math::sin_pi(a, Quiet()), c = boost::math::cos_pi(a, Quiet());
    Complex y = ComplexBesselY(a, z);
    return OrUndefined(s == 0.0 ? c * y : s * ComplexBesselJ(a, z) + c * y);
  }
  Complex turn = TurnsOfPi(0.5 * nu);
  return OrUndefined(-2.0 / kPi * KRight(nu, w) / turn + kI * turn * IRight(nu, w));
}

}  // namespace calvora::special
