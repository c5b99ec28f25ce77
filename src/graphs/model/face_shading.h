// Light and shade of a 3-D surface face from the view coordinates of its four corners, kept
// at indices 0-3 (in grid order) by the last projections.
#pragma once
#include "ports/ports/color.h"

namespace calvora {

inline constexpr int kOpticsColoured = 4;
inline constexpr int kOpticsApril = 5;

// Changes the colour in place by the face's normal; unchanged for a degenerate face.
void ShadeFace(Rgba* colour, int optics);

}  // namespace calvora
