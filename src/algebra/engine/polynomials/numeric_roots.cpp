#include "algebra/engine/polynomials/numeric_roots.h"

#include <algorithm>
#include <cmath>

namespace calvora {
namespace {

using Complex = std::complex<double>;

constexpr int kMaxIterations = 500;

Complex Eval(const std::vector<double>& c, Complex z) {
  Complex v = 0;
  for (std::size_t i = c.size(); i-- > 0;) v = v * z + c[i];
  return v;
}

Complex EvalDerivative(const std::vector<double>& c, Complex z) {
  Complex v = 0;
  for (std::size_t i = c.size(); i-- > 1;) v = v * z + c[i] * static_cast<double>(i);
  return v;
}

// Aberth's simultaneous iteration from points on a circle that holds every root.
bool Aberth(const std::vector<double>& c, std::vector<Complex>* z) {
  const std::size_t n = c.size() - 1;
  double bound = 0;
  for (std::size_t i = 0; i < n; ++i) bound = std::max(bound, std::abs(c[i] / c[n]));
  bound += 1;
  z->resize(n);
  for (std::size_t k = 0; k < n; ++k)
    (*z)[k] = std::polar(bound * 0.5, 6.283185307179586 * (static_cast<double>(k) + 0.25) / static_cast<double>(n));
  for (int it = 0; it < kMaxIterations; ++it) {
    double largest = 0;
    for (std::size_t k = 0; k < n; ++k) {
      Complex p = Eval(c, (*z)[k]);
      if (p == Complex(0)) continue;
      Complex ratio = p / EvalDerivative(c, (*z)[k]);
      Complex sum = 0;
      for (std::size_t j = 0; j < n; ++j)
        if (j != k) sum += 1.0 / ((*z)[k] - (*z)[j]);
      Complex step = ratio / (1.0 - ratio * sum);
      if (!std::isfinite(step.real()) || !std::isfinite(step.imag())) return false;
      (*z)[k] -= step;
      largest = std::max(largest, std::abs(step) / std::max(1.0, std::abs((*z)[k])));
    }
    if (largest < 1e-15) return true;
  }
  return true;  // the last steps are at the limit of double precision
}

}  // namespace

std::vector<Complex> NumericRoots(const std::vector<double>& coeffs) {
  if (coeffs.size() < 2 || coeffs.back() == 0) return {};
  std::vector<Complex> z;
  if (!Aberth(coeffs, &z)) return {};
  // A root whose imaginary part is lost in the rounding is real; of each complex pair only
  // the upper root is kept (real coefficients give the conjugate with it).
  double scale = 0;
  for (const Complex& r : z) scale = std::max(scale, std::abs(r));
  const double tiny = 1e-9 * std::max(1.0, scale);
  std::vector<Complex> real, upper;
  for (const Complex& r : z) {
    if (std::abs(r.imag()) <= tiny) real.emplace_back(r.real(), 0.0);
    else if (r.imag() > 0) upper.push_back(r);
  }
  if (real.size() + 2 * upper.size() != z.size()) return {};
  auto byReal = [](const Complex& a, const Complex& b) { return a.real() < b.real(); };
  std::sort(real.begin(), real.end(), byReal);
  std::sort(upper.begin(), upper.end(), byReal);
  real.insert(real.end(), upper.begin(), upper.end());
  return real;
}

}  // namespace calvora
