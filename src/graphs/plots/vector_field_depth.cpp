#include "graphs/plots/vector_field_depth.h"

#include "core/nodes/obj.h"
#include "graphs/model/projection.h"
#include "graphs/plots/vector_field_arrow.h"
#include "graphs/plots/vector_field_sample.h"
#include "graphs/render/depth_key.h"
#include "graphs/sampling/plot_points.h"

namespace calvora {

int VectorFieldDepthSource::EstimateElements() {
  return EstimateDepthElements(kObjVectorField, PointCount(ItemPointArray(item_)));
}

void VectorFieldDepthSource::CollectKeys(DepthKeyCollector& keys) {
  ComputeVectorField(item_);
  ObjHandle array = ItemPointArray(item_);
  for (int k = 0; k < PointCount(array); ++k)
    keys.AddDepthKey(item_, static_cast<std::uint32_t>(k), PointDepth(PointRecords(array)[k].point));
}

void VectorFieldDepthSource::DrawElement(std::uint32_t part) {
  DrawArrow(ctx_, item_, static_cast<int>(part));
}

}  // namespace calvora
