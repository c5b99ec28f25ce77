// The range a drawing surface accepts. Pictures from other programs name any coordinate, pen
// width or text angle their bytes hold; the surfaces and the picture players bring every
// value into these bounds first, so that no sum or difference of two coordinates can
// overflow and no pen or text is wider than a screen many times over. A clamped coordinate
// lies far outside any real device, so what is visible of a drawing stays as it was.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/zone.h"

namespace calvora::platform {

inline constexpr int kMaxSurfaceCoordinate = 1 << 24;
inline constexpr int kMaxPenWidth = 4096;
inline constexpr int kMaxFontPixels = 4096;

// The nearest value inside the coordinate range (0 for NaN).
inline int ClampCoordinate(double v) {
  if (std::isnan(v)) return 0;
  const double limit = kMaxSurfaceCoordinate;
  return static_cast<int>(std::lround(std::clamp(v, -limit, limit)));
}
inline int ClampCoordinate(std::int64_t v) {
  return static_cast<int>(std::clamp<std::int64_t>(v, -kMaxSurfaceCoordinate, kMaxSurfaceCoordinate));
}
inline int ClampCoordinate(int v) { return ClampCoordinate(static_cast<std::int64_t>(v)); }

inline Point ClampPoint(Point p) { return {ClampCoordinate(p.x), ClampCoordinate(p.y)}; }
inline Zone ClampZone(const Zone& z) {
  return {ClampCoordinate(z.left), ClampCoordinate(z.top), ClampCoordinate(z.right),
          ClampCoordinate(z.bottom), z.baseline, z.extra};
}

// A pen width of at least 1 and at most kMaxPenWidth.
inline int ClampPenWidth(double w) {
  if (std::isnan(w) || w < 1) return 1;
  return static_cast<int>(std::lround(std::min(w, static_cast<double>(kMaxPenWidth))));
}
inline int ClampPenWidth(int w) { return ClampPenWidth(static_cast<double>(w)); }

// A font's pixel size of at least 1 and at most kMaxFontPixels.
inline int ClampFontPixels(double px) {
  if (std::isnan(px) || px < 1) return 1;
  return static_cast<int>(std::lround(std::min(px, static_cast<double>(kMaxFontPixels))));
}

// A text angle in tenths of a degree, brought into (-3600, 3600): the same direction.
inline int NormalAngleTenths(int tenths) { return tenths % 3600; }

}  // namespace calvora::platform
