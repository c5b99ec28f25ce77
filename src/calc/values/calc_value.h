// One value of the calculator outside its stack: a scalar or a matrix of integers, doubles
// or complex numbers. The arithmetic works on these; the stack stores them compactly.
#pragma once
#include <algorithm>
#include <complex>
#include <initializer_list>
#include <cstdint>
#include <vector>

namespace calvora {

using Complex = std::complex<double>;

// The element type of a stack entry: '1' 32-bit integer, '2' double, '3' complex.
enum class CalcValueType : char { kInteger = '1', kDouble = '2', kComplex = '3' };

// The elements of a value: one held in place (a scalar, the common case, costs no
// allocation), more in a vector. Reads and writes like a vector of complex numbers.
class CalcElements {
 public:
  CalcElements() = default;  // one element, 0
  CalcElements(std::initializer_list<Complex> elements) { *this = elements; }
  CalcElements& operator=(std::initializer_list<Complex> elements) {
    assign(elements.begin(), elements.end());
    return *this;
  }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  Complex* data() { return size_ <= 1 ? &one_ : many_.data(); }
  const Complex* data() const { return size_ <= 1 ? &one_ : many_.data(); }
  Complex* begin() { return data(); }
  Complex* end() { return data() + size_; }
  const Complex* begin() const { return data(); }
  const Complex* end() const { return data() + size_; }
  Complex& operator[](std::size_t i) { return data()[i]; }
  const Complex& operator[](std::size_t i) const { return data()[i]; }
  Complex& front() { return data()[0]; }
  const Complex& front() const { return data()[0]; }

  void assign(std::size_t n, Complex z) {
    size_ = n;
    if (n <= 1) {
      one_ = z;
      many_.clear();
    } else {
      many_.assign(n, z);
    }
  }
  template <class It>
  void assign(It first, It last) {
    std::size_t n = static_cast<std::size_t>(last - first);
    assign(n, Complex(0.0, 0.0));
    std::copy(first, last, begin());
  }
  operator std::vector<Complex>() const { return std::vector<Complex>(begin(), end()); }
  friend bool operator==(const CalcElements& a, const CalcElements& b) {
    return a.size_ == b.size_ && std::equal(a.begin(), a.end(), b.begin());
  }

 private:
  std::size_t size_ = 1;
  Complex one_{0.0, 0.0};      // the element while there is at most one
  std::vector<Complex> many_;  // the elements when there are more
};

// A scalar has rows = cols = 0 and one element; a matrix has rows x cols elements stored
// row by row, all of one type. Integer elements are held as exact whole doubles inside the
// int32 range, so one element representation serves every type.
struct CalcValue {
  CalcValueType type = CalcValueType::kDouble;
  std::int32_t rows = 0;
  std::int32_t cols = 0;
  CalcElements data;

  bool isScalar() const { return rows == 0 && cols == 0; }
  std::size_t count() const { return data.size(); }
  // A row or a column (1 x n or n x 1), not a scalar.
  bool isVector() const { return !isScalar() && (rows == 1 || cols == 1); }
  std::int32_t vectorLength() const { return rows == 1 ? cols : rows; }
  bool isSquare() const { return !isScalar() && rows == cols; }
  Complex& at(std::int32_t r, std::int32_t c) { return data[static_cast<std::size_t>(r) * cols + c]; }
  const Complex& at(std::int32_t r, std::int32_t c) const {
    return data[static_cast<std::size_t>(r) * cols + c];
  }
};

// Scalar values.
CalcValue IntegerValue(std::int32_t n);
CalcValue RealValue(double x);
// A complex value; one whose imaginary part is exactly 0 becomes a real value.
CalcValue ComplexValue(Complex z);
// An undefined value: the double NaN.
CalcValue UndefinedValue();
// A rows x cols matrix of the given type, every element 0.
CalcValue MatrixValue(std::int32_t rows, std::int32_t cols, CalcValueType type);

// The narrowest type that holds every element exactly: integer when all are whole, finite
// and in the int32 range (only when `allowInteger`), else double when every imaginary part
// is 0, else complex. Applied to each result so integers stay exact while they fit.
void NarrowType(CalcValue& v, bool allowInteger);
// The wider of two element types.
CalcValueType WiderType(CalcValueType a, CalcValueType b);

// True when x is whole and inside the int32 range.
bool FitsInt32(double x);
// True for NaN in either part of a scalar value.
bool IsUndefinedScalar(const CalcValue& v);

}  // namespace calvora
