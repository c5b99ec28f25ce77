// Inside the platform layer only: the Qt region behind a Region.
#pragma once
#include <QRegion>

#include "platform/surfaces/region.h"

namespace calvora::platform {

struct Region::Impl {
  QRegion region;
};

inline const QRegion& QtRegion(const Region& r) { return r.impl().region; }
inline Region RegionFromQt(const QRegion& q) {
  Region r;
  r.impl().region = q;
  return r;
}
inline QRect QtRect(const Zone& z) { return QRect(z.left, z.top, z.right - z.left, z.bottom - z.top); }

}  // namespace calvora::platform
