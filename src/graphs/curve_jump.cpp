#include "graphs/curve_jump.h"

#include <algorithm>
#include <cstdlib>

#include "graphs/graph_transform.h"
#include "graphs/projection.h"

namespace calvora {
namespace {

constexpr int kBisections = 30;

int Gap(Point a, Point b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); }

// Whether a gap over that many positions is far faster than the curve's usual pace.
bool TooFast(int gap, int positions) {
  const Zone& z = CurrentGraphTransform().plot;
  std::int64_t across = std::max(1, (z.right - z.left) + (z.bottom - z.top));
  return static_cast<std::int64_t>(gap) * kLastPosition >
         static_cast<std::int64_t>(kJumpSpeed) * positions * across;
}

}  // namespace

bool IsCurveJump(ObjHandle expression, CurveParameter& t, const PlotPoint& a, const PlotPoint& b) {
  Point pa, pb;
  if (!FixedToScreen(a.point, 0, &pa) || !FixedToScreen(b.point, 0, &pb)) return false;
  int gap = Gap(pa, pb);
  if (gap <= kJumpPixels || !TooFast(gap, std::max(1, b.position - a.position))) return false;
  double lo = t.ValueAt(a.position), hi = t.ValueAt(b.position);
  for (int i = 0; i < kBisections; ++i) {
    double mid = (lo + hi) / 2;
    ProjectedPoint m;
    t.BindValue(mid);
    SamplePoint(expression, &m);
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
