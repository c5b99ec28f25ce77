// Jumps of a sampled curve: two neighbouring samples whose screen points are far apart for
// how close their parameters are, and stay apart however the parameter interval between
// them is narrowed. Joining them would draw a line the curve does not have, so the drawing
// lifts the pen there.
#pragma once
#include "core/handle.h"
#include "graphs/curve_parameter.h"
#include "graphs/plot_points.h"

namespace calvora {

// Screen distance (Chebyshev) beyond which a gap is looked at.
inline constexpr int kJumpPixels = 3;
// A segment is looked at when it moves this many times faster on the screen than a curve
// that crosses the plot zone (width plus height) once over the whole range.
inline constexpr int kJumpSpeed = 64;

// Whether the curve jumps between the two shown samples a and b: bisecting the parameter
// interval towards the larger gap, the gap never closes to kJumpPixels (or the curve
// cannot be shown in between). The variable stays bound to a parameter in between.
bool IsCurveJump(ObjHandle expression, CurveParameter& t, const PlotPoint& a, const PlotPoint& b);

}  // namespace calvora
