#include "platform/surfaces/region.h"

#include <algorithm>

#include "platform/surfaces/region_qt.h"
#include "platform/surfaces/surface_limits.h"

namespace calvora::platform {

namespace {

Zone ZoneOf(const QRect& r) { return Zone{r.left(), r.top(), r.right() + 1, r.bottom() + 1, 0, 0}; }

}  // namespace

Region::Region() : impl_(std::make_unique<Impl>()) {}
Region::Region(const Zone& zone) : impl_(std::make_unique<Impl>()) {
  const Zone r = ClampZone(zone);
  if (r.right > r.left && r.bottom > r.top) impl_->region = QRegion(QtRect(r));
}
Region::Region(const Region& other) : impl_(std::make_unique<Impl>(*other.impl_)) {}
Region& Region::operator=(const Region& other) {
  impl_->region = other.impl_->region;
  return *this;
}
Region::~Region() = default;

bool Region::isEmpty() const { return impl_->region.isEmpty(); }
bool Region::contains(int x, int y) const { return impl_->region.contains(QPoint(x, y)); }
Zone Region::bounds() const {
  if (isEmpty()) return Zone{};
  return ZoneOf(impl_->region.boundingRect());
}
std::vector<Zone> Region::boxes() const {
  std::vector<Zone> out;
  for (const QRect& r : impl_->region) out.push_back(ZoneOf(r));
  return out;
}
bool operator==(const Region& a, const Region& b) { return a.impl_->region == b.impl_->region; }

void Region::offset(int dx, int dy) {
  impl_->region.translate(ClampCoordinate(dx), ClampCoordinate(dy));
}
void Region::unite(const Region& other) { impl_->region = impl_->region.united(other.impl_->region); }
void Region::intersect(const Region& other) {
  impl_->region = impl_->region.intersected(other.impl_->region);
}
void Region::subtract(const Region& other) {
  impl_->region = impl_->region.subtracted(other.impl_->region);
}
void Region::xorWith(const Region& other) { impl_->region = impl_->region.xored(other.impl_->region); }

namespace {
long g_erosionPasses = 0;
}  // namespace

long ErosionPassCount() { return g_erosionPasses; }

Region Region::eroded(int w, int h) const {
  // A pixel stays when the whole (2w+1) x (2h+1) neighbourhood around it lies inside.
  const QRegion& src = impl_->region;
  // Past half the region's size nothing is left: the passes stop there.
  const QRect box = src.boundingRect();
  w = std::clamp(w, 0, box.width() / 2 + 1);
  h = std::clamp(h, 0, box.height() / 2 + 1);
  QRegion across = src;
  g_erosionPasses += w + h;
  for (int dx = 1; dx <= w; ++dx)
    across = across.intersected(src.translated(dx, 0)).intersected(src.translated(-dx, 0));
  QRegion out = across;
  for (int dy = 1; dy <= h; ++dy)
    out = out.intersected(across.translated(0, dy)).intersected(across.translated(0, -dy));
  Region r;
  r.impl_->region = out;
  return r;
}

}  // namespace calvora::platform
