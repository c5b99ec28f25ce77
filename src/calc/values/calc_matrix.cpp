#include "calc/values/calc_matrix.h"

#include <cmath>
#include <limits>
#include <utility>

#include "calc/values/calc_arith.h"
#include "calc/calc_messages.h"
#include "calc/values/calc_stack.h"
#include "core/errors.h"

namespace calvora {
namespace {

using Wide = __int128;

bool IsInt(const CalcValue& v) { return v.type == CalcValueType::kInteger; }

Wide WideAt(const CalcValue& m, std::size_t i) { return static_cast<Wide>(static_cast<std::int64_t>(m.data[i].real())); }

bool FitsWide32(Wide w) { return w >= INT32_MIN && w <= INT32_MAX; }

CalcValue FromWide(Wide w) {
  if (FitsWide32(w)) return IntegerValue(static_cast<std::int32_t>(w));
  return RealValue(static_cast<double>(w));
}

// A matrix result from complex elements: undefined elements where a finite computation
// overflowed, then the narrowest non-integer type.
void FinishMatrix(CalcValue& r, bool operandsFinite) {
  for (Complex& z : r.data)
    if ((operandsFinite && !IsFiniteComplex(z)) || std::isnan(z.real()) || std::isnan(z.imag()))
      z = Complex(std::numeric_limits<double>::quiet_NaN(), 0.0);
  NarrowType(r, false);
}

bool AllFinite(const CalcValue& v) {
  for (const Complex& z : v.data)
    if (!IsFiniteComplex(z)) return false;
  return true;
}

// Bareiss' fraction-free elimination: the exact determinant of an integer matrix, or false
// when an intermediate value grows beyond what the wide integers hold safely.
bool ExactIntDeterminant(const CalcValue& m, Wide& out) {
  std::int32_t n = m.rows;
  std::vector<Wide> a(m.count());
  for (std::size_t i = 0; i < m.count(); ++i) a[i] = WideAt(m, i);
  auto at = [&](std::int32_t r, std::int32_t c) -> Wide& { return a[static_cast<std::size_t>(r) * n + c]; };
  const Wide limit = static_cast<Wide>(1) << 60;
  Wide previous = 1;
  int sign = 1;
  for (std::int32_t k = 0; k < n - 1; ++k) {
    if (at(k, k) == 0) {
      std::int32_t p = k + 1;
      while (p < n && at(p, k) == 0) ++p;
      if (p == n) { out = 0; return true; }
      for (std::int32_t c = 0; c < n; ++c) std::swap(at(k, c), at(p, c));
      sign = -sign;
    }
    for (std::int32_t i = k + 1; i < n; ++i) {
      for (std::int32_t j = k + 1; j < n; ++j) {
        Wide v = (at(i, j) * at(k, k) - at(i, k) * at(k, j)) / previous;
        if (v > limit || v < -limit) return false;
        at(i, j) = v;
      }
    }
    previous = at(k, k);
  }
  out = sign * at(n - 1, n - 1);
  return true;
}

Complex ComplexDeterminant(const CalcValue& m) {
  std::int32_t n = m.rows;
  std::vector<Complex> a = m.data;
  auto at = [&](std::int32_t r, std::int32_t c) -> Complex& { return a[static_cast<std::size_t>(r) * n + c]; };
  Complex det(1.0, 0.0);
  for (std::int32_t k = 0; k < n; ++k) {
    std::int32_t p = k;
    for (std::int32_t i = k + 1; i < n; ++i)
      if (std::abs(at(i, k)) > std::abs(at(p, k))) p = i;
    if (at(p, k) == Complex(0.0, 0.0)) return Complex(0.0, 0.0);
    if (p != k) {
      for (std::int32_t c = 0; c < n; ++c) std::swap(at(k, c), at(p, c));
      det = -det;
    }
    det *= at(k, k);
    for (std::int32_t i = k + 1; i < n; ++i) {
      Complex f = at(i, k) / at(k, k);
      for (std::int32_t c = k; c < n; ++c) at(i, c) -= f * at(k, c);
    }
  }
  return det;
}

}  // namespace

CalcValue ElementOf(const CalcValue& m, std::size_t i) {
  CalcValue v;
  v.type = m.type;
  v.data[0] = m.data[i];
  return v;
}

CalcValue IdentityMatrix(std::int32_t n) {
  CalcValue r = MatrixValue(n, n, CalcValueType::kInteger);
  for (std::int32_t i = 0; i < n; ++i) r.at(i, i) = Complex(1.0, 0.0);
  return r;
}

CalcValue MatrixProduct(const CalcValue& a, const CalcValue& b) {
  if (a.isScalar() || b.isScalar()) return MultiplyValues(a, b);
  if (a.cols != b.rows) RaiseError(kMsgCalcNotReal);
  CalcValue r = MatrixValue(a.rows, b.cols, CalcValueType::kInteger);
  if (IsInt(a) && IsInt(b)) {
    bool fits = true;
    for (std::int32_t i = 0; i < a.rows; ++i)
      for (std::int32_t j = 0; j < b.cols; ++j) {
        Wide s = 0;
        for (std::int32_t k = 0; k < a.cols; ++k)
          s += WideAt(a, static_cast<std::size_t>(i) * a.cols + k) * WideAt(b, static_cast<std::size_t>(k) * b.cols + j);
        if (!FitsWide32(s)) fits = false;
        r.at(i, j) = Complex(static_cast<double>(s), 0.0);
      }
    r.type = fits ? CalcValueType::kInteger : CalcValueType::kDouble;
    return r;
  }
  for (std::int32_t i = 0; i < a.rows; ++i)
    for (std::int32_t j = 0; j < b.cols; ++j) {
      Complex s(0.0, 0.0);
      for (std::int32_t k = 0; k < a.cols; ++k) s += a.at(i, k) * b.at(k, j);
      r.at(i, j) = s;
    }
  FinishMatrix(r, AllFinite(a) && AllFinite(b));
  return r;
}

CalcValue MatrixInverse(const CalcValue& m) {
  if (m.isScalar()) return DivideValues(IntegerValue(1), m);
  if (!m.isSquare()) RaiseError(kMsgCalcNotReal);
  std::int32_t n = m.rows;
  std::vector<Complex> a = m.data;
  CalcValue inv = IdentityMatrix(n);
  auto at = [&](std::int32_t r, std::int32_t c) -> Complex& { return a[static_cast<std::size_t>(r) * n + c]; };
  double scale = 0.0;
  for (const Complex& z : a) scale = std::fmax(scale, std::abs(z));
  for (std::int32_t k = 0; k < n; ++k) {
    std::int32_t p = k;
    for (std::int32_t i = k + 1; i < n; ++i)
      if (std::abs(at(i, k)) > std::abs(at(p, k))) p = i;
    // A pivot at round-off level of the largest element means the matrix is singular.
    if (!(std::abs(at(p, k)) > scale * 1e-14)) {
      CalcValue undefined = MatrixValue(n, n, CalcValueType::kDouble);
      for (Complex& z : undefined.data) z = Complex(std::numeric_limits<double>::quiet_NaN(), 0.0);
      return undefined;
    }
    for (std::int32_t c = 0; c < n; ++c) {
      std::swap(at(k, c), at(p, c));
      std::swap(inv.at(k, c), inv.at(p, c));
    }
    Complex pivot = at(k, k);
    for (std::int32_t c = 0; c < n; ++c) {
      at(k, c) /= pivot;
      inv.at(k, c) /= pivot;
    }
    for (std::int32_t i = 0; i < n; ++i) {
      if (i == k) continue;
      Complex f = at(i, k);
      if (f == Complex(0.0, 0.0)) continue;
      for (std::int32_t c = 0; c < n; ++c) {
        at(i, c) -= f * at(k, c);
        inv.at(i, c) -= f * inv.at(k, c);
      }
    }
  }
  FinishMatrix(inv, AllFinite(m));
  return inv;
}

CalcValue Determinant(const CalcValue& m) {
  if (m.isScalar()) return m;
  if (!m.isSquare()) RaiseError(kMsgCalcNotReal);
  if (IsInt(m)) {
    Wide d;
    if (ExactIntDeterminant(m, d)) return FromWide(d);
  }
  return ScalarResult(ComplexDeterminant(m), AllFinite(m), WiderType(m.type, CalcValueType::kDouble));
}

CalcValue DotProduct(const CalcValue& a, const CalcValue& b) {
  if (a.isScalar() && b.isScalar()) return MultiplyValues(a, b);
  if (!a.isVector() || !b.isVector() || a.count() != b.count()) RaiseError(kMsgCalcNotReal);
  if (IsInt(a) && IsInt(b)) {
    Wide s = 0;
    for (std::size_t i = 0; i < a.count(); ++i) s += WideAt(a, i) * WideAt(b, i);
    return FromWide(s);
  }
  Complex s(0.0, 0.0);
  for (std::size_t i = 0; i < a.count(); ++i) s += a.data[i] * b.data[i];
  return ScalarResult(s, AllFinite(a) && AllFinite(b), WiderType(WiderType(a.type, b.type), CalcValueType::kDouble));
}

CalcValue CrossProduct(const CalcValue& a, const CalcValue& b) {
  if (!a.isVector() || !b.isVector() || a.count() != 3 || b.count() != 3) RaiseError(kMsgCalcNot3Vector);
  CalcValue r = MatrixValue(a.rows, a.cols, CalcValueType::kInteger);
  const std::size_t next[3] = {1, 2, 0}, after[3] = {2, 0, 1};
  if (IsInt(a) && IsInt(b)) {
    bool fits = true;
    for (std::size_t i = 0; i < 3; ++i) {
      Wide v = WideAt(a, next[i]) * WideAt(b, after[i]) - WideAt(a, after[i]) * WideAt(b, next[i]);
      if (!FitsWide32(v)) fits = false;
      r.data[i] = Complex(static_cast<double>(v), 0.0);
    }
    r.type = fits ? CalcValueType::kInteger : CalcValueType::kDouble;
    return r;
  }
  for (std::size_t i = 0; i < 3; ++i)
    r.data[i] = a.data[next[i]] * b.data[after[i]] - a.data[after[i]] * b.data[next[i]];
  FinishMatrix(r, AllFinite(a) && AllFinite(b));
  return r;
}

CalcValue Adjoint(const CalcValue& m) {
  if (m.isScalar()) {
    CalcValue r = m;
    r.data[0] = std::conj(m.data[0]);
    if (r.type != CalcValueType::kComplex) r.data[0] = Complex(r.data[0].real(), 0.0);
    return r;
  }
  CalcValue r = MatrixValue(m.cols, m.rows, m.type);
  for (std::int32_t i = 0; i < m.rows; ++i)
    for (std::int32_t j = 0; j < m.cols; ++j) {
      Complex z = m.at(i, j);
      r.at(j, i) = m.type == CalcValueType::kComplex ? std::conj(z) : Complex(z.real(), 0.0);
    }
  return r;
}

CalcValue AbsValue(const CalcValue& v) {
  if (v.isScalar()) {
    Complex z = v.data[0];
    if (IsInt(v)) {
      double x = std::fabs(z.real());
      return FitsInt32(x) ? IntegerValue(static_cast<std::int32_t>(x)) : RealValue(x);
    }
    return RealValue(z.imag() == 0.0 ? std::fabs(z.real()) : std::abs(z));
  }
  if (v.isVector()) {
    double scale = 0.0;
    for (const Complex& z : v.data) scale = std::fmax(scale, std::abs(z));
    if (scale == 0.0 || !std::isfinite(scale)) return RealValue(scale);
    double sum = 0.0;
    for (const Complex& z : v.data) sum += std::norm(z / scale);
    return RealValue(scale * std::sqrt(sum));
  }
  if (v.isSquare()) return Determinant(v);
  RaiseError(kMsgCalcNotReal);
}

void CalcMatrixProduct() { ApplyToTopTwo(MatrixProduct); }
void CalcInverse() { PushValue(MatrixInverse(PopValue())); }
void CalcDeterminant() { PushValue(Determinant(PopValue())); }
void CalcDot() { ApplyToTopTwo(DotProduct); }
void CalcCross() { ApplyToTopTwo(CrossProduct); }
void CalcAdjoint() { PushValue(Adjoint(PopValue())); }
void CalcAbs() { PushValue(AbsValue(PopValue())); }

void CalcMakeMatrix(std::int32_t rows, std::int32_t cols) {
  if (rows < 1 || cols < 1) {
    CALVORA_INTERNAL_CHECK("CalcMakeMatrix");
    RaiseError(kMsgCalcNotReal);
  }
  std::size_t n = static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols);
  if (n > static_cast<std::size_t>(CalcStackCount())) {
    CALVORA_INTERNAL_CHECK("CalcMakeMatrix");
    RaiseError(kMsgCalcNotReal);
  }
  CalcValue m = MatrixValue(rows, cols, CalcValueType::kInteger);
  CalcValueType type = CalcValueType::kInteger;
  for (std::size_t k = n; k-- > 0;) {
    CalcValue cell = PopValue();
    if (!cell.isScalar()) {
      DropEntries(0, static_cast<int>(k));
      RaiseError(kMsgCalcMatrixForReal);
    }
    m.data[k] = cell.data[0];
    type = WiderType(type, cell.type);
  }
  m.type = type;
  PushValue(m);
}

}  // namespace calvora
