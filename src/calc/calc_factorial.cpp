#include "calc/calc_factorial.h"

#include <cmath>
#include <numbers>

#include "calc/calc_arith.h"
#include "calc/calc_messages.h"
#include "calc/calc_stack.h"
#include "core/errors.h"

namespace calvora {

Complex ComplexGamma(Complex z) {
  constexpr double kPi = std::numbers::pi;
  if (z.real() < 0.5) return kPi / (std::sin(kPi * z) * ComplexGamma(1.0 - z));
  static const double kCoefficients[9] = {
      0.99999999999980993,     676.5203681218851,     -1259.1392167224028,
      771.32342877765313,      -176.61502916214059,   12.507343278686905,
      -0.13857109526572012,    9.9843695780195716e-6, 1.5056327351493116e-7};
  z -= 1.0;
  Complex sum(kCoefficients[0], 0.0);
  for (int i = 1; i < 9; ++i) sum += kCoefficients[i] / (z + static_cast<double>(i));
  Complex t = z + 7.5;
  return std::sqrt(2.0 * kPi) * std::pow(t, z + 0.5) * std::exp(-t) * sum;
}

CalcValue FactorialValue(const CalcValue& v) {
  if (!v.isScalar()) RaiseError(kMsgCalcMatrixForReal);
  Complex z = v.data[0];
  if (std::isnan(z.real()) || std::isnan(z.imag())) return UndefinedValue();
  bool finite = IsFiniteComplex(z);
  if (z.imag() != 0.0) return ScalarResult(ComplexGamma(z + 1.0), finite, CalcValueType::kComplex);
  double x = z.real();
  if (x == std::floor(x) && x < 0.0) return UndefinedValue();  // a pole of the gamma function
  if (v.type == CalcValueType::kInteger && x <= 12.0) {
    std::int32_t n = static_cast<std::int32_t>(x), product = 1;
    for (std::int32_t k = 2; k <= n; ++k) product *= k;
    return IntegerValue(product);
  }
  return ScalarResult(Complex(std::tgamma(x + 1.0), 0.0), finite, CalcValueType::kDouble);
}

void CalcFactorial() { PushValue(FactorialValue(PopValue())); }

}  // namespace calvora
