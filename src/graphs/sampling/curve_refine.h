// Adaptive refinement of a sampled curve: wherever the drawn polyline turns more than a
// tolerance on the screen, samples are added between its neighbours; samples on a straight
// stretch are dropped; where the curve leaves the visible area or becomes undefined the
// samples close in on the place down to a few parameter steps.
#pragma once
#include "core/handle.h"
#include "graphs/sampling/curve_parameter.h"

namespace calvora {

// A new refined array of the same kind (the caller frees the old one). The records of the
// array are evaluated already; new records are evaluated through t. With keepAll (the
// interior of a straight 3-D curve) the records are copied as they are. No new record is
// added once the refined array holds bound records.
ObjHandle RefineCurve(ObjHandle array, ObjHandle expression, CurveParameter& t, int tolerance,
                      bool keepAll, int bound);

}  // namespace calvora
