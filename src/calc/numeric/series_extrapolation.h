// The limits of slowly converging infinite sums of scalars from their partial sums after
// n0, 2 n0, 4 n0, ... terms.
//
// - Richardson's tableau takes the sums to differ from the limit by c1/n + c2/n^2 + ...,
//   each column removing one power (1/k^2, the alternating harmonic series).
// - The epsilon algorithm takes the blocks between them (the terms from n to 2n) to be a
//   sum of geometric sequences: blocks of terms ~ n^-p shrink by 2^(1-p) each, and their
//   corrections by other powers of 2, whatever the exponents (1/k^1.5, (-1)^k / sqrt k,
//   1/(k^2 + sqrt k)). Its estimate is offered only while the blocks' ratio has settled
//   below 1: blocks that shrink no more (1/k) or grow (1/sqrt k) belong to a divergent
//   sum, and a ratio that keeps drifting (1/(k ln k)) to a sum whose tail is no geometric
//   series, where the estimate would be a number with no meaning.
#pragma once
#include <limits>
#include <vector>

#include "calc/values/calc_value.h"

namespace calvora {

// A sum of complex terms with Neumaier's compensation of each part, so that a million
// terms keep the digits the extrapolation needs.
class CompensatedSum {
 public:
  void Add(Complex term);
  Complex value() const { return {re_ + reCarry_, im_ + imCarry_}; }

 private:
  double re_ = 0.0, reCarry_ = 0.0, im_ = 0.0, imCarry_ = 0.0;
};

class PartialSumExtrapolation {
 public:
  // Adds the next partial sum; true when the estimate is near full precision.
  bool Add(Complex sum);
  // True when the estimate is good enough to offer at all.
  bool Usable() const;
  Complex best() const { return best_; }
  double error() const { return error_; }

 private:
  std::vector<std::vector<Complex>> rows_;
  Complex best_;
  double error_ = std::numeric_limits<double>::infinity();
};

class GeometricBlockExtrapolation {
 public:
  // Adds the next partial sum; true when the estimate is near full precision.
  bool Add(Complex sum);
  bool Usable() const;
  Complex best() const { return best_; }
  double error() const { return error_; }

 private:
  bool RatioSettled() const;
  std::vector<Complex> sums_, estimates_;
  Complex best_;
  double error_ = -1.0;  // negative: no estimate yet
};

}  // namespace calvora
