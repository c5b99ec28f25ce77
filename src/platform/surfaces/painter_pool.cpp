#include "platform/surfaces/painter_pool.h"

#include <algorithm>
#include <map>
#include <vector>
#include <memory>

#include "platform/surfaces/bitmap.h"
#include "platform/surfaces/bitmap_qt.h"
#include "platform/surfaces/painter_pool_qt.h"
#include "platform/surfaces/painter_surface.h"

namespace calvora::platform {

namespace {

struct PoolEntry {
  std::unique_ptr<PainterSurface> surface;
  int uses = 0;
};

struct PainterPool {
  std::map<const QPaintDevice*, PoolEntry> byDevice;
  std::map<WindowId, std::unique_ptr<Bitmap>> windowImages;
  std::unique_ptr<Bitmap> screen;
  // Backing images replaced or dropped while a painter was still on them: freed with the
  // painter's last use.
  std::vector<std::unique_ptr<Bitmap>> retired;
  PainterSurface nullSurface{static_cast<QImage*>(nullptr)};
  int begun = 0;
};

PainterPool& Pool() {
  static PainterPool* pool = new PainterPool;  // lives to the end of the process
  return *pool;
}

bool InUse(const Bitmap& b) { return Pool().byDevice.count(&QtImage(b)) != 0; }

void Retire(std::unique_ptr<Bitmap> old) {
  if (old && InUse(*old)) Pool().retired.push_back(std::move(old));
}

void FreeRetired() {
  auto& r = Pool().retired;
  r.erase(std::remove_if(r.begin(), r.end(), [](const auto& b) { return !InUse(*b); }), r.end());
}

Surface* AcquireImage(QImage* image) {
  PainterPool& pool = Pool();
  PoolEntry& e = pool.byDevice[image];
  if (!e.surface) {
    e.surface = std::make_unique<PainterSurface>(image);
    ++pool.begun;
  }
  ++e.uses;
  return e.surface.get();
}

}  // namespace

Surface* AcquireDeviceSurface(QPaintDevice* device) {
  PainterPool& pool = Pool();
  PoolEntry& e = pool.byDevice[device];
  if (!e.surface) {
    e.surface = std::make_unique<PainterSurface>(device);
    ++pool.begun;
  }
  ++e.uses;
  return e.surface.get();
}

void RegisterWindowImage(WindowId window, int width, int height) {
  if (window == 0) return;
  auto& slot = Pool().windowImages[window];
  if (slot && slot->width() == width && slot->height() == height) return;
  auto fresh = std::make_unique<Bitmap>(width, height, BitmapFormat::kRgb32);
  if (slot && slot->isValid() && fresh->isValid()) {
    QPainter p(&QtImage(*fresh));
    p.drawImage(0, 0, QtImage(*slot));
  }
  Retire(std::move(slot));
  slot = std::move(fresh);
}

void UnregisterWindowImage(WindowId window) {
  auto it = Pool().windowImages.find(window);
  if (it == Pool().windowImages.end()) return;
  Retire(std::move(it->second));
  Pool().windowImages.erase(it);
}

bool HasWindowImage(WindowId window) { return WindowImage(window) != nullptr; }

Bitmap* WindowImage(WindowId window) {
  auto it = Pool().windowImages.find(window);
  return it == Pool().windowImages.end() ? nullptr : it->second.get();
}

Surface* AcquireWindowSurface(WindowId window) {
  if (Bitmap* b = WindowImage(window)) return AcquireBitmapSurface(*b);
  PainterPool& pool = Pool();
  if (!pool.screen) pool.screen = std::make_unique<Bitmap>(1, 1, BitmapFormat::kRgb32);
  return AcquireBitmapSurface(*pool.screen);
}

Surface* AcquireBitmapSurface(Bitmap& bitmap) {
  if (!bitmap.isValid()) return AcquireNullSurface();
  return AcquireImage(&QtImage(bitmap));
}

Surface* AcquireNullSurface() { return &Pool().nullSurface; }

void ReleaseSurface(Surface* surface) {
  PainterPool& pool = Pool();
  if (!surface || surface == &pool.nullSurface) return;
  auto* ps = static_cast<PainterSurface*>(surface);
  auto it = pool.byDevice.find(ps->device());
  if (it == pool.byDevice.end() || it->second.surface.get() != ps) return;
  if (--it->second.uses <= 0) {
    pool.byDevice.erase(it);
    FreeRetired();
  }
}

int PainterBeginCount() { return Pool().begun; }
int ActivePainterCount() { return static_cast<int>(Pool().byDevice.size()); }

}  // namespace calvora::platform
