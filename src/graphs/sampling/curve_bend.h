// How much a sampled curve turns at a sample: the angle between the segments into and out
// of it on the screen, in whole degrees and integer arithmetic only.
#pragma once
#include "core/zone.h"
#include "graphs/sampling/plot_points.h"

namespace calvora {

inline constexpr int kBendPartlyVisible = -2;  // some but not all of the three shown
inline constexpr int kBendNoneVisible = -3;
inline constexpr int kExtremeInX = 1;
inline constexpr int kExtremeInY = 2;

struct Bend {
  int angle = 0;  // 0..180, or one of the two codes above
  int extra = 0;  // the larger bend short segments need before they are split
  int lenA = 0;   // Chebyshev lengths of the segments in and out
  int lenB = 0;
  // The polyline turns back at m across (kExtremeInX) or up and down (kExtremeInY) the
  // screen: the curve has an extreme near m, perhaps between m and a neighbour.
  int extreme = 0;
  // m lies more than half a pixel off the chord from p to q.
  bool offChord = false;
};

// The turn at m of the screen polyline p, m, q (all shown, in 1/units of a pixel): 0 for a
// zero-length segment or a turn below about a degree. The lengths are in whole pixels.
Bend ScreenBend(Point p, Point m, Point q, int units = 1);
// The turn at m of three samples through the current graph transform.
Bend BendAngle(const PlotPoint& p, const PlotPoint& m, const PlotPoint& q);

}  // namespace calvora
