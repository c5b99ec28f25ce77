// The colour wheel by phase: the colour of a complex value x + iy, used for complex surface
// cells and for the bars of complex tables.
#pragma once
#include "ports/ports/color.h"

namespace calvora {

// Yellow on the positive real axis, blue on the negative one, (255, 0, 127) up the positive
// imaginary axis and (0, 255, 127) down the negative one; the soft form gives paler reds
// and greens. A value that is not finite gives black.
Rgba ValueToColor(double x, double y, bool soft = false);

}  // namespace calvora
