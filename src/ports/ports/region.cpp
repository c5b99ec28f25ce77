#include "ports/ports/region.h"

#include <set>

#include "ports/ports/dc_pool.h"
#include "ports/ports/port.h"

namespace calvora {

namespace {

std::set<const pRegion*>& LiveRegions() {
  static auto* live = new std::set<const pRegion*>;
  return *live;
}

// The region in device coordinates of the port.
platform::Region OnDevice(const pRegion* region, const oGraphPort* port) {
  platform::Region r = region->handle()->region;
  r.offset(port->originX, port->originY);
  return r;
}

}  // namespace

pRegion::pRegion(RegionHolder* holder) : holder_(holder) { LiveRegions().insert(this); }

pRegion::~pRegion() {
  LiveRegions().erase(this);
  if (--holder_->uses <= 0) delete holder_;
}

pRegion* NewRegion(const Zone* zone) {
  auto* holder = new RegionHolder;
  if (zone) holder->region = platform::Region(*zone);
  return new pRegion(holder);
}

pRegion* NewRegionFromHandle(const platform::Region& region) {
  auto* holder = new RegionHolder;
  holder->region = region;
  return new pRegion(holder);
}

pRegion* CopyRegion(pRegion* region) {
  if (!region) return nullptr;
  ++region->handle()->uses;
  return new pRegion(region->handle());
}

void DisposeRegion(pRegion* region) { delete region; }

bool RegionsEqual(const pRegion* a, const pRegion* b) {
  return a && b && a->handle() == b->handle();
}

void OffsetRegion(pRegion* region, int dx, int dy) {
  if (region) region->handle()->region.offset(dx, dy);
}

void XorRegionZone(pRegion* region, const Zone& zone) {
  if (region) region->handle()->region.xorWith(platform::Region(zone));
}

void PaintRegion(pRegion* region, oGraphPort* port) {
  if (!region || !port) return;
  DcScope scope(port);
  if (platform::Surface* s = scope.surface())
    s->fillRegion(OnDevice(region, port), port->backColor);
}

void InvertRegion(pRegion* region, oGraphPort* port) {
  if (!region || !port) return;
  DcScope scope(port);
  if (platform::Surface* s = scope.surface()) s->invertRegion(OnDevice(region, port));
}

void FrameRegionInverted(pRegion* region, oGraphPort* port, int width) {
  if (!region || !port) return;
  DcScope scope(port);
  if (!scope.valid()) return;
  VirtualDc* dc = scope.dc();
  dc->penWidth = width;
  dc->rasterMode = platform::RasterMode::kNot;
  dc->frameRegion(OnDevice(region, port));
}

int LiveRegionCount() { return static_cast<int>(LiveRegions().size()); }

}  // namespace calvora
