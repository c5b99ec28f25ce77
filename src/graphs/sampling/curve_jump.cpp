#include "graphs/sampling/curve_jump.h"

#include <algorithm>
#include <cstdlib>

#include "graphs/model/projection.h"

namespace calvora {
namespace {

constexpr int kBisections = 30;

int Gap(Point a, Point b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); }

}  // namespace

CurveJumps::CurveJumps(ObjHandle array) {
  bool havePrevious = false;
  Point previous;
  for (int i = 0; i < PointCount(array); ++i) {
    Point s;
    bool shown = FixedToScreen(PointRecords(array)[i].point, 0, &s);
    if (shown && havePrevious) length_ += Gap(previous, s);
    havePrevious = shown;
    previous = s;
  }
}

bool CurveJumps::IsJump(ObjHandle expression, CurveParameter& t, const PlotPoint& a,
                        const PlotPoint& b) const {
  Point pa, pb;
  if (!FixedToScreen(a.point, 0, &pa) || !FixedToScreen(b.point, 0, &pb)) return false;
  std::int64_t gap = Gap(pa, pb);
  std::int64_t positions =
      std::max<std::int64_t>(1, std::int64_t{b.position} - std::int64_t{a.position});
  if (gap <= kJumpPixels || gap * kLastPosition <= kJumpPace * positions * length_) return false;
  double lo = t.ValueAt(a.position), hi = t.ValueAt(b.position);
  for (int i = 0; i < kBisections; ++i) {
    double mid = (lo + hi) / 2;
    ProjectedPoint m;
    t.EvaluateAt(expression, mid, &m);
    Point pm;
    if (!FixedToScreen(m, 0, &pm)) return true;
    if (Gap(pa, pm) >= Gap(pm, pb)) {
      hi = mid;
      pb = pm;
    } else {
      lo = mid;
      pa = pm;
    }
    if (Gap(pa, pb) <= kJumpPixels) return false;
  }
  return true;
}

}  // namespace calvora
