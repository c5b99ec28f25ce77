#include "ports/ports/dc_pool.h"

#include <algorithm>
#include <list>
#include <map>

#include "platform/surfaces/painter_pool.h"
#include "ports/ports/bezier_flatten.h"
#include "ports/ports/line_patterns.h"
#include "ports/ports/portdc.h"
#include "ports/ports/print_env.h"

namespace calvora {

namespace {

// Surfaces from the platform's painter pool.
class PainterPoolProvider : public SurfaceProvider {
 public:
  platform::Surface* open(int kind, const Portdc* d) override {
    switch (kind) {
      case kPortWindow:
      case kPortOther: return platform::AcquireWindowSurface(d ? d->window : 0);
      case kPortMemory:
        return d && d->bitmap ? platform::AcquireBitmapSurface(*d->bitmap)
                              : platform::AcquireNullSurface();
      case kPortPrinter: {
        PrinterDevice* p = CurrentPrinterDevice();
        platform::Surface* s = p ? p->surface() : nullptr;
        return s ? s : platform::AcquireNullSurface();
      }
      default: return d && d->surface ? d->surface : platform::AcquireNullSurface();
    }
  }
  void close(int kind, platform::Surface* s) override {
    if (kind == kPortWindow || kind == kPortOther || kind == kPortMemory) {
      platform::ReleaseSurface(s);
    } else if (kind == kPortPrinter) {
      if (PrinterDevice* p = CurrentPrinterDevice()) p->releaseSurface(s);
    }
  }
};

SurfaceProvider* g_provider = nullptr;

struct PoolEntry {
  VirtualDc* dc;
  int uses;
};

struct PaintState {
  std::uintptr_t window = 0;
  std::optional<platform::Region> update;
};

struct Pool {
  std::list<PoolEntry> lists[7];
  PaintState paint;
};

Pool& ThePool() {
  static auto* pool = new Pool;
  return *pool;
}

int KindOf(const oMeasurePort* port) { return port && port->portdc ? port->portdc->kind : 0; }

std::list<PoolEntry>* ListOf(int kind) {
  if (kind < 0 || kind >= 7) return nullptr;
  return &ThePool().lists[kind];
}

void DestroyEntries(int kind) {
  std::list<PoolEntry>* list = ListOf(kind);
  if (!list) return;
  std::list<PoolEntry> doomed;
  doomed.swap(*list);
  for (PoolEntry& e : doomed) delete e.dc;
}

void ReleaseUse(int kind, VirtualDc* dc) {
  std::list<PoolEntry>* list = ListOf(kind);
  if (!list || !dc) return;
  for (auto it = list->begin(); it != list->end(); ++it) {
    if (it->dc != dc) continue;
    if (it->uses <= 1) {
      list->erase(it);
      delete dc;
    } else {
      --it->uses;
    }
    return;
  }
}

}  // namespace

void SetSurfaceProvider(SurfaceProvider* provider) { g_provider = provider; }

SurfaceProvider& CurrentSurfaceProvider() {
  static PainterPoolProvider painterPool;
  return g_provider ? *g_provider : painterPool;
}

VirtualDc::VirtualDc(oMeasurePort* port, int kind) : owner(port), kind_(kind) {
  const Portdc* d = port ? port->portdc : nullptr;
  if (kind == kPortPrinter) PrintEnv::SetExists(true);
  surface_ = CurrentSurfaceProvider().open(kind, d);
  if (kind == kPortWindow || kind == kPortOther) {
    if (const platform::Region* update = PaintRegionFor(d ? d->window : 0)) paintClip_ = *update;
  }
}

VirtualDc::~VirtualDc() {
  CurrentSurfaceProvider().close(kind_, surface_);
  if (kind_ == kPortPrinter) PrintEnv::SetExists(false);
}

bool VirtualDc::isFor(const oMeasurePort* port) const {
  switch (kind_) {
    case kPortWindow: {
      std::uintptr_t mine = owner && owner->portdc ? owner->portdc->window : 0;
      std::uintptr_t theirs = port && port->portdc ? port->portdc->window : 0;
      return mine == theirs;
    }
    case kPortPrinter: return PrintEnv::Exists();
    default: return owner == port;
  }
}

void VirtualDc::selectClip(const platform::Region* region) {
  if (kind_ == kPortMetafile || kind_ == kPortEnhMetafile) return;
  if (region) clip_ = *region;
  else clip_.reset();
}

platform::Surface* VirtualDc::prepared() {
  if (!hasDevice()) return nullptr;
  if (paintClip_ && clip_) {
    platform::Region both = *clip_;
    both.intersect(*paintClip_);
    surface_->setClip(&both);
  } else if (paintClip_) {
    surface_->setClip(&*paintClip_);
  } else {
    surface_->setClip(clip_ ? &*clip_ : nullptr);
  }
  surface_->setRasterMode(rasterMode);
  return surface_;
}

void VirtualDc::segment(int x1, int y1, int x2, int y2) {
  platform::Surface* s = prepared();
  if (!s) return;
  if (x1 > x2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const int w = penWidth;
  if (smoothStrokes && lineStyle == kLineSolid && rasterMode == platform::RasterMode::kCopy &&
      s->smoothLine(Point{x1, y1}, Point{x2, y2}, w, colour))
    return;
  Point pts[6];
  int n;
  if (x1 != x2 && y1 != y2) {
    n = 6;
    if (y2 < y1) {
      Point up[6] = {{x1, y1}, {x2, y2}, {x2 + w, y2}, {x2 + w, y2 + w}, {x1 + w, y1 + w},
                     {x1, y1 + w}};
      std::copy(up, up + 6, pts);
    } else {
      Point down[6] = {{x1, y1}, {x1, y1 + w}, {x2, y2 + w}, {x2 + w, y2 + w}, {x2 + w, y2},
                       {x1 + w, y1}};
      std::copy(down, down + 6, pts);
    }
  } else {
    n = 4;
    if (y1 > y2) std::swap(y1, y2);
    Point box[4] = {{x1, y1}, {x2 + w, y1}, {x2 + w, y2 + w}, {x1, y2 + w}};
    std::copy(box, box + 4, pts);
  }
  if (lineStyle >= 1 && lineStyle <= 3) {
    s->fillPatternPolygon(pts, n, LinePattern(lineStyle, SegmentDirection(x2 - x1, y2 - y1)),
                          colour);
  } else {
    s->fillPolygon(pts, n, colour, nullptr);
  }
}

void VirtualDc::rectangle(const Zone& zone, bool fill, bool /*withColour*/) {
  platform::Surface* s = prepared();
  if (!s) return;
  if (fill) s->fillRect(zone, colour);
  else s->frameRect(zone, penWidth, platform::FrameStyle::kSolid, colour);
}

void VirtualDc::frameRect(const Zone& zone) {
  platform::Surface* s = prepared();
  if (!s) return;
  platform::FrameStyle style = platform::FrameStyle::kSolid;
  if (penWidth < 2 && lineStyle == kLineDotted) style = platform::FrameStyle::kDot;
  if (penWidth < 2 && lineStyle == kLineDashed) style = platform::FrameStyle::kDash;
  s->frameRect(zone, penWidth, style, colour);
}

void VirtualDc::frameRegion(const platform::Region& region) {
  if (platform::Surface* s = prepared()) s->frameRegion(region, penWidth, penWidth, colour);
}

void VirtualDc::ellipse(const Zone& zone, bool fill) {
  if (platform::Surface* s = prepared()) s->ellipse(zone, fill, colour);
}

void VirtualDc::polygon(int count, const Point* points, bool fill, const Rgba* outline) {
  platform::Surface* s = prepared();
  if (!s || count <= 0) return;
  if (fill) s->fillPolygon(points, count, colour, outline);
  else s->polyline(points, count, 1, outline ? *outline : colour);
}

void VirtualDc::dot(int x, int y) {
  platform::Surface* s = prepared();
  if (!s) return;
  if (penWidth > 1) {
    int h = penWidth / 2;
    s->ellipse(Zone{x - h, y - h, x + h, y + h, 0, 0}, true, colour);
  } else {
    s->setPixel(x, y, colour);
  }
}

void VirtualDc::fillBezier(const Point* points, int count) {
  platform::Surface* s = prepared();
  if (!s) return;
  if (kind_ == kPortMetafile) {  // the old metafile format has no curves: a polygon instead
    std::vector<Point> flat = FlattenBezier(points, count);
    s->fillPolygon(flat.data(), static_cast<int>(flat.size()), colour, nullptr);
  } else {
    s->fillBezier(points, count, colour);
  }
}

void VirtualDc::strokeBezier(const Point* points, int count) {
  platform::Surface* s = prepared();
  if (!s) return;
  if (kind_ == kPortMetafile) {
    std::vector<Point> flat = FlattenBezier(points, count);
    s->polyline(flat.data(), static_cast<int>(flat.size()), penWidth, colour);
  } else {
    s->strokeBezier(points, count, penWidth, colour);
  }
}

Rgba VirtualDc::getPixel(int x, int y) {
  platform::Surface* s = prepared();
  return s ? s->pixel(x, y) : kOpaqueBlack;
}

void VirtualDc::invertRect(const Zone& zone) {
  if (platform::Surface* s = prepared()) s->invertRect(zone);
}

VirtualDc* AcquireDc(oMeasurePort* port, int kind) {
  if (kind == kPortOwnKind) kind = KindOf(port);
  std::list<PoolEntry>* list = ListOf(kind);
  if (!list) return nullptr;
  for (PoolEntry& e : *list) {
    if (e.dc->isFor(port)) {
      ++e.uses;
      return e.dc;
    }
  }
  auto* dc = new VirtualDc(port, kind);
  list->push_back(PoolEntry{dc, 1});
  return dc;
}

DcScope::DcScope(oMeasurePort* port) : kind_(KindOf(port)) { dc_ = AcquireDc(port, kind_); }

DcScope DcScope::FirstOfKind(int kind) {
  DcScope scope;
  std::list<PoolEntry>* list = ListOf(kind);
  if (list && !list->empty()) {
    ++list->front().uses;
    scope.dc_ = list->front().dc;
    scope.kind_ = kind;
  }
  return scope;
}

DcScope::DcScope(DcScope&& other) noexcept : dc_(other.dc_), kind_(other.kind_) {
  other.dc_ = nullptr;
  other.kind_ = kPortOwnKind;
}

DcScope::~DcScope() {
  if (kind_ < kPortOwnKind) ReleaseUse(kind_, dc_);
}

void ReleaseDcFor(oMeasurePort* port) {
  if (!port || !port->portdc) return;
  std::list<PoolEntry>* list = ListOf(port->portdc->kind);
  if (!list) return;
  for (auto it = list->begin(); it != list->end(); ++it) {
    if (!it->dc->isFor(port)) continue;
    if (it->uses <= 1) {
      VirtualDc* dc = it->dc;
      list->erase(it);
      delete dc;
      return;
    }
    --it->uses;
  }
}

void ReleasePoolKind(int kind) { DestroyEntries(kind); }

int PoolUses(int kind) {
  int n = 0;
  if (std::list<PoolEntry>* list = ListOf(kind))
    for (const PoolEntry& e : *list) n += e.uses;
  return n;
}

int PoolDevices(int kind) {
  std::list<PoolEntry>* list = ListOf(kind);
  return list ? static_cast<int>(list->size()) : 0;
}

void BeginPortPaint(std::uintptr_t window, const platform::Region& update) {
  DestroyEntries(kPortWindow);
  ThePool().paint.window = window;
  ThePool().paint.update = update;
}

void EndPortPaint(std::uintptr_t window) {
  if (ThePool().paint.window != window) return;
  ThePool().paint = PaintState{};
  DestroyEntries(kPortWindow);
}

const platform::Region* PaintRegionFor(std::uintptr_t window) {
  const PaintState& p = ThePool().paint;
  if (!p.update || p.window != window || window == 0) return nullptr;
  return &*p.update;
}

void InitDcPool() {}

void ShutdownDcPool() {
  for (int kind = 0; kind < 7; ++kind) DestroyEntries(kind);
}

}  // namespace calvora
