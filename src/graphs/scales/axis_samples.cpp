#include "graphs/scales/axis_samples.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace calvora {
namespace {

AxisContext gAxisContext;

// Weights of the two neighbouring samples for a tick between them.
void TickWeights(const CurvePoint& a, const CurvePoint& b, double value, double p, bool linear,
                 std::int64_t* wA, std::int64_t* wB) {
  if (linear) {
    *wA = static_cast<std::int64_t>(p) - a.position;
    *wB = b.position - static_cast<std::int64_t>(p);
    return;
  }
  double la = std::log10(value / a.value) * 10000;
  double lb = std::log10(b.value / value) * 10000;
  *wA = std::isfinite(la) ? static_cast<std::int64_t>(la) : 0;
  *wB = std::isfinite(lb) ? static_cast<std::int64_t>(lb) : 0;
  if (*wA < 0) {
    *wA = -*wA;
    *wB = -*wB;
  }
}

}  // namespace

PointArray NewAxisPointArray(int exponent) {
  PointArray array;
  array.capacity = std::size_t{3} << std::clamp(exponent, 0, 16);
  array.records.reserve(array.capacity);
  return array;
}

double SamplesPixelsPerUnit(const PointArray& samples) {
  const CurvePoint* first = nullptr;
  const CurvePoint* last = nullptr;
  Point a{}, b{}, s{};
  for (const CurvePoint& c : samples.records) {
    if (!FixedToScreen(c.point, 0, &s)) continue;
    if (!first) first = &c, a = s;
    last = &c, b = s;
  }
  if (!first || first == last) return 0;
  return AxisPixelsPerUnit(a, b, first->value, last->value);
}

AxisContext& CurrentAxisContext() { return gAxisContext; }

void SetAxisContext(const PointArray* points, const AxisRange* ticks, double sampleStart,
                    double sampleEnd) {
  gAxisContext = AxisContext{points, ticks, sampleStart, sampleEnd};
}

bool FindTickPlace(double value, TickPlace* place) {
  const AxisContext& c = gAxisContext;
  if (!c.points) return false;
  double span = c.sampleEnd - c.sampleStart;
  double p = std::floor((value - c.sampleStart) / span * kLastPosition + 0.5);
  if (span == 0 || !std::isfinite(p) || p < 0 || p > kLastPosition) return false;
  const std::vector<CurvePoint>& r = c.points->records;
  auto next = std::find_if(r.begin(), r.end(), [p](const CurvePoint& q) { return q.position > p; });
  // A tick on the last sample (the end of the axis) lies on the last segment.
  if (next == r.end() && r.size() >= 2 && r.back().position == p) --next;
  if (next == r.end() || next == r.begin()) return false;
  const CurvePoint& a = *(next - 1);
  const CurvePoint& b = *next;
  Point pa, pb;
  if (!FixedToScreen(a.point, 0, &pa) || !FixedToScreen(b.point, 0, &pb)) return false;
  int dx = pb.x - pa.x, dy = pb.y - pa.y;
  int length = std::max({std::abs(dx), std::abs(dy), 1});
  place->direction = Point{-dy * 4 / length, dx * 4 / length};
  bool linear = !c.ticks || c.ticks->kind == kTicksLinear;
  std::int64_t wA = 0, wB = 0;
  TickWeights(a, b, value, p, linear, &wA, &wB);
  std::int64_t w = std::max<std::int64_t>(wA + wB, 1);
  place->point.x = static_cast<int>((pb.x * wA + pa.x * wB + w / 2) / w);
  place->point.y = static_cast<int>((pa.y * wB + w / 2 + pb.y * wA) / w);
  return true;
}

}  // namespace calvora
