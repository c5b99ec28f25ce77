#include "graphs/sampling/lattice.h"

#include <cmath>
#include <limits>

#include "calc/evaluator/calculator.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "graphs/sampling/plot_points.h"

namespace calvora {
namespace {

constexpr double kCountSlack = 1e-9;
// The largest count one range can report; the product of the counts is kept below it too.
constexpr std::int64_t kLargestCount = std::numeric_limits<std::int32_t>::max();

// A range set from an equation for one pass of the walk, freed however the pass ends.
class PassRange {
 public:
  PassRange(ObjHandle equation, double h) {
    InitRangeFromEq(&range, equation, 1, kRangeByIncrement);
    AlignRangeToStep(&range, h);
  }
  ~PassRange() { FreeRange(&range); }
  PassRange(const PassRange&) = delete;
  PassRange& operator=(const PassRange&) = delete;

  Range range;
};

}  // namespace

int LatticeSizeMessage(std::int64_t points, std::int64_t recordBytes) {
  if (points > kMaxLatticePoints) return kMsgTooManyLatticePoints;
  if (points * recordBytes > kLatticeByteBudget) return kMsgTooMuchMemory;
  return 0;
}

void AlignRangeToStep(Range* range, double h) {
  range->start = h * std::ceil(range->start / h);
  range->end = h * std::floor(range->end / h);
  range->step = h;
  double steps = std::floor((range->end - range->start) / h + kCountSlack);
  range->last = !(steps >= 0) ? -1 : steps >= kLargestCount ? kLargestCount - 1
                                                           : static_cast<std::int32_t>(steps);
  range->index = 0;
  range->value = range->start;
}

SamplingLattice::SamplingLattice(ObjHandle ranges, LatticeCallback callback)
    : callback_(std::move(callback)) {
  InitCalculator();
  std::vector<ObjHandle> equations;
  if (TypeOf(ranges) == kObjUndefined) {
  } else if (TypeOf(ranges) != kObjProduct && TypeOf(ranges) != kObjMatrix) {
    equations.push_back(ranges);
  } else {
    for (int i = 0; i < ChildCount(ranges); ++i) equations.push_back(GetChild(ranges, i));
  }
  // Each range is read with the ranges before it at their first values, so that a range
  // whose bounds name an outer variable can be read at all.
  try {
    for (ObjHandle eq : equations) {
      axes_.push_back(Axis{eq, Range{}, 0});
      InitRangeFromEq(&axes_.back().range, eq, 1, kRangeByIncrement);
      axes_.back().range.put(axes_.back().range.start);
    }
  } catch (...) {
    FreeRanges();
    throw;
  }
  for (auto a = axes_.rbegin(); a != axes_.rend(); ++a) a->range.release();
}

SamplingLattice::~SamplingLattice() { FreeRanges(); }

void SamplingLattice::FreeRanges() {
  for (auto a = axes_.rbegin(); a != axes_.rend(); ++a) FreeRange(&a->range);
  axes_.clear();
}

double SamplingLattice::MeanSpan() const {
  if (axes_.empty()) return 1;
  double sum = 0;
  for (const Axis& a : axes_) sum += std::fabs(a.range.end - a.range.start);
  return sum / static_cast<double>(axes_.size());
}

void SamplingLattice::LayOut(ObjHandle item, double step) {
  step_ = step;
  std::int64_t total = 1;
  for (Axis& a : axes_) {
    AlignRangeToStep(&a.range, step);
    a.count = a.range.count();
    total = std::min(total * a.count, kLargestCount);
    a.range.release();
  }
  total_ = std::max<std::int64_t>(total, 0);
  if (const int message = LatticeSizeMessage(total_, sizeof(PlotPoint))) {
    total_ = 0;
    RaiseErrorWithObj(message, axes_.empty() ? kNoObj : axes_.back().equation);
  }
  ItemPointArrayScope array(item);
  ResizePointArray(array.array, static_cast<int>(total_));
  ClearProjectedBits(array.array);
  array_ = array.array;
}

void SamplingLattice::Walk() {
  if (total_ < 1 || !array_) return;
  index_ = 0;
  Visit(0);
}

void SamplingLattice::Visit(std::size_t depth) {
  if (depth == axes_.size()) {
    callback_(array_, index_++);
    return;
  }
  const Axis& axis = axes_[depth];
  PassRange pass(axis.equation, step_);
  Range& r = pass.range;
  if (r.count() != axis.count) RaiseErrorWithObj(kMsgLatticeCountChanged, axis.equation);
  for (std::int32_t i = 0; i < axis.count; ++i) {
    r.index = i;
    r.put(r.start + i * step_);
    Visit(depth + 1);
  }
}

}  // namespace calvora
