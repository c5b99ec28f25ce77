#include "calc/values/calc_value.h"

#include <cmath>
#include <limits>

namespace calvora {

CalcValue IntegerValue(std::int32_t n) {
  CalcValue v;
  v.type = CalcValueType::kInteger;
  v.data[0] = Complex(static_cast<double>(n), 0.0);
  return v;
}

CalcValue RealValue(double x) {
  CalcValue v;
  v.data[0] = Complex(x, 0.0);
  return v;
}

CalcValue ComplexValue(Complex z) {
  CalcValue v;
  v.data[0] = z;
  v.type = z.imag() == 0.0 ? CalcValueType::kDouble : CalcValueType::kComplex;
  return v;
}

CalcValue UndefinedValue() { return RealValue(std::numeric_limits<double>::quiet_NaN()); }

CalcValue MatrixValue(std::int32_t rows, std::int32_t cols, CalcValueType type) {
  CalcValue v;
  v.type = type;
  v.rows = rows;
  v.cols = cols;
  v.data.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols), Complex(0.0, 0.0));
  return v;
}

bool FitsInt32(double x) {
  return std::isfinite(x) && x == std::floor(x) && x >= -2147483648.0 && x <= 2147483647.0;
}

bool IsUndefinedScalar(const CalcValue& v) {
  return v.isScalar() && (std::isnan(v.data[0].real()) || std::isnan(v.data[0].imag()));
}

void NarrowType(CalcValue& v, bool allowInteger) {
  bool allReal = true;
  bool allWhole = allowInteger;
  for (const Complex& z : v.data) {
    if (z.imag() != 0.0) allReal = false;
    if (!FitsInt32(z.real()) || z.imag() != 0.0) allWhole = false;
  }
  if (allWhole) v.type = CalcValueType::kInteger;
  else if (allReal) v.type = CalcValueType::kDouble;
  else v.type = CalcValueType::kComplex;
  // An element that is not whole cannot stay in an integer entry; a real one drops its
  // imaginary zero (negative zero included) so that stored doubles are plain.
  if (v.type != CalcValueType::kComplex) {
    for (Complex& z : v.data) z = Complex(z.real(), 0.0);
  }
}

CalcValueType WiderType(CalcValueType a, CalcValueType b) {
  return static_cast<char>(a) >= static_cast<char>(b) ? a : b;
}

}  // namespace calvora
