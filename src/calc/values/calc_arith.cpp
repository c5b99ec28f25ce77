#include "calc/values/calc_arith.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "calc/values/calc_matrix.h"
#include "calc/calc_messages.h"
#include "calc/values/calc_stack.h"
#include "core/errors.h"

namespace calvora {
namespace {

bool IsInt(const CalcValue& v) { return v.type == CalcValueType::kInteger; }

std::int64_t AsInt(const CalcValue& v, std::size_t i = 0) {
  return static_cast<std::int64_t>(v.data[i].real());
}

CalcValue FromInt64(std::int64_t n) {
  if (n >= INT32_MIN && n <= INT32_MAX) return IntegerValue(static_cast<std::int32_t>(n));
  return RealValue(static_cast<double>(n));
}

// The exact integer power base^e (e >= 0), or false when it leaves the int32 range.
bool IntPower(std::int64_t base, std::int64_t e, std::int64_t& out) {
  std::int64_t result = 1;
  if (base == 0) { out = e == 0 ? 1 : 0; return true; }
  if (base == 1) { out = 1; return true; }
  if (base == -1) { out = (e % 2 == 0) ? 1 : -1; return true; }
  for (std::int64_t k = 0; k < e; ++k) {
    result *= base;
    if (result > INT32_MAX || result < INT32_MIN) return false;
  }
  out = result;
  return true;
}

// z^n for an integer n by repeated squaring, so that i^2 is exactly -1.
Complex ComplexIntPower(Complex z, std::int64_t n) {
  bool invert = n < 0;
  std::uint64_t m = invert ? static_cast<std::uint64_t>(-(n + 1)) + 1 : static_cast<std::uint64_t>(n);
  Complex result(1.0, 0.0);
  Complex square = z;
  while (m > 0) {
    if (m & 1) result *= square;
    square *= square;
    m >>= 1;
  }
  return invert ? Complex(1.0, 0.0) / result : result;
}

CalcValue ScalarAdd(const CalcValue& a, const CalcValue& b, double sign) {
  if (IsInt(a) && IsInt(b)) return FromInt64(AsInt(a) + static_cast<std::int64_t>(sign) * AsInt(b));
  Complex x = a.data[0], y = b.data[0];
  return ScalarResult(x + sign * y, IsFiniteComplex(x) && IsFiniteComplex(y), WiderType(a.type, b.type));
}

CalcValue ScalarMultiply(const CalcValue& a, const CalcValue& b) {
  if (IsInt(a) && IsInt(b)) return FromInt64(AsInt(a) * AsInt(b));
  Complex x = a.data[0], y = b.data[0];
  Complex z = (x.imag() == 0.0 && y.imag() == 0.0) ? Complex(x.real() * y.real(), 0.0) : x * y;
  return ScalarResult(z, IsFiniteComplex(x) && IsFiniteComplex(y), WiderType(a.type, b.type));
}

CalcValue ScalarDivide(const CalcValue& a, const CalcValue& b) {
  Complex x = a.data[0], y = b.data[0];
  if (y == Complex(0.0, 0.0)) return UndefinedValue();  // division by zero
  if (IsInt(a) && IsInt(b)) {
    std::int64_t p = AsInt(a), q = AsInt(b);
    if (p % q == 0) return FromInt64(p / q);
    return RealValue(static_cast<double>(p) / static_cast<double>(q));
  }
  Complex z = (x.imag() == 0.0 && y.imag() == 0.0) ? Complex(x.real() / y.real(), 0.0) : x / y;
  CalcValueType t = WiderType(WiderType(a.type, b.type), CalcValueType::kDouble);
  return ScalarResult(z, IsFiniteComplex(x) && IsFiniteComplex(y), t);
}

CalcValue ScalarPower(const CalcValue& a, const CalcValue& b) {
  Complex x = a.data[0], y = b.data[0];
  bool finite = IsFiniteComplex(x) && IsFiniteComplex(y);
  bool wholeExponent = y.imag() == 0.0 && FitsInt32(y.real());
  if (IsInt(a) && IsInt(b) && AsInt(b) >= 0) {
    std::int64_t out;
    if (IntPower(AsInt(a), AsInt(b), out)) return FromInt64(out);
  }
  if (x == Complex(0.0, 0.0)) {
    if (y == Complex(0.0, 0.0)) return IntegerValue(1);
    if (y.real() > 0.0) return IsInt(a) && IsInt(b) ? IntegerValue(0) : RealValue(0.0);
    return UndefinedValue();  // 0 to a negative power divides by zero
  }
  CalcValueType t = WiderType(WiderType(a.type, b.type), CalcValueType::kDouble);
  if (wholeExponent && std::abs(y.real()) <= 1024.0) {
    if (x.imag() == 0.0) return ScalarResult(Complex(std::pow(x.real(), y.real()), 0.0), finite, t);
    return ScalarResult(ComplexIntPower(x, static_cast<std::int64_t>(y.real())), finite, t);
  }
  if (x.imag() == 0.0 && y.imag() == 0.0 && x.real() > 0.0)
    return ScalarResult(Complex(std::pow(x.real(), y.real()), 0.0), finite, t);
  if (x.imag() == 0.0 && y.imag() == 0.0 && wholeExponent)
    return ScalarResult(Complex(std::pow(x.real(), y.real()), 0.0), finite, t);
  // A negative base to a fractional power, or complex operands: the principal value.
  return ScalarResult(std::pow(x, y), finite, CalcValueType::kComplex);
}

// Applies a scalar operation to each pair of elements of two matrices of one shape.
template <class Op>
CalcValue Elementwise(const CalcValue& a, const CalcValue& b, Op op) {
  if (a.rows != b.rows || a.cols != b.cols) RaiseError(kMsgCalcNotReal);
  CalcValue r = MatrixValue(a.rows, a.cols, CalcValueType::kInteger);
  bool allInt = true;
  for (std::size_t i = 0; i < a.count(); ++i) {
    CalcValue x = ElementOf(a, i), y = ElementOf(b, i);
    CalcValue z = op(x, y);
    if (z.type != CalcValueType::kInteger) allInt = false;
    r.data[i] = z.data[0];
  }
  NarrowType(r, allInt);
  return r;
}

// Applies a scalar operation between each element of the matrix m and the scalar s.
template <class Op>
CalcValue WithScalar(const CalcValue& m, const CalcValue& s, bool scalarFirst, Op op) {
  CalcValue r = MatrixValue(m.rows, m.cols, CalcValueType::kInteger);
  bool allInt = true;
  for (std::size_t i = 0; i < m.count(); ++i) {
    CalcValue x = ElementOf(m, i);
    CalcValue z = scalarFirst ? op(s, x) : op(x, s);
    if (z.type != CalcValueType::kInteger) allInt = false;
    r.data[i] = z.data[0];
  }
  NarrowType(r, allInt);
  return r;
}

bool IsUndefinedAny(const CalcValue& v) {
  for (const Complex& z : v.data)
    if (std::isnan(z.real()) || std::isnan(z.imag())) return true;
  return false;
}

}  // namespace

bool IsFiniteComplex(Complex z) { return std::isfinite(z.real()) && std::isfinite(z.imag()); }

CalcValue ScalarResult(Complex z, bool operandsFinite, CalcValueType type) {
  if (operandsFinite && !IsFiniteComplex(z)) return UndefinedValue();
  if (std::isnan(z.real()) || std::isnan(z.imag())) return UndefinedValue();
  if (type == CalcValueType::kInteger && !FitsInt32(z.real())) type = CalcValueType::kDouble;
  if (type == CalcValueType::kComplex && z.imag() == 0.0) type = CalcValueType::kDouble;
  CalcValue v;
  v.type = type;
  v.data[0] = type == CalcValueType::kComplex ? z : Complex(z.real(), 0.0);
  return v;
}

CalcValue AddValues(const CalcValue& a, const CalcValue& b) {
  if (a.isScalar() && b.isScalar()) return ScalarAdd(a, b, 1.0);
  if (a.isScalar() || b.isScalar()) RaiseError(kMsgCalcNotReal);
  return Elementwise(a, b, [](const CalcValue& x, const CalcValue& y) { return ScalarAdd(x, y, 1.0); });
}

CalcValue SubtractValues(const CalcValue& a, const CalcValue& b) {
  if (a.isScalar() && b.isScalar()) return ScalarAdd(a, b, -1.0);
  if (a.isScalar() || b.isScalar()) RaiseError(kMsgCalcNotReal);
  return Elementwise(a, b, [](const CalcValue& x, const CalcValue& y) { return ScalarAdd(x, y, -1.0); });
}

CalcValue MultiplyValues(const CalcValue& a, const CalcValue& b) {
  if (a.isScalar() && b.isScalar()) return ScalarMultiply(a, b);
  if (a.isScalar()) return WithScalar(b, a, true, ScalarMultiply);
  if (b.isScalar()) return WithScalar(a, b, false, ScalarMultiply);
  return MatrixProduct(a, b);
}

CalcValue DivideValues(const CalcValue& a, const CalcValue& b) {
  if (a.isScalar() && b.isScalar()) return ScalarDivide(a, b);
  if (b.isScalar()) return WithScalar(a, b, false, ScalarDivide);
  return MultiplyValues(a, MatrixInverse(b));
}

CalcValue PowerValues(const CalcValue& a, const CalcValue& b) {
  if (a.isScalar() && b.isScalar()) return ScalarPower(a, b);
  if (!b.isScalar() || !a.isSquare()) RaiseError(kMsgCalcNotReal);
  Complex e = b.data[0];
  if (e.imag() != 0.0 || !FitsInt32(e.real())) RaiseError(kMsgCalcNotReal);
  std::int64_t n = static_cast<std::int64_t>(e.real());
  CalcValue base = n < 0 ? MatrixInverse(a) : a;
  std::uint64_t m = n < 0 ? static_cast<std::uint64_t>(-n) : static_cast<std::uint64_t>(n);
  CalcValue result = IdentityMatrix(a.rows);
  while (m > 0) {
    if (m & 1) result = MatrixProduct(result, base);
    m >>= 1;
    if (m > 0) base = MatrixProduct(base, base);
  }
  return result;
}

CalcValue NegateValue(const CalcValue& a) {
  CalcValue r = a;
  if (a.type == CalcValueType::kInteger) {
    for (Complex& z : r.data) z = Complex(-z.real(), 0.0);
    NarrowType(r, true);  // -(-2^31) leaves the int32 range
    return r;
  }
  for (Complex& z : r.data) z = -z;
  if (r.type == CalcValueType::kDouble)
    for (Complex& z : r.data) z = Complex(z.real(), 0.0);
  return r;
}

CalcValue CompareValues(char relation, const CalcValue& a, const CalcValue& b) {
  if (IsUndefinedAny(a) || IsUndefinedAny(b)) return UndefinedValue();
  if (relation == '=' || relation == '\\') {
    bool equal = a.rows == b.rows && a.cols == b.cols && a.data == b.data;
    return IntegerValue((relation == '=') == equal ? 1 : 0);
  }
  if (!a.isScalar() || !b.isScalar()) RaiseError(kMsgCalcMatrixForReal);
  Complex x = a.data[0], y = b.data[0];
  if (x.imag() != 0.0 || y.imag() != 0.0) RaiseError(kMsgCalcNotReal);
  bool holds = false;
  switch (relation) {
    case '<': holds = x.real() < y.real(); break;
    case '>': holds = x.real() > y.real(); break;
    case '[': holds = x.real() <= y.real(); break;
    case ']': holds = x.real() >= y.real(); break;
    default: CALVORA_INTERNAL_CHECK("CompareValues"); return UndefinedValue();
  }
  return IntegerValue(holds ? 1 : 0);
}

void CalcAdd() { ApplyToTopTwo(AddValues); }
void CalcSubtract() { ApplyToTopTwo(SubtractValues); }
void CalcMultiply() { ApplyToTopTwo(MultiplyValues); }
void CalcDivide() { ApplyToTopTwo(DivideValues); }
void CalcPower() { ApplyToTopTwo(PowerValues); }
void CalcNegate() { PushValue(NegateValue(PopValue())); }
void CalcCompare(char relation) {
  ApplyToTopTwo(
      [relation](const CalcValue& a, const CalcValue& b) { return CompareValues(relation, a, b); });
}

}  // namespace calvora
