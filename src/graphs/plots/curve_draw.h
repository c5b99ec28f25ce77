// Drawing sampled curves on the context's port: a polyline through the visible samples,
// lifted across samples that cannot be shown, so a pole or a jump is never joined.
#pragma once
#include "core/handle.h"
#include "ports/ports/color.h"

namespace calvora {

struct GraphDrawContext;

// Draws the polyline of the samples (evaluating any not evaluated yet); true when some
// sample could not be shown.
bool DrawCurvePoints(const GraphDrawContext& ctx, ObjHandle array, ObjHandle expression,
                     ObjHandle rangeSpec);
// Samples the curve (SampleCurve) and draws it in the colour and line style. A straight
// curve that runs out of sight is sampled again as an ordinary curve and drawn again. The
// caller's array is replaced as by SampleCurve.
void PlotCurve(const GraphDrawContext& ctx, ObjHandle* array, ObjHandle expression,
               ObjHandle rangeSpec, const Rgba& colour, int style);

}  // namespace calvora
