// Outlines of the shapes of typeset mathematics, in device coordinates: the integral sign,
// the rings of contour integrals and the quarter pieces of curly braces. Each outline is a
// start point followed by three points per cubic segment.
#pragma once
#include <array>
#include <vector>

#include "core/zone.h"

namespace calvora {

// One integral sign filling the zone: side by side (upright) or stacked (lying on its side,
// its length along x). `narrow` gives the short form with half-length hooks.
std::array<Point, 40> IntegralGlyphOutline(const Zone& zone, int penWidth, bool narrow,
                                           bool stacked);
// The closed ring (two ellipses, outer and inner, joined at the left) of thickness f.
std::array<Point, 28> RingOutline(const Zone& box, int f);
// The open ring with an arrowhead at the right pointing up; with `arrowRight` false it is
// mirrored (the arrow at the left, the turn reversed).
std::array<Point, 40> ArrowRingOutline(const Zone& box, int f, bool arrowRight);
// The box of the ring drawn across `count` side-by-side signs.
Zone SideRingBox(const Zone& zone, int spacing, int count);
// One quarter of a curly brace (corner 1-4) filling the zone, pen width w.
std::array<Point, 7> HornOutline(const Zone& zone, int w, int corner, bool vertical);

// The ring of stacked signs: the box, and for an arrow ring the arc's end points and the
// chevron (three points of a polyline).
struct StackedRing {
  Zone box;
  bool fullEllipse = true;
  Point arcStart, arcEnd;
  std::array<Point, 3> chevron{};
};
StackedRing StackedRingShape(const Zone& zone, int spacing, int count, int flags, int penWidth,
                             bool downward);

}  // namespace calvora
