#include "graphs/axes/axis_ticks_draw.h"

#include <algorithm>
#include <cmath>

#include "calc/evaluator/calculator.h"
#include "core/nodes/obj.h"
#include "graphs/graph_draw_context.h"

namespace calvora {
namespace {

// Clears the context and frees the tick range however the drawing ends.
class AxisDrawing {
 public:
  AxisDrawing(const PointArray& samples, double start, double end) {
    SetAxisContext(&samples, &ticks, start, end);
  }
  ~AxisDrawing() {
    ReleaseTickRange(&ticks);
    SetAxisContext(nullptr, nullptr, 0, 0);
  }
  AxisDrawing(const AxisDrawing&) = delete;
  AxisDrawing& operator=(const AxisDrawing&) = delete;

  AxisRange ticks;
};

}  // namespace

int TickDigits(double step, double start, double end) {
  double top = std::max(std::fabs(start), std::fabs(end));
  if (step == 0 || top == 0 || !std::isfinite(step) || !std::isfinite(top)) return 1;
  double digits = std::floor(std::log10(top)) - std::floor(std::log10(std::fabs(step))) + 1;
  return static_cast<int>(std::clamp(digits, 1.0, 17.0));
}

bool HasUndefinedLeaf(ObjHandle expression) {
  if (!expression) return false;
  if (TypeOf(expression) == kObjUndefined) return true;
  for (int i = 0; i < ChildCount(expression); ++i)
    if (HasUndefinedLeaf(GetChild(expression, i))) return true;
  return false;
}

bool DrawAxisTicks(const GraphDrawContext& ctx, const AxisStyle& style, ObjHandle rangeEquation,
                   ObjHandle labelExpression, const PointArray& samples, double sampleStart,
                   double sampleEnd, Point* namePlace, int* nameAx, int* nameAy) {
  AxisDrawing drawing(samples, sampleStart, sampleEnd);
  AxisRange& ticks = drawing.ticks;
  ComputeAxisTicks(rangeEquation, &ticks, SamplesPixelsPerUnit(samples));
  int precision = TickDigits(ticks.step, ticks.start, ticks.end) + 2;
  double scale = ticks.kind == kTicksLinear ? std::fabs(ticks.end - ticks.start) : 0;
  for (std::int32_t i = 0;; ++i) {
    ticks.index = i;
    if (RangeDone(ticks)) break;
    PutTickValue(&ticks, i);
    DrawTick(ctx, style, CalcReal(labelExpression), scale, precision);
  }
  double half = PutTickValue(&ticks, kTickHalfStep);
  return FindAxisNamePlace(half, style.otherSide, namePlace, nameAx, nameAy);
}

}  // namespace calvora
