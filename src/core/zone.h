// Zones: the rectangles of layout, drawing and hit testing.
//
// Conventions every routine keeps to:
// - hit tests take left and top as inside and right and bottom as outside; clamping a point
//   into a zone includes right and bottom;
// - moving a zone moves the four edges only; shrinking or growing it from the top and
//   bottom also adjusts baseline and extra;
// - a zone is empty when top >= bottom or left >= right; only IntersectZones reports
//   emptiness, no other routine checks it.
// Routines work in place on the zone given first (unless an output is named) and return it.
#pragma once

namespace calvora {

// A rectangle [left, right) x [top, bottom) (y grows downwards) with the baseline its
// content aligns on (a distance from the top, not a position) and one more vertical measure
// that travels with the box like the baseline. Moving a zone changes only the first four.
struct Zone {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int baseline = 0;
  int extra = 0;
};

// A point in the same coordinates as the zones it is tested against.
struct Point {
  int x = 0;
  int y = 0;
};

// Left, top, right, bottom and baseline become 0; extra is left as it is.
Zone& ClearZone(Zone& z);
// Sets the four edges; baseline only when the value given is at least 1, extra only when it
// is greater than 0 (0 or a negative value leaves the field unchanged).
Zone& SetZone(Zone& z, int left, int top, int right, int bottom, int baseline = 0, int extra = 0);
// Moves the edges by (dx, dy); baseline and extra stay.
Zone& OffsetZone(Zone& z, int dx, int dy);
// Shrinks by dx on the left and right and by dy on the top and bottom (negative values grow
// the zone); baseline and extra go down by dy with the top.
Zone& InsetZone(Zone& z, int dx, int dy);
// The smallest zone holding a and b (out may be a or b); out's baseline and extra become 0.
Zone& UnionZones(Zone& out, const Zone& a, const Zone& b);
// The common part of a and b into out (out may be a or b); out's baseline and extra stay.
// True when the common part is not empty.
bool IntersectZones(const Zone& a, const Zone& b, Zone& out);
// True when left <= x < right and top <= y < bottom.
bool PtInZone(const Zone& z, Point p);
// Brings p into the closed zone: left <= x <= right, top <= y <= bottom.
Point& ClampPointToZone(const Zone& z, Point& p);
// True when inner lies inside outer (edges may coincide).
bool ZoneInZone(const Zone& outer, const Zone& inner);
// Moves the zone (edges only) so that its left edge is at x and its baseline point
// (top + baseline) at y.
Zone& MoveZoneToBaseline(Zone& z, int x, int y);
// Shrinks z so that it no longer reaches into `other` on the sides of other that face away
// from p (four independent tests: left, right, top, bottom).
Zone& ExcludeZone(Zone& z, Point p, const Zone& other);
// The placement of a window inside `bounds` (the screen): keeps clear of `bar` (a floating
// tool window; may be null) on the side of the screen the bar is on, moves `start` (bounds
// itself when null) inside, cuts it where it cannot fit, then applies the size limits, whose
// left, top, right and bottom hold the minimum width, minimum height, maximum width and
// maximum height. out may be any of the zones given.
Zone& FitZone(const Zone& bounds, const Zone* bar, const Zone* start, Zone& out, const Zone& limits);

}  // namespace calvora
