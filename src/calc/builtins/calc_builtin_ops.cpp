#include "calc/builtins/calc_builtin_ops.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "calc/values/calc_arith.h"
#include "calc/special/calc_bessel.h"
#include "calc/values/calc_matrix.h"
#include "calc/calc_messages.h"
#include "calc/special/calc_gamma_zeta.h"
#include "calc/values/calc_stack.h"
#include "calc/values/calc_vector.h"
#include "core/errors.h"

namespace calvora {
namespace {

bool IsInteger(const CalcValue& v) { return v.type == CalcValueType::kInteger; }

// The arguments of a function of several: the elements of a row or a column, or the one
// scalar.
std::size_t ArgumentCount(const CalcValue& v) { return v.isScalar() ? 1 : v.count(); }

// Exactly `n` real arguments into out (728 for another count, 745 for a complex one).
void RealArguments(const CalcValue& v, std::size_t n, double* out) {
  if (!(v.isScalar() || v.isVector()) || ArgumentCount(v) != n) RaiseError(kMsgWrongArgumentCount);
  for (std::size_t i = 0; i < n; ++i) {
    Complex z = v.data[i];
    if (z.imag() != 0.0 && !std::isnan(z.imag())) RaiseError(kMsgCalcNotReal);
    out[i] = z.real();
  }
}

CalcValue Row(std::initializer_list<double> xs) {
  CalcValue r = MatrixValue(1, static_cast<std::int32_t>(xs.size()), CalcValueType::kDouble);
  std::size_t i = 0;
  for (double x : xs) r.data[i++] = Complex(x, 0.0);
  return r;
}

template <bool kLargest>
CalcValue Extreme(const CalcValue& v) {
  std::size_t best = 0;
  for (std::size_t i = 0; i < v.count(); ++i) {
    Complex z = v.data[i];
    if (std::isnan(z.real()) || std::isnan(z.imag())) return UndefinedValue();
    if (z.imag() != 0.0) RaiseError(kMsgCalcNotReal);
    double a = z.real(), b = v.data[best].real();
    if (kLargest ? a > b : a < b) best = i;
  }
  return ElementOf(v, best);
}

CalcValue FromComplex(Complex z, bool finite) { return ScalarResult(z, finite, CalcValueType::kComplex); }

}  // namespace

CalcValue AbsBuiltin(const CalcValue& v) { return AbsValue(v); }

CalcValue SignBuiltin(const CalcValue& v) {
  return EachElement(v, [](const CalcValue& e) {
    Complex z = e.data[0];
    if (std::isnan(z.real()) || std::isnan(z.imag())) return UndefinedValue();
    if (z.imag() == 0.0) return IntegerValue(z.real() > 0.0 ? 1 : z.real() < 0.0 ? -1 : 0);
    if (std::isinf(z.real()) || std::isinf(z.imag())) return UndefinedValue();
    return ComplexValue(z / std::abs(z));
  });
}

CalcValue ArgBuiltin(const CalcValue& v) {
  return EachElement(v, [](const CalcValue& e) {
    Complex z = e.data[0];
    if (std::isnan(z.real()) || std::isnan(z.imag())) return UndefinedValue();
    if (z.imag() == 0.0) return z.real() < 0.0 ? RealValue(std::numbers::pi) : IntegerValue(0);
    return RealValue(std::arg(z));
  });
}

CalcValue MaxBuiltin(const CalcValue& v) { return Extreme<true>(v); }
CalcValue MinBuiltin(const CalcValue& v) { return Extreme<false>(v); }

CalcValue ModBuiltin(const CalcValue& v) {
  double ab[2];
  RealArguments(v, 2, ab);
  double a = ab[0], b = ab[1];
  if (std::isnan(a) || std::isnan(b) || b == 0.0 || std::isinf(a)) return UndefinedValue();
  if (std::isinf(b)) return (a >= 0.0) == (b > 0.0) || a == 0.0 ? RealValue(a) : UndefinedValue();
  double r = std::fmod(a, b);
  if (r != 0.0 && (r < 0.0) != (b < 0.0)) r += b;
  if (IsInteger(v)) return IntegerValue(static_cast<std::int32_t>(r));
  return RealValue(r);
}

CalcValue DetBuiltin(const CalcValue& v) { return Determinant(v); }
CalcValue InverseBuiltin(const CalcValue& v) { return MatrixInverse(v); }

CalcValue TransposeBuiltin(const CalcValue& v) {
  if (v.isScalar()) return v;
  CalcValue t = MatrixValue(v.cols, v.rows, v.type);
  for (std::int32_t r = 0; r < v.rows; ++r)
    for (std::int32_t c = 0; c < v.cols; ++c) t.at(c, r) = v.at(r, c);
  return t;
}

CalcValue TraceBuiltin(const CalcValue& v) {
  if (v.isScalar()) return v;
  if (!v.isSquare()) RaiseError(kMsgCalcNotReal);
  CalcValue sum = IntegerValue(0);
  for (std::int32_t i = 0; i < v.rows; ++i) sum = AddValues(sum, ElementOf(v, static_cast<std::size_t>(i) * v.cols + i));
  return sum;
}

CalcValue ToPolarBuiltin(const CalcValue& v) {
  double c[2];
  RealComponents2(v, c);
  return Row({std::hypot(c[0], c[1]), std::atan2(c[1], c[0])});
}

CalcValue ToCylindricalBuiltin(const CalcValue& v) {
  double c[3];
  RealComponents3(v, c);
  return Row({std::hypot(c[0], c[1]), std::atan2(c[1], c[0]), c[2]});
}

CalcValue ToSphericalBuiltin(const CalcValue& v) {
  double c[3];
  RealComponents3(v, c);
  double r = std::hypot(std::hypot(c[0], c[1]), c[2]);
  // The polar angle from atan2 keeps its digits near the poles, where acos(z / r) would not.
  return Row({r, std::atan2(std::hypot(c[0], c[1]), c[2]), std::atan2(c[1], c[0])});
}

namespace {

// The order and the point of a Bessel function: a real order (745 for a complex one) and a
// point that may be complex; 728 for another count of arguments.
double BesselArguments(const CalcValue& v, Complex* z) {
  if (!(v.isScalar() || v.isVector()) || ArgumentCount(v) != 2) RaiseError(kMsgWrongArgumentCount);
  Complex nu = v.data[0];
  if (nu.imag() != 0.0 && !std::isnan(nu.imag())) RaiseError(kMsgCalcNotReal);
  *z = v.data[1];
  return nu.real();
}

// A Bessel function at a real point from its real evaluator, elsewhere from the complex one.
template <class Real, class Off>
CalcValue BesselValue(const CalcValue& v, Real real, Off complex) {
  Complex z;
  double nu = BesselArguments(v, &z);
  bool finite = std::isfinite(nu) && IsFiniteComplex(z);
  if (z.imag() == 0.0) return FromComplex(real(nu, z.real()), finite);
  return FromComplex(complex(nu, z), finite);
}

}  // namespace

CalcValue BesselJBuiltin(const CalcValue& v) {
  return BesselValue(v, [](double nu, double x) { return special::BesselJ(nu, x); },
                     [](double nu, Complex z) { return special::ComplexBesselJ(nu, z); });
}

CalcValue BesselYBuiltin(const CalcValue& v) {
  return BesselValue(v, [](double nu, double x) { return special::BesselY(nu, x); },
                     [](double nu, Complex z) { return special::ComplexBesselY(nu, z); });
}

}  // namespace calvora
