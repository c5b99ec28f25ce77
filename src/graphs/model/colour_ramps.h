// The colour rules of surface cells: clamping, blending two colours, the hue wheel, the
// seven five-stop colour schemes and the five direct colour models.
#pragma once
#include "ports/ports/color.h"

namespace calvora {

enum ColourMapping : int {
  kMappingSolid = 1,
  kMappingGradient = 2,
  kMappingScheme = 3,
  kMappingComplex = 5,
  kMappingDirect = 6,
};

enum DirectModel : int {
  kModelRgb = 1,
  kModelCmy = 2,
  kModelHls = 3,
  kModelHsv = 4,
  kModelYiq = 5,
};

inline constexpr int kSchemeCount = 7;

// u limited to [0, 1]; NaN counts as 1.
double Clamp01(double u);
// Integer part of Clamp01(u) * 255.99.
int ColourByte(double u);
// From a (u = 0) to b (u = 1) in 256 steps; the alpha is a's.
Rgba BlendColor(double u, const Rgba& a, const Rgba& b);
// The hue wheel, x in radians: red, yellow, green, cyan, blue, magenta, red every 2 pi.
// Negative angles wrap round the wheel; an angle that is not finite gives black.
Rgba HueColor(double x);
// The colour of scheme 1-7 at v (limited to [0, 1]); false for an unknown scheme.
bool SchemeColor(int scheme, double v, Rgba* colour);
// The colour of direct model 1-5 from three components; false for an unknown model.
bool DirectColor(int model, double x, double y, double z, Rgba* colour);
// Black at 0, the phase colour on the unit circle, towards white far from 0.
Rgba MagnitudeColor(double re, double im, const Rgba& phase);

}  // namespace calvora
