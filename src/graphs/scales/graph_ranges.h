// Setting a graph's axis ranges from new bound expressions: each pair is simplified,
// expanded and, when it evaluates, rounded to a nice step of a thirtieth of its span before
// it replaces the bounds of the axis's range node. Zooming, panning, the scalpel and
// automatic scaling all set ranges this way.
#pragma once
#include "core/handle.h"

namespace calvora {

// Replaces the bounds of the two axes of a 2-D graph; takes ownership of the expressions.
void SetGraphRanges2D(ObjHandle graph, ObjHandle xlow, ObjHandle xhigh, ObjHandle ylow,
                      ObjHandle yhigh);
// The same for the three axes of a 3-D graph: x low, x high, y low, y high, z low, z high.
void SetGraphRanges3D(ObjHandle graph, ObjHandle bounds[6]);
// How the bounds meet the nice step: to the nearest multiple (zooming, panning), or outward,
// away from the range's middle, so that nothing inside the bounds given is cut off
// (automatic scaling).
enum class BoundRounding { kNearest, kOutward };
// Either, by the number of axes: bounds holds low and high of each axis in turn.
void SetGraphRangeBounds(ObjHandle graph, ObjHandle* bounds, int axisCount,
                         BoundRounding rounding = BoundRounding::kNearest);

// Puts the bounds (taken) into the graph's range slot of the axis (0 x, 1 y, 2 z) and lays
// the range out again; without such a slot the bounds are freed.
void PutAxisRange(ObjHandle graph, int axis, ObjHandle low, ObjHandle high);

// One bound rounded to a multiple of step: a plain number (an integer, real or typed number,
// or a negation or quotient of plain numbers) is replaced by the rounded real, a sum is
// rounded term by term, anything else is returned as it is.
// Rounding toward a direction (-1 down, +1 up) goes to the next multiple that way instead,
// a value within a billionth of a step of a multiple staying on it.
ObjHandle RoundBoundToStep(ObjHandle bound, double step, int direction = 0);

// The bound expression plus a real: the sum keeps the old expression visible.
ObjHandle BoundPlus(ObjHandle bound, double delta);

}  // namespace calvora
