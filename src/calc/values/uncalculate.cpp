#include "calc/values/uncalculate.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace calvora {
namespace {

struct Candidate {
  ExactConstant constant;
  std::int32_t radicand;
  double value;
};

bool IsSquareFree(int n) {
  for (int d = 2; d * d <= n; ++d)
    if (n % (d * d) == 0) return false;
  return true;
}

// The constants in order of preference (a tie in the denominator goes to the earlier one).
const std::vector<Candidate>& Candidates() {
  static const std::vector<Candidate> list = [] {
    constexpr double pi = std::numbers::pi, e = std::numbers::e;
    std::vector<Candidate> c{{ExactConstant::kOne, 0, 1.0},
                             {ExactConstant::kPi, 0, pi}};
    for (int n = 2; n <= 30; ++n)
      if (IsSquareFree(n)) c.push_back({ExactConstant::kSqrt, n, std::sqrt(static_cast<double>(n))});
    c.push_back({ExactConstant::kE, 0, e});
    c.push_back({ExactConstant::kPiSquared, 0, pi * pi});
    c.push_back({ExactConstant::kInversePi, 0, 1.0 / pi});
    c.push_back({ExactConstant::kInverseE, 0, 1.0 / e});
    return c;
  }();
  return list;
}

double ConstantValue(ExactConstant c, std::int32_t radicand) {
  switch (c) {
    case ExactConstant::kOne: return 1.0;
    case ExactConstant::kPi: return std::numbers::pi;
    case ExactConstant::kPiSquared: return std::numbers::pi * std::numbers::pi;
    case ExactConstant::kInversePi: return 1.0 / std::numbers::pi;
    case ExactConstant::kE: return std::numbers::e;
    case ExactConstant::kInverseE: return 1.0 / std::numbers::e;
    case ExactConstant::kSqrt: return std::sqrt(static_cast<double>(radicand));
  }
  return std::numeric_limits<double>::quiet_NaN();
}

bool Within(double value, double x, double precision) { return std::fabs(value - x) <= precision * std::fabs(x); }

// The first convergent p/q of y (continued fraction) with |p/q * c - x| within the
// precision, q <= maxDenominator and |p| q <= maxSize; false when there is none.
bool FindConvergent(double y, double c, double x, double precision, double maxDenominator, double maxSize,
                    ExactForm& out) {
  double p0 = 0.0, q0 = 1.0, p1 = 1.0, q1 = 0.0;  // convergents k-2 and k-1
  double rest = std::fabs(y);
  for (int k = 0; k < 64; ++k) {
    double a = std::floor(rest);
    double p = a * p1 + p0, q = a * q1 + q0;
    if (q > maxDenominator || p > 2147483647.0 || p * q > maxSize) return false;
    if (p != 0.0) {
      double signedP = y < 0.0 ? -p : p;
      if (Within(signedP / q * c, x, precision)) {
        out.numerator = static_cast<std::int32_t>(signedP);
        out.denominator = static_cast<std::int32_t>(q);
        return true;
      }
    }
    double frac = rest - a;
    if (frac <= 0.0) return false;
    rest = 1.0 / frac;
    p0 = p1; q0 = q1; p1 = p; q1 = q;
  }
  return false;
}

}  // namespace

double ExactFormValue(const ExactForm& form) {
  if (!form.found) return form.number;
  double r = static_cast<double>(form.numerator) / static_cast<double>(form.denominator);
  return r * ConstantValue(form.constant, form.radicand);
}

ExactForm FindExactForm(double x, double relativePrecision) {
  ExactForm none;
  none.number = x;
  if (!std::isfinite(x)) return none;
  if (x == 0.0) {
    ExactForm zero;
    zero.found = true;
    return zero;
  }
  if (x == std::floor(x) && std::fabs(x) <= 2147483647.0) {
    ExactForm whole;
    whole.found = true;
    whole.numerator = static_cast<std::int32_t>(x);
    whole.number = x;
    return whole;
  }
  double precision = std::max(relativePrecision, 4.0 * std::numeric_limits<double>::epsilon());
  if (!(precision < 1e-3)) return none;  // no precision worth the name
  // Fractions p/q with q <= Q and |p| <= P fall within a relative window w of y about
  // P Q w / 2 times; summed over the constants that is the chance that a number with no
  // exact form matches one by accident. Bounding |p| q keeps it near 1e-4, so that a form
  // is offered only when it is much simpler than the digits it explains (447.7734120753683
  // is not 96097 sqrt(14) / 803).
  constexpr double kChanceMatch = 1e-4;
  double maxSize = 2.0 * kChanceMatch / (precision * static_cast<double>(Candidates().size()));
  ExactForm best;
  for (const Candidate& c : Candidates()) {
    double y = x / c.value;
    // Fractions up to denominator Q lie about 1/Q^2 apart near y; bounding Q by
    // sqrt(0.001 / (precision |y|)) keeps the chance of a match by accident near 0.1 %.
    double maxQ = std::min<double>(kMaxExactDenominator, std::floor(std::sqrt(1e-3 / (precision * std::fabs(y)))));
    if (maxQ < 1.0) continue;
    ExactForm f;
    if (!FindConvergent(y, c.value, x, precision, maxQ, maxSize, f)) continue;
    f.found = true;
    f.constant = c.constant;
    f.radicand = c.radicand;
    f.number = x;
    if (!Within(ExactFormValue(f), x, precision)) continue;
    if (!best.found || f.denominator < best.denominator) best = f;
  }
  return best.found ? best : none;
}

}  // namespace calvora
