// Vector fields of 3-D graphs in the depth sort: one element per arrow, at the depth of its
// base.
#pragma once
#include "core/handle.h"
#include "graphs/depth_drawing.h"

namespace calvora {

class VectorFieldDepthSource : public DepthElementSource {
 public:
  explicit VectorFieldDepthSource(ObjHandle item) : item_(item) {}
  ObjHandle Item() const override { return item_; }
  int EstimateElements() override;
  // Samples the field and adds a key per arrow at the depth of its base.
  void CollectKeys(DepthKeyCollector& keys) override;
  // Draws arrow `part`.
  void DrawElement(std::uint32_t part) override;

 private:
  ObjHandle item_;
};

}  // namespace calvora
