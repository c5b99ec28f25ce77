#include "calc/special/calc_factorial.h"

#include <cmath>

#include "calc/values/calc_arith.h"
#include "calc/calc_messages.h"
#include "calc/special/calc_gamma_zeta.h"
#include "calc/values/calc_stack.h"
#include "core/errors.h"

namespace calvora {

CalcValue FactorialValue(const CalcValue& v) {
  if (!v.isScalar()) RaiseError(kMsgCalcMatrixForReal);
  Complex z = v.data[0];
  if (std::isnan(z.real()) || std::isnan(z.imag())) return UndefinedValue();
  bool finite = IsFiniteComplex(z);
  if (z.imag() != 0.0) return ScalarResult(special::ComplexGamma(z + 1.0), finite, CalcValueType::kComplex);
  double x = z.real();
  if (x == std::floor(x) && x < 0.0) return UndefinedValue();  // a pole of the gamma function
  if (v.type == CalcValueType::kInteger && x <= 12.0) {
    std::int32_t n = static_cast<std::int32_t>(x), product = 1;
    for (std::int32_t k = 2; k <= n; ++k) product *= k;
    return IntegerValue(product);
  }
  return ScalarResult(Complex(special::Gamma(x + 1.0), 0.0), finite, CalcValueType::kDouble);
}

void CalcFactorial() { PushValue(FactorialValue(PopValue())); }

}  // namespace calvora
