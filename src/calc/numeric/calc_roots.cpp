#include "calc/numeric/calc_roots.h"

#include <cmath>

#include "calc/values/calc_arith.h"
#include "calc/calc_messages.h"
#include "calc/values/calc_stack.h"
#include "core/errors.h"

namespace calvora {
namespace {

// The exact integer n-th root of a whole x, when there is one.
bool ExactIntRoot(double x, std::int64_t n, double& root) {
  double r = std::round(std::pow(std::fabs(x), 1.0 / static_cast<double>(n)));
  double p = 1.0;
  for (std::int64_t k = 0; k < n && p <= std::fabs(x); ++k) p *= r;
  if (p != std::fabs(x)) return false;
  root = x < 0.0 ? -r : r;
  return true;
}

}  // namespace

CalcValue SqrtValue(const CalcValue& v) { return RootValue(v, IntegerValue(2)); }

CalcValue RootValue(const CalcValue& radicand, const CalcValue& index) {
  if (!radicand.isScalar() || !index.isScalar()) RaiseError(kMsgCalcMatrixForReal);
  Complex x = radicand.data[0], n = index.data[0];
  if (std::isnan(x.real()) || std::isnan(x.imag()) || std::isnan(n.real()) || std::isnan(n.imag()))
    return UndefinedValue();
  if (n.imag() != 0.0 || !FitsInt32(n.real()))
    return PowerValues(radicand, DivideValues(RealValue(1.0), index));
  std::int64_t k = static_cast<std::int64_t>(n.real());
  if (k == 0) return UndefinedValue();
  if (k < 0) return DivideValues(IntegerValue(1), RootValue(radicand, IntegerValue(static_cast<std::int32_t>(-k))));
  bool finite = IsFiniteComplex(x);
  if (x.imag() != 0.0) {
    Complex r = k == 2 ? std::sqrt(x) : std::pow(x, 1.0 / static_cast<double>(k));
    return ScalarResult(r, finite, CalcValueType::kComplex);
  }
  double a = x.real();
  if (radicand.type == CalcValueType::kInteger && (a >= 0.0 || k % 2 == 1)) {
    double root;
    if (ExactIntRoot(a, k, root)) return IntegerValue(static_cast<std::int32_t>(root));
  }
  if (a >= 0.0) {
    double r = k == 2 ? std::sqrt(a) : (k == 3 ? std::cbrt(a) : std::pow(a, 1.0 / static_cast<double>(k)));
    return ScalarResult(Complex(r, 0.0), finite, CalcValueType::kDouble);
  }
  if (k % 2 == 1) {
    double r = k == 3 ? std::cbrt(a) : -std::pow(-a, 1.0 / static_cast<double>(k));
    return ScalarResult(Complex(r, 0.0), finite, CalcValueType::kDouble);
  }
  if (k == 2) return ScalarResult(Complex(0.0, std::sqrt(-a)), finite, CalcValueType::kComplex);
  return ScalarResult(std::pow(Complex(a, 0.0), 1.0 / static_cast<double>(k)), finite, CalcValueType::kComplex);
}

void CalcSqrt() { PushValue(SqrtValue(PopValue())); }

void CalcRoot() {
  CalcValue index = PopValue();
  CalcValue radicand = PopValue();
  PushValue(RootValue(radicand, index));
}

}  // namespace calvora
