#include "calc/numeric/series_extrapolation.h"

#include <cmath>

#include "calc/numeric/epsilon_algorithm.h"

namespace calvora {
namespace {

constexpr std::size_t kMinRows = 5;
constexpr double kPrecise = 4e-15;  // an estimate this close ends the summation
constexpr double kUsable = 1e-10;   // the loosest estimate offered when the terms run out
// The epsilon algorithm's estimates differ by a few units of rounding at best, and its
// error estimate adds two differences.
constexpr double kBlocksPrecise = 2e-14;

// The blocks' ratio r_k = B_(k+1) / B_k must stay this far below 1 in size, and have
// settled: changed by no more than kRatioSettled last, or by a change that shrinks
// geometrically (by kRatioShrinking at least), as corrections of other powers of n do,
// where a drift like 1/k^2 (the ratio k/(k+1) of 1/(n ln n)) shrinks by more.
constexpr double kRatioBelowOne = 1e-4;
constexpr double kRatioSettled = 1e-6;
constexpr double kRatioShrinking = 0.75;

void AddPart(double x, double& sum, double& carry) {
  double t = sum + x;
  carry += std::fabs(sum) >= std::fabs(x) ? (sum - t) + x : (x - t) + sum;
  sum = t;
}

}  // namespace

void CompensatedSum::Add(Complex term) {
  AddPart(term.real(), re_, reCarry_);
  AddPart(term.imag(), im_, imCarry_);
}

bool PartialSumExtrapolation::Add(Complex sum) {
  std::size_t i = rows_.size();
  rows_.emplace_back();
  rows_[i].push_back(sum);
  double factor = 2.0;
  for (std::size_t j = 1; j <= i; ++j, factor *= 2.0) {
    Complex v = (rows_[i][j - 1] * factor - rows_[i - 1][j - 1]) / (factor - 1.0);
    rows_[i].push_back(v);
    double e = std::fmax(std::abs(v - rows_[i][j - 1]), std::abs(v - rows_[i - 1][j - 1]));
    if (e <= error_) {
      error_ = e;
      best_ = v;
    }
  }
  return i >= kMinRows && error_ <= kPrecise * std::abs(best_);
}

bool PartialSumExtrapolation::Usable() const {
  return rows_.size() > kMinRows && error_ <= kUsable * std::abs(best_);
}

bool GeometricBlockExtrapolation::Add(Complex sum) {
  sums_.push_back(sum);
  if (sums_.size() < kMinRows) return false;
  Complex e = WynnLimit(sums_, sums_.size());
  estimates_.push_back(e);
  std::size_t n = estimates_.size();
  if (n >= 3) {
    double err = std::abs(e - estimates_[n - 2]) + std::abs(e - estimates_[n - 3]);
    if (error_ < 0.0 || err <= error_) {
      best_ = e;
      error_ = err;
    }
  }
  return Usable() && error_ <= kBlocksPrecise * std::abs(best_);
}

bool GeometricBlockExtrapolation::RatioSettled() const {
  std::size_t n = sums_.size();
  if (n < 5) return false;
  Complex ratio[3];
  for (std::size_t i = 0; i < 3; ++i) {
    std::size_t last = n - 1 - i;  // block [last - 1, last] over the block before it
    Complex block = sums_[last] - sums_[last - 1], earlier = sums_[last - 1] - sums_[last - 2];
    if (earlier == Complex(0.0, 0.0)) return false;
    ratio[i] = block / earlier;
  }
  if (!(std::abs(ratio[0]) <= 1.0 - kRatioBelowOne)) return false;
  double change = std::abs(ratio[0] - ratio[1]), before = std::abs(ratio[1] - ratio[2]);
  return change <= kRatioSettled || change <= kRatioShrinking * before;
}

bool GeometricBlockExtrapolation::Usable() const {
  return error_ >= 0.0 && error_ <= kUsable * std::abs(best_) && RatioSettled();
}

}  // namespace calvora
