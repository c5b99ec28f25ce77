// Cubic Bezier outlines flattened into polylines, for devices that draw no curves.
#pragma once
#include <vector>

#include "core/zone.h"

namespace calvora {

// The points of an outline given as a start point and three points per cubic segment,
// flattened by halving each segment until its control points lie within one device unit of
// its chord. The start point comes first; each segment adds its points up to its end point.
std::vector<Point> FlattenBezier(const Point* points, int count);

}  // namespace calvora
