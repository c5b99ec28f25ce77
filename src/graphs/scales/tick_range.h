// Tick ranges of axes and grid lines: simple values (1-2-5 steps, or mantissas of a decade
// on logarithmic axes) between the two ends of a range equation "v = a...b" or
// "log(v) = a...b" (a and b decimal exponents). The ticks are run through like any range:
// PutTickValue(i) for i = 0 .. last while !RangeDone.
#pragma once
#include <cstdint>

#include "core/handle.h"
#include "core/zone.h"
#include "calc/evaluator/range.h"

namespace calvora {

enum TickKind : std::int32_t {
  kTicksMantissa0 = 0,     // logarithmic, mantissas 1, 2, 5
  kTicksMantissa1 = 1,     // logarithmic, 8 mantissas a decade
  kTicksMantissa2 = 2,     // logarithmic, 16 mantissas a decade
  kTicksLogDecades = -1,   // logarithmic by whole decades (start, end, step in exponents)
  kTicksLinear = -2,
  kTicksLogNarrow = -3,    // logarithmic range under a tenth of a decade, ticked linearly
};

inline constexpr int kTickHalfStep = -999;  // PutTickValue: half a step after the first tick

// The mantissas of set 0, 1 or 2, each set followed by 10 (the next decade's 1); n is
// MantissaCount(set).
const double* MantissaSet(int set);
int MantissaCount(int set);

struct AxisRange : Range {
  std::int32_t kind = kTicksLinear;
  std::int32_t firstMantissa = 0;       // index i0 of the first tick's mantissa
  std::int32_t mantissasPerDecade = 0;  // n
  std::int32_t firstDecade = 0;         // decimal exponent of the start
  const double* mantissas = nullptr;    // the set in use (mantissa kinds only)
};

// Sets the tick range from the equation (677 for anything but "v = a...b" or
// "log(v) = a...b"). Spacing 0 chooses a 1-2-5 step and keeps the ticks strictly inside the
// ends; a non-zero spacing is the step and ticks may sit on the ends. Ranges that give no
// usable tick (zero width, ends beyond the double range) come out empty.
void ComputeTickRange(ObjHandle equation, AxisRange* ticks, double spacing);
// The ticks of an axis drawn pixelsPerUnit pixels to a unit of its variable (0 or less:
// not known, as ComputeTickRange with spacing 0). A linear axis gets the step of 1, 2, 2.5
// or 5 times a power of ten that puts its labels nearest kLabelPixels apart (100 to 150
// pixels wherever such a step exists), and ticks on the ends where they fall on a step.
inline constexpr double kLabelPixels = 125;
void ComputeAxisTicks(ObjHandle equation, AxisRange* ticks, double pixelsPerUnit);
// The pixels to a unit along an axis whose line runs from `from` to `to` on the screen
// over the values start...end; 0 when not known.
double AxisPixelsPerUnit(Point from, Point to, double start, double end);
// The value of tick i (or of kTickHalfStep), bound to the range's variable.
double PutTickValue(AxisRange* ticks, std::int32_t i);
// The value of tick i without binding it.
double TickValue(const AxisRange& ticks, std::int32_t i);
// Unbinds and frees the range.
void ReleaseTickRange(AxisRange* ticks);

}  // namespace calvora
