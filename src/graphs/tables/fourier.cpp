#include "graphs/tables/fourier.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

#include "core/errors.h"
#include "core/user_abort.h"
#include "graphs/model/table_node.h"

namespace calvora {
namespace {

using Cx = std::complex<double>;

bool IsPowerOfTwo(std::size_t n) { return n != 0 && (n & (n - 1)) == 0; }

// e^(sign 2 pi i k / n), with k reduced mod n so the angle keeps its precision.
Cx Twiddle(std::uint64_t k, std::size_t n, double sign) {
  double angle = sign * 2 * std::numbers::pi * static_cast<double>(k % n) / static_cast<double>(n);
  return {std::cos(angle), std::sin(angle)};
}

void FastFourier(std::vector<Cx>& a, double sign) {
  std::size_t n = a.size();
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j |= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (std::size_t len = 2; len <= n; len <<= 1) {
    CheckUserAbort();
    for (std::size_t i = 0; i < n; i += len) {
      for (std::size_t k = 0; k < len / 2; ++k) {
        Cx w = Twiddle(k, len, sign);
        Cx u = a[i + k];
        Cx v = a[i + k + len / 2] * w;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
      }
    }
  }
}

void DirectFourier(std::vector<Cx>& a, double sign) {
  std::size_t n = a.size();
  std::vector<Cx> out(n);
  for (std::size_t k = 0; k < n; ++k) {
    CheckUserAbort();
    Cx sum = 0;
    for (std::size_t j = 0; j < n; ++j) sum += a[j] * Twiddle(static_cast<std::uint64_t>(k) * j, n, sign);
    out[k] = sum;
  }
  a = std::move(out);
}

}  // namespace

void DiscreteFourier(std::vector<Cx>& data, bool inverse) {
  double sign = inverse ? 1.0 : -1.0;
  if (data.size() < 2) return;
  if (IsPowerOfTwo(data.size())) FastFourier(data, sign);
  else DirectFourier(data, sign);
}

ObjHandle FourierTransformTable(ObjHandle table, bool inverse) {
  std::int32_t n = TableCount(table);
  if (!IsTable(table) || n < 1) RaiseErrorWithObj(kMsgFourierNeedsTable, table);
  double step = TableStep(table);
  if (!std::isfinite(step) || step == 0) RaiseErrorWithObj(kMsgZeroIncrement, table);
  std::vector<Cx> data(static_cast<std::size_t>(n));
  for (std::int32_t k = 0; k < n; ++k) data[k] = TableComplexValue(table, k);
  DiscreteFourier(data, inverse);
  std::vector<double> pairs;
  pairs.reserve(2 * data.size());
  for (const Cx& z : data) {
    pairs.push_back(z.real() * step);
    pairs.push_back(z.imag() * step);
  }
  double resultStep = 1.0 / (static_cast<double>(n) * step);
  return NewComplexTable(0.0, resultStep, n, pairs.data());
}

}  // namespace calvora
