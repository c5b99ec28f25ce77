#include "graphs/plots/vector_field_sample.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "calc/evaluator/calculator.h"
#include "core/nodes/constructors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/unique_tree.h"
#include "core/user_abort.h"
#include "graphs/model/graph_transform.h"
#include "graphs/model/projection.h"
#include "graphs/plots/vector_field.h"
#include "graphs/sampling/lattice.h"
#include "graphs/sampling/plot_points.h"

namespace calvora {

void ExponentHistogram::Add(double x) {
  if (!std::isfinite(x) || std::fabs(x) < kSmallest) return;
  int e = 0;
  std::frexp(x, &e);
  int at = 0;
  while (at < count_ && buckets_[at].exponent > e) ++at;
  if (at < count_ && buckets_[at].exponent == e) {
    ++buckets_[at].count;
    return;
  }
  if (at == kBuckets) return;
  if (count_ < kBuckets) ++count_;
  for (int i = count_ - 1; i > at; --i) buckets_[i] = buckets_[i - 1];
  buckets_[at] = Bucket{e, 1};
}

std::optional<int> ExponentHistogram::Take() {
  while (cursor_ < count_ && buckets_[cursor_].count == 0) ++cursor_;
  if (cursor_ >= count_) return std::nullopt;
  --buckets_[cursor_].count;
  return buckets_[cursor_].exponent;
}

std::optional<int> ExponentHistogram::Largest() const {
  if (count_ == 0) return std::nullopt;
  return buckets_[0].exponent;
}

double VectorScale(ExponentHistogram& histogram, int n) {
  const std::optional<int> largest = histogram.Largest();
  const int m = std::min(3, n / 16);
  for (int i = 0; i < m; ++i) histogram.Take();
  int sum = 0, taken = 0;
  for (int i = 0; i < m; ++i) {
    std::optional<int> e = histogram.Take();
    if (!e) break;
    sum += *e;
    ++taken;
  }
  if (taken > 0) return std::exp2(static_cast<double>(sum) / taken);
  return largest ? std::exp2(*largest) : 1.0;
}

std::uint8_t EncodeVectorComponent(double component, double scale) {
  if (!std::isfinite(component)) return 0;
  const double c = component / scale;
  if (c < -1) return 1;
  if (c > 1) return 255;
  return static_cast<std::uint8_t>(static_cast<int>(std::trunc(c * 127)) + 128);
}

double VectorLatticeStep(double meanSpan, int rangeCount, int density) {
  return std::ldexp(meanSpan * rangeCount / 2, -density);
}

namespace {

// location + vector, the expression of an arrow's tip.
UniqueTree TipExpression(ObjHandle location, ObjHandle vector) {
  return UniqueTree(MakeSum(DupObj(location), DupObj(vector)));
}

struct Components {
  std::vector<double> c[3];
};

// The vector is evaluated first: its shape decides the message, and the tip of an undefined
// vector (no arrow) is not projected at all.
void SampleArrow(ObjHandle item, ObjHandle tip, bool threeD, ObjHandle array, int k,
                 Components& out, ExponentHistogram& histogram) {
  double v[3] = {0, 0, 0};
  if (threeD) Calc3Vector(GetChild(item, kVectorVectorSlot), v);
  else Calc2Vector(GetChild(item, kVectorVectorSlot), v);
  bool defined = true;
  for (int i = 0; i < 3; ++i) {
    out.c[i].push_back(v[i]);
    if (i < 2 || threeD) {
      histogram.Add(v[i]);
      defined = defined && std::isfinite(v[i]);
    }
  }
  PlotPoint record = PointRecords(array)[k];
  SamplePoint(GetChild(item, kVectorLocationSlot), &record.point);
  ProjectedPoint end;
  if (defined) SamplePoint(tip, &end);
  else end = ProjectedPoint{kPointOutside, kFixedInvalid, kFixedInvalid, kFixedInvalid};
  record.tip[0] = end.x;
  record.tip[1] = end.y;
  record.tip[2] = end.z;
  PointRecords(array)[k] = record;
  CheckUserAbort();
}

void EncodeArrows(ObjHandle array, const Components& comps, double scale) {
  PlotPoint* records = PointRecords(array);
  const int n = std::min<int>(PointCount(array), static_cast<int>(comps.c[0].size()));
  for (int k = 0; k < n; ++k)
    for (int i = 0; i < 3; ++i) records[k].encoded[i] = EncodeVectorComponent(comps.c[i][k], scale);
}

}  // namespace

void ComputeVectorField(ObjHandle item) {
  const VectorFieldStyle* style = VectorStyle(item);
  if (!style) return;
  const int density = style->density.value;
  const bool threeD = CurrentGraphTransform().is3D;
  UniqueTree tip = TipExpression(GetChild(item, kVectorLocationSlot), GetChild(item, kVectorVectorSlot));
  Components comps;
  ExponentHistogram histogram;
  SamplingLattice lattice(GetChild(item, kVectorRangesSlot), [&](ObjHandle array, int k) {
    SampleArrow(item, tip.get(), threeD, array, k, comps, histogram);
  });
  lattice.LayOut(item, VectorLatticeStep(lattice.MeanSpan(), lattice.RangeCount(), density));
  for (auto& c : comps.c) c.reserve(static_cast<std::size_t>(lattice.Total()));
  lattice.Walk();
  EncodeArrows(ItemPointArray(item), comps, VectorScale(histogram, static_cast<int>(comps.c[0].size())));
}

}  // namespace calvora
