// The roots of a polynomial with real coefficients, approximated in doubles: what Factor
// uses to complete a factoring numerically once no exact factor is left.
#pragma once
#include <complex>
#include <vector>

namespace calvora {

// The roots of c0 + c1 x + ... + cn x^n (cn non-zero, n >= 1), each as often as its
// multiplicity: the real ones (imaginary part exactly 0) first in increasing order, then
// one root of each complex pair, the one with positive imaginary part, by real part. Empty
// when the iteration does not settle.
std::vector<std::complex<double>> NumericRoots(const std::vector<double>& coeffs);

}  // namespace calvora
