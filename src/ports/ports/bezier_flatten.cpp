#include "ports/ports/bezier_flatten.h"

namespace calvora {

namespace {

struct P {
  double x, y;
};

P Mid(P a, P b) { return P{(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// True when c lies within one unit of the line through a and b (chord length squared `len2`).
bool Near(P a, P b, P c, double len2) {
  double cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  return cross * cross < len2;
}

void Flatten(P p0, P p1, P p2, P p3, std::vector<Point>& out, int depth) {
  double dx = p3.x - p0.x, dy = p3.y - p0.y, len2 = dx * dx + dy * dy;
  if (len2 == 0 || depth > 16 || (Near(p0, p3, p1, len2) && Near(p0, p3, p2, len2))) {
    out.push_back(Point{static_cast<int>(p3.x), static_cast<int>(p3.y)});
    return;
  }
  P a = Mid(p0, p1), b = Mid(p1, p2), c = Mid(p2, p3);
  P d = Mid(a, b), e = Mid(b, c), m = Mid(d, e);
  Flatten(p0, a, d, m, out, depth + 1);
  Flatten(m, e, c, p3, out, depth + 1);
}

}  // namespace

std::vector<Point> FlattenBezier(const Point* points, int count) {
  std::vector<Point> out;
  if (count <= 0) return out;
  out.push_back(points[0]);
  auto at = [&](int i) { return P{static_cast<double>(points[i].x), static_cast<double>(points[i].y)}; };
  for (int i = 1; i + 2 < count; i += 3) Flatten(at(i - 1), at(i), at(i + 1), at(i + 2), out, 0);
  return out;
}

}  // namespace calvora
