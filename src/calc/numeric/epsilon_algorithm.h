// Wynn's epsilon algorithm: the limit of a sequence from its last terms, exact for a sum
// of geometric sequences (the partial sums of sum r^k, and of several such with different
// ratios) and good for sums like k r^k. Shared by the extrapolated ends of numeric
// integrals and by infinite sums.
#pragma once
#include <cstddef>
#include <vector>

namespace calvora {

// The epsilon algorithm's estimate from the last `window` terms of s (all when fewer):
// the last entry of the highest even column. T is double or Complex.
template <class T>
T WynnLimit(const std::vector<T>& s, std::size_t window) {
  std::size_t first = s.size() > window ? s.size() - window : 0;
  std::vector<T> before(s.size() - first + 1, T(0.0));
  std::vector<T> column(s.begin() + static_cast<std::ptrdiff_t>(first), s.end());
  T estimate = column.back();
  for (std::size_t k = 1; column.size() > 1; ++k) {
    std::vector<T> next(column.size() - 1);
    for (std::size_t j = 0; j + 1 < column.size(); ++j) {
      T d = column[j + 1] - column[j];
      // Equal neighbours in an even column are the limit; in an odd one the table ends.
      if (d == T(0.0)) return k % 2 == 1 ? column[j + 1] : estimate;
      next[j] = before[j + 1] + T(1.0) / d;
    }
    before = std::move(column);
    column = std::move(next);
    if (k % 2 == 0) estimate = column.back();
  }
  return estimate;
}

}  // namespace calvora
