#include "graphs/plots/curve_draw.h"

#include "graphs/sampling/curve_jump.h"

#include "graphs/graph_draw_context.h"
#include "graphs/render/curve_line_style.h"
#include "graphs/sampling/curve_layout.h"
#include "graphs/sampling/curve_parameter.h"
#include "graphs/sampling/curve_sampling.h"
#include "graphs/sampling/plot_points.h"
#include "ports/ports/port.h"

namespace calvora {
namespace {

// Ends the line that gStartCurve started however the drawing ends.
class CurveLine {
 public:
  CurveLine(const GraphDrawContext& ctx, const Rgba& colour, int style)
      : port_(ctx.port), started_(gStartCurve(ctx, colour, style)) {}
  ~CurveLine() {
    if (started_) port_.endLine();
  }
  CurveLine(const CurveLine&) = delete;
  CurveLine& operator=(const CurveLine&) = delete;

 private:
  oGraphPort& port_;
  bool started_;
};

}  // namespace

bool DrawCurvePoints(const GraphDrawContext& ctx, ObjHandle array, ObjHandle expression,
                     ObjHandle rangeSpec) {
  oGraphPort& port = ctx.port;
  CurveParameter t(rangeSpec);
  CurveJumps jumps(array);
  bool penDown = false;
  bool anyHidden = false;
  PlotPoint previous;
  int n = PointCount(array);
  for (int i = 0; i < n; ++i) {
    PlotPoint record = PointRecords(array)[i];
    t.Evaluate(expression, record);
    PointRecords(array)[i] = record;
    Point s;
    if (!FixedToScreen(record.point, 0, &s)) {
      penDown = false;
      anyHidden = true;
      continue;
    }
    if (penDown && jumps.IsJump(expression, t, previous, record)) penDown = false;
    if (penDown) port.lineTo(s.x, s.y);
    else port.moveTo(s.x, s.y);
    penDown = true;
    previous = record;
  }
  return anyHidden;
}

void PlotCurve(const GraphDrawContext& ctx, ObjHandle* array, ObjHandle expression,
               ObjHandle rangeSpec, const Rgba& colour, int style) {
  SampleCurve(array, expression, rangeSpec);
  CurveLine line(ctx, colour, style);
  bool linear = PointArrayKind(*array) == kPointsLinear;
  if (!DrawCurvePoints(ctx, *array, expression, rangeSpec) || !linear) return;
  ResizePointArray(*array, 4 * CurveResolution(expression));
  SpreadCurvePoints(*array);
  SetPointArrayKind(*array, kPointsCurved);
  SampleCurvePoints(array, expression, rangeSpec);
  DrawCurvePoints(ctx, *array, expression, rangeSpec);
}

}  // namespace calvora
