#include "core/zone.h"

#include <algorithm>

namespace calvora {

Zone& ClearZone(Zone& z) {
  z.left = z.top = z.right = z.bottom = z.baseline = 0;
  return z;
}

Zone& SetZone(Zone& z, int left, int top, int right, int bottom, int baseline, int extra) {
  z.left = left;
  z.top = top;
  z.right = right;
  z.bottom = bottom;
  if (baseline >= 1) z.baseline = baseline;
  if (extra > 0) z.extra = extra;
  return z;
}

Zone& OffsetZone(Zone& z, int dx, int dy) {
  z.left += dx;
  z.right += dx;
  z.top += dy;
  z.bottom += dy;
  return z;
}

Zone& InsetZone(Zone& z, int dx, int dy) {
  z.left += dx;
  z.right -= dx;
  z.top += dy;
  z.bottom -= dy;
  z.baseline -= dy;
  z.extra -= dy;
  return z;
}

Zone& UnionZones(Zone& out, const Zone& a, const Zone& b) {
  Zone u;
  u.left = std::min(a.left, b.left);
  u.top = std::min(a.top, b.top);
  u.right = std::max(a.right, b.right);
  u.bottom = std::max(a.bottom, b.bottom);
  out = u;
  return out;
}

bool IntersectZones(const Zone& a, const Zone& b, Zone& out) {
  const int top = std::max(a.top, b.top);
  const int bottom = std::min(a.bottom, b.bottom);
  const int left = std::max(a.left, b.left);
  const int right = std::min(a.right, b.right);
  out.top = top;
  out.bottom = bottom;
  out.left = left;
  out.right = right;
  return top < bottom && left < right;
}

bool PtInZone(const Zone& z, Point p) {
  return z.left <= p.x && p.x < z.right && z.top <= p.y && p.y < z.bottom;
}

Point& ClampPointToZone(const Zone& z, Point& p) {
  p.x = std::min(z.right, std::max(z.left, p.x));
  p.y = std::min(z.bottom, std::max(z.top, p.y));
  return p;
}

bool ZoneInZone(const Zone& outer, const Zone& inner) {
  return inner.top >= outer.top && inner.left >= outer.left && inner.bottom <= outer.bottom &&
         inner.right <= outer.right;
}

Zone& MoveZoneToBaseline(Zone& z, int x, int y) {
  return OffsetZone(z, x - z.left, y - (z.top + z.baseline));
}

Zone& ExcludeZone(Zone& z, Point p, const Zone& other) {
  if (other.right < p.x && z.left < other.right) z.left = other.right;
  if (p.x < other.left && other.left < z.right) z.right = other.left;
  if (other.bottom < p.y && z.top < other.bottom) z.top = other.bottom;
  if (p.y < other.top && other.top < z.bottom) z.bottom = other.top;
  return z;
}

namespace {

// The area of bounds left free by a tool-window bar on the side of the screen it is on.
Zone FreeOfBar(const Zone& bounds, const Zone& bar) {
  Zone b = bounds;
  // Centres are compared as sums, in 64 bits so that far-off coordinates cannot overflow.
  using Wide = long long;
  if (bar.right - bar.left > bar.bottom - bar.top) {
    if (Wide{bar.top} + bar.bottom < Wide{bounds.top} + bounds.bottom)
      b.top = std::max(bar.bottom, b.top);
    else
      b.bottom = std::min(bar.top, b.bottom);
  } else {
    if (Wide{bar.left} + bar.right < Wide{bounds.left} + bounds.right)
      b.left = std::max(bar.right, b.left);
    else
      b.right = std::min(bar.left, b.right);
  }
  return b;
}

// Moves [lo, hi) inside [min, max) where it fits, else onto min and cut at max.
void FitSpan(int& lo, int& hi, int min, int max) {
  if (hi > max) {
    lo -= hi - max;
    hi = max;
  }
  if (lo < min) {
    hi += min - lo;
    lo = min;
  }
  if (hi > max) hi = max;
}

// Keeps the extent hi - lo within [least, most], moving only hi.
void LimitSpan(int lo, int& hi, int least, int most) {
  const int size = hi - lo;
  if (size < least) hi = lo + least;
  else if (size > most) hi = lo + most;
}

}  // namespace

Zone& FitZone(const Zone& bounds, const Zone* bar, const Zone* start, Zone& out, const Zone& limits) {
  const Zone b = bar ? FreeOfBar(bounds, *bar) : bounds;
  Zone w = start ? *start : bounds;
  FitSpan(w.top, w.bottom, b.top, b.bottom);
  FitSpan(w.left, w.right, b.left, b.right);
  LimitSpan(w.top, w.bottom, limits.top, limits.bottom);
  LimitSpan(w.left, w.right, limits.left, limits.right);
  out = w;
  return out;
}

}  // namespace calvora
