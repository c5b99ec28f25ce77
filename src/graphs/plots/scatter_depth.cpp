#include "graphs/plots/scatter_depth.h"

#include "core/nodes/obj.h"
#include "graphs/model/projection.h"
#include "graphs/plots/scatter_item.h"
#include "graphs/plots/scatter_marker.h"
#include "graphs/render/depth_key.h"
#include "graphs/sampling/plot_points.h"

namespace calvora {

int ScatterDepthSource::EstimateElements() {
  return EstimateDepthElements(kObjScatter, PointCount(ItemPointArray(item_)));
}

void ScatterDepthSource::CollectKeys(DepthKeyCollector& keys) {
  SampleScatterItem(ctx_, item_);
  ObjHandle array = ItemPointArray(item_);
  for (int k = 0; k < PointCount(array); ++k)
    keys.AddDepthKey(item_, static_cast<std::uint32_t>(k), PointDepth(PointRecords(array)[k].point));
}

void ScatterDepthSource::DrawElement(std::uint32_t part) {
  DrawScatterPoint(ctx_, item_, static_cast<int>(part));
}

}  // namespace calvora
