#include "graphs/plots/curve_depth.h"

#include "core/nodes/obj.h"
#include "graphs/graph_draw_context.h"
#include "graphs/model/projection.h"
#include "graphs/plots/curve_item.h"
#include "graphs/render/curve_line_style.h"
#include "graphs/render/depth_elements.h"
#include "graphs/render/depth_key.h"
#include "graphs/sampling/curve_jump.h"
#include "graphs/sampling/curve_parameter.h"
#include "graphs/sampling/curve_sampling.h"
#include "graphs/sampling/plot_points.h"
#include "ports/ports/port.h"

namespace calvora {

int CurveDepthSource::EstimateElements() {
  return EstimateDepthElements(kObjCurve, PointCount(ItemPointArray(item_)));
}

void CurveDepthSource::CollectKeys(DepthKeyCollector& keys) {
  ObjHandle point = GetChild(item_, kCurvePointSlot);
  ObjHandle spec = GetChild(item_, kCurveRangeSlot);
  ItemPointArrayScope array(item_);
  SampleCurve(&array.array, point, spec);
  CurveParameter t(spec);
  CurveJumps jumps(array.array);
  int n = PointCount(array.array);
  for (int i = 0; i + 1 < n; ++i) {
    PlotPoint a = PointRecords(array.array)[i], b = PointRecords(array.array)[i + 1];
    Point sa, sb;
    if (!FixedToScreen(a.point, 0, &sa) || !FixedToScreen(b.point, 0, &sb)) continue;
    if (jumps.IsJump(point, t, a, b)) continue;
    keys.AddDepthKey(item_, static_cast<std::uint32_t>(i),
                     MeanDepth(PointDepth(a.point), PointDepth(b.point)));
  }
}

void CurveDepthSource::DrawElement(std::uint32_t part) {
  ObjHandle array = ItemPointArray(item_);
  const CurveItemStyle* style = CurveStyle(item_);
  int i = static_cast<int>(part);
  if (!style || i + 1 >= PointCount(array)) return;
  Point a, b;
  if (!FixedToScreen(PointRecords(array)[i].point, 0, &a) ||
      !FixedToScreen(PointRecords(array)[i + 1].point, 0, &b))
    return;
  if (!gStartCurve(ctx_, style->colourBytes, style->lineStyle.value)) return;
  ctx_.port.moveTo(a.x, a.y);
  ctx_.port.lineTo(b.x, b.y);
  ctx_.port.endLine();
}

}  // namespace calvora
