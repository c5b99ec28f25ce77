#include "display/pictures/pixmap_cache.h"

#include "ports/ports/pixel_format.h"
#include "ports/ports/pixmap.h"

namespace calvora {

PixmapCache::PixmapCache()
    : maker_([](const Zone& zone, int scale) {
        return std::unique_ptr<oPixMap>(NewPixMap(zone, scale, kFormatScreen));
      }) {}

PixmapCache::~PixmapCache() = default;

oPixMap* PixmapCache::Find(ObjHandle node) {
  auto it = pictures_.find(node);
  if (it == pictures_.end()) return nullptr;
  if (it->second->hasNoBitmap()) {
    pictures_.erase(it);
    return nullptr;
  }
  return it->second.get();
}

void PixmapCache::Store(ObjHandle node, std::unique_ptr<oPixMap> picture) {
  pictures_[node] = std::move(picture);
}

std::unique_ptr<oPixMap> PixmapCache::Take(ObjHandle node) {
  if (!Find(node)) return nullptr;
  auto it = pictures_.find(node);
  std::unique_ptr<oPixMap> picture = std::move(it->second);
  pictures_.erase(it);
  return picture;
}

void PixmapCache::Forget(ObjHandle node) { pictures_.erase(node); }

void PixmapCache::Clear() { pictures_.clear(); }

std::unique_ptr<oPixMap> PixmapCache::MakePixmap(const Zone& zone, int scale) const {
  return maker_(zone, scale);
}

}  // namespace calvora
