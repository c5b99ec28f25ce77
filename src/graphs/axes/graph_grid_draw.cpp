#include "graphs/axes/graph_grid_draw.h"

#include <cmath>

#include "calc/evaluator/calculator.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "graphs/axes/axis_ticks_draw.h"
#include "graphs/axes/graph_grid.h"
#include "graphs/graph_draw_context.h"
#include "graphs/graphs_services.h"
#include "ports/ports/graphics_init.h"
#include "graphs/model/plot_menus.h"
#include "graphs/plots/curve_draw.h"
#include "graphs/sampling/plot_points.h"

namespace calvora {
namespace {

// The pens of one-bit screens: dotted major lines, fine minor ones.
constexpr int kMonochromeMajorStyle = 6;
constexpr int kMonochromeMinorStyle = 5;
constexpr double kMajorTolerance = 0.001;

std::uint8_t Lighter(std::uint8_t c) { return static_cast<std::uint8_t>(c / 2 + 128); }

bool IsEquation(ObjHandle e) { return TypeOf(e) == kObjEqual && ChildCount(e) == 2; }

}  // namespace

bool IsMinorGridLine(double t, double step, int kind) {
  double d;
  if (kind == kTicksLinear || kind == kTicksLogDecades) {
    double c = (kind == kTicksLinear ? t : std::log10(t)) / step;
    d = std::floor(c / 10 + 0.5) * 10 - c;
  } else {
    double e = std::log10(t);
    d = e - std::floor(e + 0.5);
  }
  return std::fabs(d) > kMajorTolerance;
}

GridLinePen GridPenFor(const GraphDrawContext& ctx, const GridLinesStyle& style, bool minor) {
  if (Display().bitsPerPixel <= 1 && !ctx.copyMode)
    return GridLinePen{kOpaqueBlack, minor ? kMonochromeMinorStyle : kMonochromeMajorStyle};
  GridLinePen pen{style.colourBytes, style.lineStyle.value};
  if (!minor || pen.style != kLineNormal) return pen;
  if (ctx.lineWidth() == 1) {
    pen.colour.r = Lighter(pen.colour.r);
    pen.colour.g = Lighter(pen.colour.g);
    pen.colour.b = Lighter(pen.colour.b);
  } else {
    pen.style = kLineHairline;
  }
  return pen;
}

GridTicks::GridTicks(ObjHandle item) {
  ObjHandle traced = GetChild(item, kGridTracedSlot);
  ObjHandle stepped = GetChild(item, kGridSteppedSlot);
  ObjHandle spacing = GetChild(item, kGridSpacingSlot);
  if (!traced || !stepped || !spacing) return;
  if (HasUndefinedLeaf(traced) || HasUndefinedLeaf(stepped) || HasUndefinedLeaf(spacing)) return;
  if (!IsEquation(traced)) return;
  InitCalculator();
  ComputeTickRange(stepped, &ticks_, CalcReal(spacing));
  drawable_ = true;
}

GridTicks::~GridTicks() { ReleaseTickRange(&ticks_); }

bool GridTicks::Has(int i) {
  if (!drawable_) return false;
  ticks_.index = i;
  return !RangeDone(ticks_);
}

double GridTicks::Bind(int i) { return PutTickValue(&ticks_, i); }

int GridTicks::Count() const { return drawable_ ? ticks_.count() : 0; }

GridLinePen PrepareGridLine(const GraphDrawContext& ctx, ObjHandle item, GridTicks& ticks, int i) {
  int count = ticks.Count();
  if (count > kMaxGridLines) RaiseErrorWithObj(kMsgTooManyGridLines, item);
  if (i >= GridLineCount(item)) EnsureGridLines(item, count + 1);
  if (!GridLineArray(item, i)) SetGridLineArray(item, i, NewPointArray(kGridLineSamples));
  const AxisRange& r = ticks.Range();
  bool minor = IsMinorGridLine(TickValue(r, i), r.step, r.kind);
  const GridLinesStyle* style = GridStyle(item);
  return style ? GridPenFor(ctx, *style, minor) : GridLinePen{};
}

GridLineScope::GridLineScope(ObjHandle item, int line)
    : array(GridLineArray(item, line)), item_(item), line_(line) {}

GridLineScope::~GridLineScope() {
  if (array != GridLineArray(item_, line_)) SetGridLineArray(item_, line_, array);
}

void DrawGridLines(const GraphDrawContext& ctx, ObjHandle item) {
  if (!GridStyle(item)) return;
  ObjHandle point = GetChild(item, kGridPointSlot);
  ObjHandle traced = GetChild(item, kGridTracedSlot);
  GridTicks ticks(item);
  if (!ticks.Drawable()) return;
  int i = 0;
  for (; ticks.Has(i); ++i) {
    ticks.Bind(i);
    GridLinePen pen = PrepareGridLine(ctx, item, ticks, i);
    GridLineScope line(item, i);
    PlotCurve(ctx, &line.array, point, traced, pen.colour, pen.style);
  }
  FreeGridLinesFrom(item, i);
}

}  // namespace calvora
