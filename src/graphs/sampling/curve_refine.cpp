#include "graphs/sampling/curve_refine.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/errors.h"
#include "graphs/model/projection.h"
#include "graphs/sampling/curve_bend.h"

namespace calvora {
namespace {

// Splitting fractions, in eighths from the first record: closer to the turn on the way in,
// closer to it on the way out, and halves where visibility changes.
constexpr int kIntoTurn = 5;
constexpr int kOutOfTurn = 3;
constexpr int kHalf = 4;
constexpr int kSegmentWorthSplitting = 2;
constexpr int kVisibilityResolution = 5;
constexpr int kExtremeSteps = 8;

class CurveRefiner {
 public:
  CurveRefiner(ObjHandle expression, CurveParameter& t, int tolerance, int capacity, int bound)
      : expression_(expression), t_(t), tolerance_(tolerance), bound_(bound) {
    out_.reserve(capacity);
  }

  void Append(const PlotPoint& r) { out_.push_back(r); }
  // Refines between the last record kept and q at m (m is kept or dropped).
  void AtPoint(const PlotPoint& m, const PlotPoint& q);
  PlotPoint Fresh(std::int64_t position);
  std::vector<PlotPoint>& out() { return out_; }

 private:
  void InsertBetween(const PlotPoint& a, int k, const PlotPoint& b);
  bool Full() const { return static_cast<int>(out_.size()) >= bound_; }
  // The position of the vertex of the parabola through the three samples in the screen
  // coordinate of the extreme, when it falls between p and q and apart from m; else -1.
  std::int64_t VertexBetween(const PlotPoint& p, const PlotPoint& m, const PlotPoint& q,
                             int axis) const;
  // The sample nearest the extreme at m between p and q, found by parabolic steps that
  // narrow the bracket; m itself when no step finds a farther one.
  PlotPoint ClosestToExtreme(PlotPoint p, PlotPoint m, PlotPoint q, int axis);

  ObjHandle expression_;
  CurveParameter& t_;
  int tolerance_;
  int bound_;  // no more new samples once the curve holds this many
  std::vector<PlotPoint> out_;
};

// The number of positions from a to b (b after a).
std::int64_t Apart(const PlotPoint& a, const PlotPoint& b) {
  return std::int64_t{b.position} - std::int64_t{a.position};
}

PlotPoint CurveRefiner::Fresh(std::int64_t position) {
  PlotPoint r;
  r.position = static_cast<SamplePosition>(position);
  t_.Evaluate(expression_, r);
  return r;
}

void CurveRefiner::InsertBetween(const PlotPoint& a, int k, const PlotPoint& b) {
  if (std::llabs(Apart(a, b)) <= 1 || Full()) return;
  AtPoint(Fresh((std::int64_t{a.position} * (8 - k) + k * std::int64_t{b.position}) / 8), b);
}

std::int64_t CurveRefiner::VertexBetween(const PlotPoint& p, const PlotPoint& m,
                                         const PlotPoint& q, int axis) const {
  Point sp, sm, sq;
  if (!FixedToSubpixel(p.point, 0, &sp) || !FixedToSubpixel(m.point, 0, &sm) ||
      !FixedToSubpixel(q.point, 0, &sq))
    return -1;
  auto coordinate = [axis](Point s) { return double(axis == kExtremeInX ? s.x : s.y); };
  const double t0 = p.position, t1 = m.position, t2 = q.position;
  const double y0 = coordinate(sp), y1 = coordinate(sm), y2 = coordinate(sq);
  const double num = (t1 - t0) * (t1 - t0) * (y1 - y2) - (t1 - t2) * (t1 - t2) * (y1 - y0);
  const double den = (t1 - t0) * (y1 - y2) - (t1 - t2) * (y1 - y0);
  if (den == 0) return -1;
  const double v = std::round(t1 - 0.5 * num / den);
  // No probe closer to m than the bound's samples would lie if laid out evenly.
  const double least = std::max(1, kLastPosition / bound_);
  if (!(v > t0 && v < t2) || std::fabs(v - t1) <= least) return -1;
  return static_cast<std::int64_t>(v);
}

// The screen coordinate of the extreme, signed so that larger is farther out.
int Outwards(const PlotPoint& r, int axis, int sign) {
  Point s;
  if (!FixedToSubpixel(r.point, 0, &s)) return INT32_MIN;
  return sign * (axis == kExtremeInX ? s.x : s.y);
}

PlotPoint CurveRefiner::ClosestToExtreme(PlotPoint p, PlotPoint m, PlotPoint q, int axis) {
  // The extreme is a largest coordinate when m lies beyond p, else a smallest one.
  int sign = Outwards(m, axis, 1) > Outwards(p, axis, 1) ||
                     (Outwards(m, axis, 1) == Outwards(p, axis, 1) &&
                      Outwards(q, axis, 1) < Outwards(m, axis, 1))
                 ? 1
                 : -1;
  for (int step = 0; step < kExtremeSteps && !Full(); ++step) {
    const std::int64_t v = VertexBetween(p, m, q, axis);
    if (v < 0) break;
    PlotPoint r = Fresh(v);
    const bool farther = Outwards(r, axis, sign) > Outwards(m, axis, sign);
    if (farther) {
      (v < m.position ? q : p) = m;
      m = r;
    } else {
      (v < m.position ? p : q) = r;
    }
  }
  return m;
}

void CurveRefiner::AtPoint(const PlotPoint& m, const PlotPoint& q) {
  const PlotPoint p = out_.back();
  if (p.position > m.position || m.position > q.position) CALVORA_INTERNAL_CHECK("BackwardsAngle");
  Bend bend = BendAngle(p, m, q);
  if (bend.angle > tolerance_ + bend.extra || bend.extreme) {
    // Long segments into a turn are split. At an extreme the vertex of the parabola
    // through the three samples is sampled too, so that a peak is found even where the
    // samples stepped over it (it closes in as the vertices become extremes in turn).
    const PlotPoint e = bend.extreme ? ClosestToExtreme(p, m, q, bend.extreme) : m;
    if (bend.lenA > kSegmentWorthSplitting) InsertBetween(p, kIntoTurn, m);
    if (e.position > out_.back().position && e.position < m.position) AtPoint(e, m);
    Append(m);
    if (e.position > m.position) AtPoint(e, q);
    else if (bend.lenB > kSegmentWorthSplitting) InsertBetween(m, kOutOfTurn, q);
  } else if (bend.angle > 0 || bend.offChord) {
    Append(m);
  } else if (bend.angle == kBendPartlyVisible) {
    if (Apart(p, m) > kVisibilityResolution) InsertBetween(p, kHalf, m);
    Append(m);
    if (Apart(m, q) > kVisibilityResolution) InsertBetween(m, kHalf, q);
  }
}

}  // namespace

ObjHandle RefineCurve(ObjHandle array, ObjHandle expression, CurveParameter& t, int tolerance,
                      bool keepAll, int bound) {
  int n = PointCount(array);
  std::uint8_t kind = PointArrayKind(array);
  if (n < 2) return PointArrayFromRecords(kind, PointRecords(array), n);
  CurveRefiner refiner(expression, t, tolerance, std::min(2 * n + 2, bound), bound);
  refiner.Append(PointRecords(array)[0]);
  if (n < 3) {
    PlotPoint p0 = PointRecords(array)[0], p1 = PointRecords(array)[1];
    refiner.AtPoint(refiner.Fresh((std::int64_t{p0.position} + p1.position) / 2), p1);
  } else {
    for (int k = 1; k <= n - 2; ++k) {
      PlotPoint m = PointRecords(array)[k], q = PointRecords(array)[k + 1];
      if (keepAll) refiner.Append(m);
      else refiner.AtPoint(m, q);
    }
  }
  refiner.Append(PointRecords(array)[n - 1]);
  std::vector<PlotPoint>& out = refiner.out();
  return PointArrayFromRecords(kind, out.data(), static_cast<int>(out.size()));
}

}  // namespace calvora
