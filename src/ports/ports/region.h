// Regions of port coordinates, shared by reference: a pRegion is a small handle to a holder;
// copies of a handle share the holder, and a change through one handle is seen by all.
#pragma once
#include <memory>

#include "core/zone.h"
#include "platform/surfaces/region.h"

namespace calvora {

class oGraphPort;

struct RegionHolder {
  int uses = 1;
  platform::Region region;
};

class pRegion {
 public:
  explicit pRegion(RegionHolder* holder);
  ~pRegion();
  pRegion(const pRegion&) = delete;
  pRegion& operator=(const pRegion&) = delete;
  RegionHolder* handle() const { return holder_; }

 private:
  RegionHolder* holder_;
};

// A new region holding the zone's rectangle (right and bottom exclusive); null: empty.
pRegion* NewRegion(const Zone* zone);
// A handle owning the region given.
pRegion* NewRegionFromHandle(const platform::Region& region);
// A new handle sharing the region's holder.
pRegion* CopyRegion(pRegion* region);
// Destroys the handle; the holder goes with its last handle. Null is ignored.
void DisposeRegion(pRegion* region);
// True when both handles share one holder.
bool RegionsEqual(const pRegion* a, const pRegion* b);
void OffsetRegion(pRegion* region, int dx, int dy);
// The region becomes region XOR the zone's rectangle.
void XorRegionZone(pRegion* region, const Zone& zone);
// Fills the region with the port's background colour.
void PaintRegion(pRegion* region, oGraphPort* port);
// Inverts the pixels of the region on the port.
void InvertRegion(pRegion* region, oGraphPort* port);
// Inverts a border `width` pixels thick along the inside of the region's edges.
void FrameRegionInverted(pRegion* region, oGraphPort* port, int width);
// Handles alive now.
int LiveRegionCount();

}  // namespace calvora
