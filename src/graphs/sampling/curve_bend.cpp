#include "graphs/sampling/curve_bend.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <cstdlib>

namespace calvora {
namespace {

constexpr int kShortSegmentBend = 29;

}  // namespace

Bend ScreenBend(Point p, Point m, Point q, int units) {
  Bend b;
  std::int64_t ax = m.x - p.x, ay = m.y - p.y;
  std::int64_t bx = q.x - m.x, by = q.y - m.y;
  if ((ax == 0 && ay == 0) || (bx == 0 && by == 0)) return b;
  const std::int64_t fineA = std::max(std::llabs(ax), std::llabs(ay));
  const std::int64_t fineB = std::max(std::llabs(bx), std::llabs(by));
  b.lenA = static_cast<int>(fineA / units);
  b.lenB = static_cast<int>(fineB / units);
  b.extra = static_cast<int>(kShortSegmentBend * units / std::min(fineA, fineB));
  // Level on one side and rising or falling on the other counts: the extreme may lie on the
  // level side, between two samples of equal height.
  if (ay * by <= 0 && (ay != 0 || by != 0)) b.extreme = kExtremeInY;
  else if (ax * bx <= 0 && (ax != 0 || bx != 0)) b.extreme = kExtremeInX;
  // Twice the triangle's area over the chord's length: m's distance from the chord.
  const std::int64_t cx = q.x - p.x, cy = q.y - p.y;
  const double chord = std::hypot(double(cx), double(cy));
  b.offChord = std::fabs(double(cx * ay - cy * ax)) > chord * units / 4;
  std::int64_t dot = ax * bx + ay * by;
  std::int64_t cross = ax * by - ay * bx;
  std::int64_t absCross = std::llabs(cross);
  if (std::llabs(dot) > absCross) {
    b.angle = static_cast<int>(45 * absCross / dot + (dot < 0 ? 180 : 0));
  } else {
    b.angle = static_cast<int>(90 - 45 * dot / absCross);
  }
  return b;
}

Bend BendAngle(const PlotPoint& p, const PlotPoint& m, const PlotPoint& q) {
  Point sp, sm, sq;
  int shown = FixedToSubpixel(p.point, 0, &sp) + FixedToSubpixel(m.point, 0, &sm) +
              FixedToSubpixel(q.point, 0, &sq);
  Bend b;
  if (shown == 0) {
    b.angle = kBendNoneVisible;
  } else if (shown < 3) {
    b.angle = kBendPartlyVisible;
  } else {
    b = ScreenBend(sp, sm, sq, kSubpixels);
  }
  return b;
}

}  // namespace calvora
