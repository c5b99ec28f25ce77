// Matrix operations on calculator values: products, inverse, determinant, dot and cross
// products, the adjoint and the absolute value. Integer matrices give exact integer
// products and determinants while the results fit in 32 bits.
#pragma once
#include <cstddef>
#include <cstdint>

#include "calc/values/calc_value.h"

namespace calvora {

// Element i of a matrix as a scalar value of the matrix's type.
CalcValue ElementOf(const CalcValue& m, std::size_t i);

// Applies f to each element of a scalar or a matrix; f sees and returns scalar values. The
// result is an integer matrix only when every element came back an integer.
template <class F>
CalcValue EachElement(const CalcValue& v, F f) {
  if (v.isScalar()) return f(v);
  CalcValue r = v;
  bool allInt = true;
  for (std::size_t i = 0; i < v.count(); ++i) {
    CalcValue out = f(ElementOf(v, i));
    if (out.type != CalcValueType::kInteger) allInt = false;
    r.data[i] = out.data[0];
  }
  NarrowType(r, allInt);
  return r;
}
CalcValue IdentityMatrix(std::int32_t n);

// The matrix product (a.cols must equal b.rows, else kMsgCalcNotReal).
CalcValue MatrixProduct(const CalcValue& a, const CalcValue& b);
// The inverse of a square matrix by Gauss-Jordan elimination with partial pivoting; a
// singular matrix gives a matrix of undefined values of the same shape.
CalcValue MatrixInverse(const CalcValue& m);
// The determinant of a square matrix (a scalar counts as 1 x 1).
CalcValue Determinant(const CalcValue& m);
// The sum of the products of corresponding components of two vectors of one length.
CalcValue DotProduct(const CalcValue& a, const CalcValue& b);
// The cross product of two 3-vectors (740 otherwise); the result has the first's shape.
CalcValue CrossProduct(const CalcValue& a, const CalcValue& b);
// The conjugate transpose (the conjugate of a scalar).
CalcValue Adjoint(const CalcValue& m);
// |x|: the magnitude of a scalar (|-3+4i| = 5), the Euclidean length of a vector, the
// determinant of a square matrix; any other matrix raises kMsgCalcNotReal.
CalcValue AbsValue(const CalcValue& v);

// On the stack (operands popped, second on top; result pushed).
void CalcMatrixProduct();
void CalcInverse();
void CalcDeterminant();
void CalcDot();
void CalcCross();
void CalcAdjoint();
void CalcAbs();
// Pops rows x cols scalars, pushed in row order (the last cell on top), and pushes the
// matrix; a cell that is itself a matrix raises 738.
void CalcMakeMatrix(std::int32_t rows, std::int32_t cols);

}  // namespace calvora
