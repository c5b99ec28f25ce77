#include "graphs/axes/graph_grid_depth.h"

#include "core/nodes/obj.h"
#include "graphs/axes/graph_grid.h"
#include "graphs/graph_draw_context.h"
#include "graphs/model/projection.h"
#include "graphs/render/curve_line_style.h"
#include "graphs/render/depth_key.h"
#include "graphs/sampling/curve_jump.h"
#include "graphs/sampling/curve_parameter.h"
#include "graphs/sampling/curve_sampling.h"
#include "graphs/sampling/plot_points.h"
#include "ports/ports/port.h"

namespace calvora {

int GridDepthSource::EstimateElements() {
  int n = 0;
  for (int i = 0; i < GridLineCount(item_); ++i) {
    ObjHandle a = GridLineArray(item_, i);
    n += EstimateDepthElements(kObjGridLines, a ? PointCount(a) : 0);
  }
  return n;
}

void GridDepthSource::CollectKeys(DepthKeyCollector& keys) {
  pens_.clear();
  if (!GridStyle(item_)) return;
  GridTicks ticks(item_);
  if (!ticks.Drawable()) return;
  int k = 0;
  for (; ticks.Has(k); ++k) {
    ticks.Bind(k);
    pens_.push_back(PrepareGridLine(ctx_, item_, ticks, k));
    CollectLine(keys, k);
  }
  FreeGridLinesFrom(item_, k);
}

void GridDepthSource::CollectLine(DepthKeyCollector& keys, int line) {
  ObjHandle point = GetChild(item_, kGridPointSlot);
  ObjHandle traced = GetChild(item_, kGridTracedSlot);
  GridLineScope scope(item_, line);
  SampleCurve(&scope.array, point, traced);
  CurveParameter t(traced);
  CurveJumps jumps(scope.array);
  int n = PointCount(scope.array);
  for (int i = 0; i + 1 < n; ++i) {
    PlotPoint a = PointRecords(scope.array)[i], b = PointRecords(scope.array)[i + 1];
    Point sa, sb;
    if (!FixedToScreen(a.point, 0, &sa) || !FixedToScreen(b.point, 0, &sb)) continue;
    if (jumps.IsJump(point, t, a, b)) continue;
    keys.AddDepthKey(item_, PackPart(line, i), MeanDepth(PointDepth(a.point), PointDepth(b.point)));
  }
}

void GridDepthSource::DrawElement(std::uint32_t part) {
  int line = PartHigh(part), i = PartLow(part);
  ObjHandle array = GridLineArray(item_, line);
  if (!array || line >= static_cast<int>(pens_.size()) || i + 1 >= PointCount(array)) return;
  Point a, b;
  if (!FixedToScreen(PointRecords(array)[i].point, 0, &a) ||
      !FixedToScreen(PointRecords(array)[i + 1].point, 0, &b))
    return;
  const GridLinePen& pen = pens_[static_cast<std::size_t>(line)];
  if (!gStartCurve(ctx_, pen.colour, pen.style)) return;
  ctx_.port.moveTo(a.x, a.y);
  ctx_.port.lineTo(b.x, b.y);
  ctx_.port.endLine();
}

}  // namespace calvora
