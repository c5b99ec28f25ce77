// Implicit curves F(u, v) = 0 on 2-D graphs: the zero contour of F traced on the contour's
// lattice, refined near the curve. Every square of the lattice whose corners change sign is
// cut into smaller squares, sampled afresh, and the zero is found on their edges by linear
// interpolation, so the curve is drawn smooth at any lattice.
#pragma once
#include "core/handle.h"

namespace calvora {

struct GraphDrawContext;

// Squares of the lattice per side of a refined square.
inline constexpr int kImplicitRefinement = 8;

// A contour that draws only its zero level (as an implicit curve does).
bool DrawsZeroOnly(ObjHandle contour);

// Samples the contour's function and draws its zero curve in the contour's colour and line
// style.
void DrawImplicitCurve(const GraphDrawContext& ctx, ObjHandle contour);

}  // namespace calvora
