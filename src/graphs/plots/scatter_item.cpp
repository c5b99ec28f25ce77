#include "graphs/plots/scatter_item.h"

#include <algorithm>
#include <cmath>

#include "calc/evaluator/calculator.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_tree.h"
#include "core/user_abort.h"
#include "graphs/graph_draw_context.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/plot_menus.h"
#include "graphs/model/projection.h"
#include "graphs/plots/scatter_marker.h"
#include "graphs/sampling/lattice.h"
#include "graphs/sampling/plot_points.h"

namespace calvora {

ObjHandle NewScatterPlot(ObjHandle point, ObjHandle ranges, ObjHandle size, int exponent) {
  ObjHandle item = NewOperator(kObjScatter, 4, sizeof(ScatterItemStyle));
  PutSlot(item, 0, NewPointArray(3 << std::clamp(exponent, 0, kMaxSamplingExponent)));
  SetChild(item, kScatterPointSlot, point);
  SetChild(item, kScatterRangesSlot, ranges);
  SetChild(item, kScatterSizeSlot, size);
  ScatterStyle(item)->marker = DefaultMarkerButton();
  SetScatterColour(item, BlueColourButton());
  return item;
}

ScatterItemStyle* ScatterStyle(ObjHandle item) {
  ScatterItemStyle* style =
      TypeOf(item) == kObjScatter ? TailRecord<ScatterItemStyle>(item) : nullptr;
  if (!style) CALVORA_INTERNAL_CHECK("ScatterStyle");
  return style;
}

void SetScatterColour(ObjHandle item, const MenuButton& colour) {
  if (ScatterItemStyle* style = ScatterStyle(item)) {
    style->colour = colour;
    style->colourBytes = UnpackColourValue(colour.value);
  }
}

int MarkerSizeOf(double value, int portScale) {
  if (!std::isfinite(value)) return 0;
  double pixels = portScale * std::fabs(value) * 0.0625;
  return static_cast<int>(std::min(pixels, static_cast<double>(kMaxMarkerSize)));
}

void SampleScatterItem(const GraphDrawContext& ctx, ObjHandle item) {
  ObjHandle point = GetChild(item, kScatterPointSlot);
  ObjHandle size = GetChild(item, kScatterSizeSlot);
  int scale = ctx.scale();
  SamplingLattice lattice(GetChild(item, kScatterRangesSlot), [&](ObjHandle array, int k) {
    PlotPoint record = PointRecords(array)[k];
    SamplePoint(point, &record.point);
    record.markerSize = static_cast<std::uint16_t>(MarkerSizeOf(CalcReal(size), scale));
    PointRecords(array)[k] = record;
    CheckUserAbort();
  });
  lattice.LayOut(item, 1);
  lattice.Walk();
}

void DrawScatterItem(const GraphDrawContext& ctx, ObjHandle item) {
  SampleScatterItem(ctx, item);
  int n = PointCount(ItemPointArray(item));
  for (int k = 0; k < n; ++k) DrawScatterPoint(ctx, item, k);
}

}  // namespace calvora
