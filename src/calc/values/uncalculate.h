// UnCalculate's search for an exact form of a number: a rational p/q, or a rational
// multiple of pi, pi^2, 1/pi, e, 1/e or the square root of a small square-free integer.
// The search tries each constant c, approximates x / c by the convergents of its continued
// fraction, and keeps the candidate with the smallest denominator; a form is accepted only
// when it evaluates back to x within the precision. Denominators are bounded so that a
// chance match stays unlikely at the precision asked for: a number with no small exact
// form stays a number.
#pragma once
#include <cstdint>

namespace calvora {

enum class ExactConstant {
  kOne,       // p/q
  kPi,        // p/q * pi
  kPiSquared, // p/q * pi^2
  kInversePi, // p/q / pi
  kE,         // p/q * e
  kInverseE,  // p/q / e
  kSqrt,      // p/q * sqrt(radicand)
};

// The form found, to be turned into an expression: numerator / denominator times the
// constant. With `found` false the number has no small exact form and `number` is it.
struct ExactForm {
  bool found = false;
  std::int32_t numerator = 0;    // carries the sign
  std::int32_t denominator = 1;  // at least 1
  ExactConstant constant = ExactConstant::kOne;
  std::int32_t radicand = 0;     // for kSqrt: a square-free integer from 2 on
  double number = 0.0;
};

inline constexpr double kDefaultUnCalculatePrecision = 1e-12;
inline constexpr std::int32_t kMaxExactDenominator = 1000;

// The exact form of x within the relative precision (taken as at least 4 ulps).
ExactForm FindExactForm(double x, double relativePrecision = kDefaultUnCalculatePrecision);
// The value of a form (the number itself when none was found).
double ExactFormValue(const ExactForm& form);

}  // namespace calvora
