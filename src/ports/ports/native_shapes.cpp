#include "ports/ports/native_shapes.h"

#include <algorithm>

namespace calvora {

namespace {

int Trunc(double v) { return static_cast<int>(v); }

}  // namespace

std::array<Point, 40> IntegralGlyphOutline(const Zone& zone, int penWidth, bool narrow,
                                           bool stacked) {
  const int L = (stacked ? zone.right - zone.left : zone.bottom - zone.top) & ~1;
  const int C = stacked ? zone.bottom - zone.top : zone.right - zone.left;
  const int d = std::min(penWidth, C);
  const int S = d / 2;
  const int T = S * 7 / 12;
  const int F = narrow ? L / 4 : L / 2;
  const int G = L / 2 - F;
  const int H = C / 2;
  const int hookY = Trunc(G + F - 0.3 * S);
  const int hookX = Trunc(H - 1.7 * S);
  const Point half[21] = {
      {S, G},
      {S, ((3 * F) >> 2) + G},
      {S / 3, hookY},
      {hookX, hookY},
      {hookX, hookY},
      {H - d, G + F + T - S},
      {H - d, G + F - S},
      {H - d, G + F - S - T},
      {H - S - T, G + F - d},
      {H - S, G + F - d},
      {H + T - S, G + F - d},
      {H, G + F - S - T},
      {H, G + F - S},
      {H, G + F + T - S},
      {H + T - S, G + F},
      {H - S, G + F},
      {S / 3, G + F},
      {-S, ((3 * F) >> 2) + G},
      {-S, G},
      {-S, G},
      {-S, -G},
  };
  std::array<Point, 40> out;
  for (int i = 0; i < 21; ++i) out[i] = half[i];
  for (int i = 0; i < 19; ++i) out[21 + i] = Point{-half[i].x, -half[i].y};
  for (Point& p : out) {
    Point g = p;
    if (stacked) p = Point{zone.left + L / 2 - g.y, zone.top + H - g.x};
    else p = Point{zone.left + H + g.x, zone.top + L / 2 - g.y};
  }
  return out;
}

Zone SideRingBox(const Zone& zone, int spacing, int count) {
  int w = count * (zone.right - zone.left);
  if (w & 1) ++w;
  int mid = (zone.top + zone.bottom) / 2;
  return Zone{zone.left, mid - spacing / 2, zone.left + w, mid + spacing / 2, 0, 0};
}

std::array<Point, 28> RingOutline(const Zone& box, int f) {
  const int l = box.left, t = box.top, r = box.right, b = box.bottom, m = (t + b) / 2;
  return {{{l, m},
           {l, (t + 4 * b) / 5},
           {(r + 4 * l) / 5, b},
           {(l + r) / 2, b},
           {(l + 4 * r) / 5, b},
           {r, (t + 4 * b) / 5},
           {r, m},
           {r, (b + 4 * t) / 5},
           {(l + 4 * r) / 5, t},
           {(l + r) / 2, t},
           {(r + 4 * l) / 5, t},
           {l, (b + 4 * t) / 5},
           {l, m},
           {l, m},
           {l + f, m},
           {l + f, m},
           {l + f, (b + 4 * t + 3 * f) / 5},
           {(r + 4 * l + 3 * f) / 5, t + f},
           {(l + r) / 2, t + f},
           {(l + 4 * r - 3 * f) / 5, t + f},
           {r - f, (b + 4 * t + 3 * f) / 5},
           {r - f, m},
           {r - f, (t + 4 * b - 3 * f) / 5},
           {(l + 4 * r - 3 * f) / 5, b - f},
           {(l + r) / 2, b - f},
           {(r + 4 * l + 3 * f) / 5, b - f},
           {l + f, (t + 4 * b - 3 * f) / 5},
           {l + f, m}}};
}

std::array<Point, 40> ArrowRingOutline(const Zone& box, int f, bool arrowRight) {
  const double k = 0.70710678118655;
  const int cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
  const int o = (box.right - box.left) / 2, u = (box.bottom - box.top) / 2;
  const int v = std::min(o, u) / 4;
  const int oi = o - f, ui = u - f;
  const int A = Trunc(cx + o * k), B = Trunc(cy - u * k);
  const int R = Trunc(cx + oi * k), S = Trunc(cy - ui * k);
  auto slope = [&](int from, int x0, int reach) {
    return o == 0 ? from : Trunc(from - static_cast<double>(x0 - cx - reach) * u / o);
  };
  std::array<Point, 40> p;
  int n = 0;
  auto add = [&](int x, int y, int times = 1) {
    for (int i = 0; i < times; ++i) p[n++] = Point{x, y};
  };
  add(A, B);
  add(cx + 2 * o / 3, slope(B, A, 2 * o / 3));
  add(cx + o / 2, cy - u);
  add(cx, cy - u);
  add(cx - 3 * o / 5, cy - u);
  add(cx - o, cy - 3 * u / 5);
  add(cx - o, cy);
  add(cx - o, cy + 3 * u / 5);
  add(cx - 3 * o / 5, cy + u);
  add(cx, cy + u);
  add(cx + 3 * o / 5, cy + u);
  add(cx + o, cy + 3 * u / 5);
  add(cx + o, cy, 2);
  add(cx + o + 2 * v, cy + v, 3);
  add(cx + o - f / 2, cy - 2 * v, 3);
  add(cx + o - f + f / 2, cy - 2 * v, 3);
  add(cx + o - f - 2 * v, cy + v, 3);
  add(cx + o - f, cy, 2);
  add(cx + o - f, cy + 3 * ui / 5);
  add(cx + 3 * oi / 5, cy + ui);
  add(cx, cy + ui);
  add(cx - 3 * oi / 5, cy + ui);
  add(cx - oi, cy + 3 * ui / 5);
  add(cx - oi, cy);
  add(cx - oi, cy - 3 * ui / 5);
  add(cx - 3 * oi / 5, cy - ui);
  add(cx, cy - ui);
  add(cx + oi / 2, cy - ui);
  add(cx + 2 * oi / 3, slope(S, R, 2 * oi / 3));
  add(R, S);
  if (!arrowRight)
    for (Point& q : p) q.x = box.left + box.right - q.x;
  return p;
}

StackedRing StackedRingShape(const Zone& zone, int spacing, int count, int flags, int penWidth,
                             bool downward) {
  StackedRing ring;
  const int height = zone.bottom - zone.top;
  const int zcx = (zone.left + zone.right) / 2;
  Zone& box = ring.box;
  box.left = zcx - spacing / 2;
  box.right = zcx + spacing / 2;
  if (downward) {
    box.top = zone.top;
    box.bottom = zone.top + count * height;
  } else {
    box.top = zone.bottom - count * height;
    box.bottom = zone.bottom;
  }
  if (!(flags & 2)) return ring;
  ring.fullEllipse = false;
  const int w = penWidth;
  const int cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
  int X0 = box.left, X1 = cx, Y0, Yc, Y1;
  if (flags & 1) {
    Y0 = box.top, Yc = box.top + w, Y1 = box.top + 2 * w;
  } else {
    Y0 = box.bottom - 2 * w, Yc = box.bottom, Y1 = box.bottom;
  }
  if (downward) {
    int m0 = 2 * cy - Y1, mc = 2 * cy - Yc, m1 = 2 * cy - Y0;
    Y0 = m0, Yc = mc, Y1 = m1;
    X0 = cx;
    X1 = 2 * cx - box.left;
  }
  const int s = spacing / 6;
  const int apex = downward ? cx + (w - s) : cx + (s - w);
  ring.chevron = {{{apex, Yc + s}, {apex + (downward ? s : -s), Yc}, {apex, Yc - s}}};
  const bool bit0 = flags & 1;
  if (bit0 && downward) ring.arcStart = {X1, Y0}, ring.arcEnd = {X0, Y1};
  else if (bit0) ring.arcStart = {X0, Y1}, ring.arcEnd = {X1, Y0};
  else if (downward) ring.arcStart = {X0, Y0}, ring.arcEnd = {X1, Y1};
  else ring.arcStart = {X1, Y1}, ring.arcEnd = {X0, Y0};
  return ring;
}

std::array<Point, 7> HornOutline(const Zone& z, int w, int corner, bool vertical) {
  const int l = z.left, t = z.top, r = z.right, b = z.bottom;
  const bool flip = corner & 2;
  const int X0 = flip ? r : l, Y0 = flip ? b : t, X1 = flip ? l : r, Y1 = flip ? t : b;
  const bool late = corner > 2;
  Point P0, P1, P2, P4, P6;
  if (vertical) {
    P2 = late ? Point{X0, b} : Point{X0, t};
    P4 = late ? Point{X0, t} : Point{X0, b};
    P6 = Point{X1, P4.y};
    P0 = late ? Point{X1, t + w} : Point{X1, b - w};
    P1 = Point{X0, P0.y};
  } else {
    P2 = late ? Point{r, Y0} : Point{l, Y0};
    P4 = late ? Point{l, Y0} : Point{r, Y0};
    P6 = Point{P4.x, Y1};
    P0 = late ? Point{l + w, Y1} : Point{r - w, Y1};
    P1 = Point{P0.x, Y0};
  }
  const Point P3 = P2;
  const Point P5{(P4.x + 4 * P6.x) / 5, (P4.y + 4 * P6.y) / 5};
  return {{P0, P1, P2, P3, P4, P5, P6}};
}

}  // namespace calvora
