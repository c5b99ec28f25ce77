// The sampling lattice of scatter plots and vector fields: a rectangular product of ranges
// "variable = a...b", each aligned to a common step h and walked over whole steps, the last
// range varying fastest. A callback visits every lattice point with the variables bound;
// the records of the item's array follow the lattice order. One lattice is walked at a time.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "core/handle.h"
#include "calc/evaluator/range.h"
#include "message_numbers.h"

namespace calvora {

// A lattice's points come from typed or stored ranges, so their number is bounded before its
// records are taken: at most this many points, and at most this many bytes of records.
// (Memory that the system promises is not memory it has: a failed allocation is no guard.)
inline constexpr std::int64_t kMaxLatticePoints = 500000;
inline constexpr std::int64_t kLatticeByteBudget = std::int64_t{16} << 20;

// The message a lattice of that many points of recordBytes each raises, 0 when it fits.
int LatticeSizeMessage(std::int64_t points, std::int64_t recordBytes);

// Visits lattice point `index` (the record of that index in the array).
using LatticeCallback = std::function<void(ObjHandle array, int index)>;

class SamplingLattice {
 public:
  // Reads the ranges: '?' gives none (a single point), an expression that is neither a
  // product nor a row one range, and the children of a product or row one range each. Each
  // is set from its equation by increment 1 (677 unless variable = a...b).
  SamplingLattice(ObjHandle ranges, LatticeCallback callback);
  ~SamplingLattice();
  SamplingLattice(const SamplingLattice&) = delete;
  SamplingLattice& operator=(const SamplingLattice&) = delete;

  // The mean of |end - start| over the ranges, 1 with none.
  double MeanSpan() const;
  int RangeCount() const { return static_cast<int>(axes_.size()); }
  // Aligns each range to the step, counts the points, sizes the item's array for them and
  // clears every record's projected bit. Raises 4493 (more points than a lattice may have)
  // or 626 (more bytes of records than its budget) before the array grows.
  void LayOut(ObjHandle item, double step);
  std::int64_t Total() const { return total_; }
  // Calls the callback for every lattice point. Each range is set again from its equation
  // with the outer variables bound; 678 when that changes its count.
  void Walk();

 private:
  struct Axis {
    ObjHandle equation;  // the item's range equation
    Range range;
    std::int32_t count = 0;
  };
  void Visit(std::size_t depth);
  void FreeRanges();

  LatticeCallback callback_;
  std::vector<Axis> axes_;
  double step_ = 1;
  std::int64_t total_ = 0;
  int index_ = 0;
  ObjHandle array_;
};

// Aligns a range to the step h: start = h ceil(start / h), end = h floor(end / h), step h.
void AlignRangeToStep(Range* range, double h);

}  // namespace calvora
