#include "graphs/scales/tick_range.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/evaluator/calculator.h"
#include "core/knowledge/binding.h"
#include "core/knowledge/builtin_table.h"
#include "core/errors.h"
#include "core/text/number_text.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"

namespace calvora {
namespace {

constexpr double kSet0[] = {1, 2, 5, 10};
constexpr double kSet1[] = {1, 1.5, 2, 3, 4, 5, 6, 8, 10};
constexpr double kSet2[] = {1, 1.2, 1.4, 1.6, 1.8, 2, 2.5, 3, 3.5, 4, 4.5, 5, 6, 7, 8, 9, 10};
constexpr int kSetSizes[] = {3, 8, 16};

// Exponents this far out have no double value; ticks there would be meaningless.
constexpr double kMaxExponent = 400;

bool IsRangeNode(ObjHandle node) { return TypeOf(node) == kObjRange && ChildCount(node) == 2; }

bool IsLogOfVariable(ObjHandle node) {
  return TypeOf(node) == kObjApply && ChildCount(node) == 2 &&
         BuiltinCodeOf(GetChild(node, 0)) == kBuiltinLog && IsVariable(GetChild(node, 1));
}

// The variable the ticks bind, inside the equation; raises 677 for any other form.
ObjHandle TickVariable(ObjHandle equation, bool* logarithmic) {
  if (!equation || TypeOf(equation) != kObjEqual || ChildCount(equation) != 2 ||
      !IsRangeNode(GetChild(equation, 1)))
    RaiseErrorWithObj(kMsgNotARange, equation);
  ObjHandle left = GetChild(equation, 0);
  *logarithmic = !IsVariable(left);
  if (!*logarithmic) return left;
  if (!IsLogOfVariable(left)) RaiseErrorWithObj(kMsgNotARange, equation);
  return GetChild(left, 1);
}

// The last index of start, start + step, ... up to end; -1 when there is none or the
// numbers are not usable.
std::int32_t LastIndexByIncrement(double start, double end, double step) {
  double steps = std::floor((end - start) / step + 1e-9);
  if (!std::isfinite(steps) || steps < 0) return -1;
  if (steps >= std::numeric_limits<std::int32_t>::max())
    return std::numeric_limits<std::int32_t>::max() - 1;
  return static_cast<std::int32_t>(steps);
}

void SetByIncrement(AxisRange* r, double start, double end, double step, std::int32_t kind) {
  r->kind = kind;
  r->start = start;
  r->end = end;
  r->step = step;
  r->value = start;
  r->last = std::isfinite(start) && std::isfinite(end) ? LastIndexByIncrement(start, end, step)
                                                        : -1;
}

// First mantissa index not below x (rising) or last not above x (falling); n means the
// next decade's 1.
int PickMantissa(const double* m, int n, double x, bool rising) {
  if (rising) {
    int i = 0;
    while (i < n && m[i] < x) ++i;
    return i;
  }
  int i = n;
  while (i > 0 && m[i] > x) --i;
  return i;
}

void SetMantissaTicks(AxisRange* r, double v, double w, double g, double t) {
  int set = t > 0.3162 ? 0 : t > 0.1414 ? 1 : 2;
  int n = kSetSizes[set];
  const double* m = MantissaSet(set);
  bool rising = g > 0;
  int d = static_cast<int>(std::floor(v));
  int i0 = PickMantissa(m, n, std::pow(10.0, v - d), rising);
  int e = static_cast<int>(std::floor(w - d));
  int j = PickMantissa(m, n, std::pow(10.0, w - d - e), rising);
  int last = j + e * n - i0 - 1;
  if (i0 == n) {  // the start mantissa rounds to 10: the next decade's 1
    i0 = 0;
    ++d;
  }
  r->kind = set;
  r->firstMantissa = i0;
  r->mantissasPerDecade = n;
  r->firstDecade = d;
  r->mantissas = m;
  r->start = v;
  r->end = w;
  r->step = g;
  r->value = v;
  r->last = rising ? last : -last - 2;
}

void SetLogTicks(AxisRange* r, double v, double w, double g) {
  double t = std::fabs(g);
  if (t < 0.1) {
    double c = NiceStep(std::pow(10.0, (v + w) / 2) * (std::pow(10.0, t) - 1));
    if (c == 0 || !std::isfinite(c)) RaiseError(kMsgZeroIncrement);
    if (v > w) c = -c;
    double lo = std::pow(10.0, v), hi = std::pow(10.0, w);
    SetByIncrement(r, c * std::ceil(lo / c + 0.01), c * std::floor(hi / c - 0.01), c,
                   kTicksLogNarrow);
  } else if (t >= 1) {
    SetByIncrement(r, g * std::ceil(v / g + 0.01), g * std::floor(w / g - 0.01), g,
                   kTicksLogDecades);
  } else {
    SetMantissaTicks(r, v, w, g, t);
  }
}

void FillTicks(AxisRange* r, bool logarithmic, double e, double f, double spacing) {
  // f / 3 - e / 3 rather than (f - e) / 3: the width of a huge range may overflow.
  double g = spacing != 0 ? std::fabs(spacing) : NiceStep(f / 3 - e / 3);
  if (g == 0 || !std::isfinite(g)) RaiseError(kMsgZeroIncrement);
  if (e > f) g = -g;
  bool widen = spacing != 0;  // grid lines may sit on the ends, ticks stay inside
  if (logarithmic) {
    if (std::fabs(e) > kMaxExponent || std::fabs(f) > kMaxExponent) {
      SetByIncrement(r, 0, 0, g, kTicksLogDecades);
      r->last = -1;
      return;
    }
    SetLogTicks(r, e, f, g);
    return;
  }
  if (!widen && e == f) {  // no tick lies strictly inside a range of no width
    SetByIncrement(r, e, f, g, kTicksLinear);
    r->last = -1;
    return;
  }
  double l = e / g + (widen ? -0.001 : 0.001);
  double h = f / g + (widen ? 0.001 : -0.001);
  SetByIncrement(r, g * std::ceil(l), g * std::floor(h), g, kTicksLinear);
}

// The readable step (1, 2, 2.5 or 5 times a power of ten) next below g.
double ReadableStepBelow(double g) {
  const double decade = std::pow(10.0, std::floor(std::log10(g) + 1e-9));
  const double m = g / decade;
  return m > 4.9 ? 2.5 * decade : m > 2.4 ? 2 * decade : m > 1.9 ? decade : 0.5 * decade;
}

// The number of multiples of g from e to f, the ends included within rounding.
double MultiplesBetween(double e, double f, double g) {
  return std::floor(std::max(e, f) / g + 1e-9) - std::ceil(std::min(e, f) / g - 1e-9) + 1;
}

// The readable step (1, 2, 2.5 or 5 times a power of ten) whose labels lie nearest
// kLabelPixels apart on the screen.
double ReadableStep(double pixelsPerUnit) {
  const double ideal = kLabelPixels / pixelsPerUnit;
  const double decade = std::pow(10.0, std::floor(std::log10(ideal)));
  double best = decade, bestMiss = INFINITY;
  for (double k : {0.5, 1.0, 2.0, 2.5, 5.0, 10.0}) {
    const double miss = std::fabs(std::log(k * decade / ideal));
    if (miss < bestMiss) bestMiss = miss, best = k * decade;
  }
  return best;
}

}  // namespace

void ComputeAxisTicks(ObjHandle equation, AxisRange* ticks, double pixelsPerUnit) {
  bool logarithmic = false;
  TickVariable(equation, &logarithmic);
  if (logarithmic || !(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit))
    return ComputeTickRange(equation, ticks, 0);
  ObjHandle ends = GetChild(equation, 1);
  SetErrorObj(equation);
  const double e = CalcReal(GetChild(ends, 0));
  const double f = CalcReal(GetChild(ends, 1));
  ClearErrorObj();
  double g = ReadableStep(pixelsPerUnit);
  if (g == 0 || !std::isfinite(g) || !std::isfinite(e) || !std::isfinite(f) || e == f)
    return ComputeTickRange(equation, ticks, 0);
  // A short axis still gets two labels.
  for (int i = 0; i < 8 && MultiplesBetween(e, f, g) < 2; ++i) g = ReadableStepBelow(g);
  if (e > f) g = -g;
  // The ends count as ticks where they fall on a step (within rounding).
  AxisRange r;
  SetByIncrement(&r, g * std::ceil(e / g - 1e-9), g * std::floor(f / g + 1e-9), g, kTicksLinear);
  r.equation = DupObj(equation);
  r.variable = TickVariable(r.equation, &logarithmic);
  ReleaseTickRange(ticks);
  *ticks = r;
}

double AxisPixelsPerUnit(Point from, Point to, double start, double end) {
  const double length = std::hypot(double(to.x - from.x), double(to.y - from.y));
  const double span = std::fabs(end - start);
  if (!(span > 0) || !std::isfinite(span) || length < 1) return 0;
  return length / span;
}

const double* MantissaSet(int set) {
  return set == 1 ? kSet1 : set == 2 ? kSet2 : kSet0;
}

int MantissaCount(int set) { return set >= 0 && set <= 2 ? kSetSizes[set] : 0; }

void ComputeTickRange(ObjHandle equation, AxisRange* ticks, double spacing) {
  bool logarithmic = false;
  TickVariable(equation, &logarithmic);
  ObjHandle ends = GetChild(equation, 1);
  SetErrorObj(equation);
  double e = CalcReal(GetChild(ends, 0));
  double f = CalcReal(GetChild(ends, 1));
  AxisRange r;
  FillTicks(&r, logarithmic, e, f, spacing);
  ClearErrorObj();
  r.equation = DupObj(equation);
  r.variable = TickVariable(r.equation, &logarithmic);
  ReleaseTickRange(ticks);
  *ticks = r;
}

double TickValue(const AxisRange& r, std::int32_t i) {
  bool half = i == kTickHalfStep;
  if (r.kind == kTicksLinear || r.kind == kTicksLogNarrow)
    return half ? r.start + r.step / 2 : r.start + r.step * i;
  if (r.kind == kTicksLogDecades)
    return std::pow(10.0, half ? r.start + r.step / 2 : r.start + r.step * i);
  // Halfway between the first two ticks, on the side the range runs to.
  if (half) return (TickValue(r, 0) + TickValue(r, 1)) / 2;
  const double* m = r.mantissas ? r.mantissas : kSet0;
  int n = r.mantissasPerDecade > 0 ? r.mantissasPerDecade : 3;
  int i0 = r.firstMantissa;
  if (r.step > 0) {
    int k = i + i0;
    if (k < 0) return std::numeric_limits<double>::quiet_NaN();
    return std::pow(10.0, k / n + r.firstDecade) * m[k % n];
  }
  int k = 100 * n + i0 - i;
  if (k < 0) return std::numeric_limits<double>::quiet_NaN();
  return std::pow(10.0, k / n + r.firstDecade - 100) * m[k % n];
}

double PutTickValue(AxisRange* ticks, std::int32_t i) {
  ticks->index = i;
  double x = TickValue(*ticks, i);
  ticks->put(x);
  return x;
}

void ReleaseTickRange(AxisRange* ticks) {
  FreeRange(ticks);
  *ticks = AxisRange{};
}

}  // namespace calvora
