// The painter's method for 3-D graphs: every plot item is cut into elements with one depth
// each, all elements are sorted from the deepest to the nearest and drawn in that order.
// The plot items take part through DepthElementSource; the progress bar through
// DepthProgress (none for quick graphs and pictures).
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "core/zone.h"
#include "graphs/render/depth_key.h"
#include "graphs/render/depth_sort.h"
#include "ports/ports/color.h"

namespace calvora {

struct GraphDrawContext;

// Progress of the collection (keys of the capacity) and of the sorting.
class DepthProgress : public DepthSortProgress {
 public:
  virtual void CollectionProgress(std::size_t keys, std::size_t capacity) = 0;
};

// The key array of one drawing. Adding to a full array throws DepthKeysFull, after which
// the drawing collects again with twice the capacity.
struct DepthKeysFull {};

class DepthKeyCollector {
 public:
  explicit DepthKeyCollector(std::size_t capacity, DepthProgress* progress = nullptr);
  void AddDepthKey(ObjHandle item, std::uint32_t part, std::int32_t depth);
  std::size_t capacity() const { return capacity_; }
  std::vector<DepthKey>& keys() { return keys_; }

 private:
  std::vector<DepthKey> keys_;
  std::size_t capacity_;
  DepthProgress* progress_;
};

// One plot item of a 3-D graph. CollectKeys samples the item and adds one key per element
// (it may run again after an overflow); DrawElement draws the element of a key's part.
class DepthElementSource {
 public:
  virtual ~DepthElementSource() = default;
  virtual ObjHandle Item() const = 0;
  virtual int EstimateElements() = 0;
  virtual void CollectKeys(DepthKeyCollector& keys) = 0;
  virtual void DrawElement(std::uint32_t part) = 0;
};

// The depth source of one plot item, drawing on the context's port (the context outlives
// the drawing).
class ItemDepthSource : public DepthElementSource {
 public:
  ItemDepthSource(const GraphDrawContext& ctx, ObjHandle item) : ctx_(ctx), item_(item) {}
  ObjHandle Item() const override { return item_; }

 protected:
  const GraphDrawContext& ctx_;
  ObjHandle item_;
};

// Collects, sorts and draws the elements of all sources; eraseFrame runs between sorting
// and drawing. Escape is polled before each element. Returns the number of elements drawn.
std::size_t DrawDepthSorted(std::span<DepthElementSource* const> sources,
                            DepthProgress* progress, const std::function<void()>& eraseFrame);

// The progress bar across the lower part of a frame zone: the collection part on the left
// of split, the sorting part on the right.
struct DepthBargraph {
  Zone bar;
  int split = 0;
};
DepthBargraph DepthBargraphZones(const Zone& frame, int margin);
inline constexpr Rgba kBarDoneColour{64, 64, 64, 255};
inline constexpr Rgba kBarToDoColour{255, 180, 180, 255};
// The first k/m of [left, right) (all of it for k >= m, none for m <= 0): the done part.
int BarDoneEdge(int left, int right, std::int64_t k, std::int64_t m);

}  // namespace calvora
