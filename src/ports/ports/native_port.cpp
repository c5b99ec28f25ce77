#include "ports/ports/native_port.h"

#include <memory>

#include "core/errors.h"
#include "ports/ports/dc_pool.h"
#include "ports/ports/native_shapes.h"
#include "ports/ports/portdc.h"
#include "ports/ports/region.h"

namespace calvora {

namespace {

struct OpenLine {
  LineState state;
  std::unique_ptr<DcScope> scope;
};

OpenLine& Line() {
  static OpenLine line;
  return line;
}

platform::RasterMode ModeOf(int mode) {
  return mode == 2 ? platform::RasterMode::kXor : platform::RasterMode::kCopy;
}

void CloseLine() {
  OpenLine& l = Line();
  l.state.open = false;
  l.state.owner = nullptr;
  if (l.scope && l.scope->valid()) {
    l.scope->dc()->rasterMode = platform::RasterMode::kCopy;
    l.scope->dc()->lineStyle = kLineSolid;
    l.scope->dc()->smoothStrokes = false;
  }
  l.scope.reset();
}

}  // namespace

const LineState& CurrentLine() { return Line().state; }

oNativePort::oNativePort(Portdc* d, int s, std::uint32_t f) : oGraphPort(d, s, f) {}

oObject* oNativePort::clone() const { return new oNativePort(*this); }

Zone oNativePort::toDevice(const Zone& z) const {
  Zone d = z;
  return OffsetZone(d, originX, originY);
}

void oNativePort::setPort() {
  AcquireDc(this, kPortOwnKind);
  ++heldUses_;
}

void oNativePort::unsetPort() {
  if (heldUses_ <= 0) return;
  --heldUses_;
  ReleaseDcFor(this);
}


oNativePort::~oNativePort() { releaseDevices(); }

void oNativePort::releaseDevices() {
  if (Line().state.open && Line().state.owner == this) CloseLine();
  while (heldUses_ > 0) {
    --heldUses_;
    ReleaseDcFor(this);
  }
}

void oNativePort::startDeluxeLine(int width, const Rgba& colour, int style, int mode) {
  OpenLine& l = Line();
  if (l.state.open) {
    CALVORA_INTERNAL_CHECK("missing endLine");
    CloseLine();  // the old line's device use is given back before the new one is taken
  }
  l.state.open = true;
  l.state.owner = this;
  l.scope = std::make_unique<DcScope>(this);
  if (l.scope->valid()) {
    VirtualDc* dc = l.scope->dc();
    dc->penWidth = width;
    dc->colour = colour;
    dc->rasterMode = ModeOf(mode);
    dc->lineStyle = style;
  }
}

void oNativePort::startSmoothLine(int width, const Rgba& colour, int style, int mode) {
  startDeluxeLine(width, colour, style, mode);
  OpenLine& l = Line();
  if (l.scope && l.scope->valid()) l.scope->dc()->smoothStrokes = true;
}

void oNativePort::startLine(int width) { startDeluxeLine(width, foreColor, 0, 1); }

void oNativePort::moveTo(int x, int y) {
  Line().state.x = x;
  Line().state.y = y;
}

void oNativePort::move(int dx, int dy) {
  Line().state.x += dx;
  Line().state.y += dy;
}

void oNativePort::lineTo(int x, int y) {
  OpenLine& l = Line();
  if (!l.state.open) return;
  if (l.scope && l.scope->valid())
    l.scope->dc()->segment(l.state.x + originX, l.state.y + originY, x + originX, y + originY);
  l.state.x = x;
  l.state.y = y;
}

int oNativePort::line(int dx, int dy) {
  OpenLine& l = Line();
  if (!l.state.open) return 0;
  lineTo(l.state.x + dx, l.state.y + dy);
  return l.state.x;
}

void oNativePort::dotAt(int x, int y) {
  OpenLine& l = Line();
  if (!l.state.open) {
    CALVORA_INTERNAL_CHECK("dotAt");
    return;
  }
  l.state.x = x;
  l.state.y = y;
  if (l.scope && l.scope->valid()) l.scope->dc()->dot(x + originX, y + originY);
}

void oNativePort::endLine() {
  if (Line().state.open) CloseLine();
}

void oNativePort::paintZone(const Zone& zone, const Rgba& colour) {
  DcScope scope(this);
  if (!scope.valid()) return;
  scope.dc()->colour = colour;
  scope.dc()->rectangle(toDevice(zone), true, true);
}

void oNativePort::eraseZone(const Zone& zone) { paintZone(zone, backColor); }

void oNativePort::eraseArea(pRegion* region) { PaintRegion(region, this); }

void oNativePort::paintPolygon(int count, Point* points, const Rgba* fill, int mode, int width,
                               int) {
  for (int i = 0; i < count; ++i) {
    points[i].x += originX;
    points[i].y += originY;
  }
  DcScope scope(this);
  if (!scope.valid()) return;
  VirtualDc* dc = scope.dc();
  dc->rasterMode = ModeOf(mode);
  if (fill) {
    dc->colour = *fill;
    Rgba outline = width ? foreColor : *fill;
    dc->polygon(count, points, true, &outline);
  } else {
    Rgba pen = width ? foreColor : dc->colour;
    dc->polygon(count, points, false, &pen);
  }
}

void oNativePort::frameZone(const Zone& zone, int width, const Rgba& colour, int style, int mode) {
  DcScope scope(this);
  if (!scope.valid()) return;
  VirtualDc* dc = scope.dc();
  dc->rasterMode = ModeOf(mode);
  dc->penWidth = width;
  dc->colour = colour;
  dc->lineStyle = style;
  dc->frameRect(toDevice(zone));
  dc->lineStyle = kLineSolid;
}

void oNativePort::paintCircle(const Zone& zone) {
  DcScope scope(this);
  if (!scope.valid()) return;
  scope.dc()->colour = foreColor;
  scope.dc()->ellipse(toDevice(zone), true);
}

void oNativePort::integralSign(const Zone& zone, int spacing, int count, int flags, int width,
                               int orientation) {
  DcScope scope(this);
  if (!scope.valid()) return;
  VirtualDc* dc = scope.dc();
  dc->penWidth = width;
  dc->colour = foreColor;
  dc->fillColour = backColor;
  const bool stacked = orientation != 0;
  const bool narrow = false;
  Zone z = toDevice(zone);
  const int step = stacked ? (orientation < 0 ? spacing : -spacing) : spacing;
  for (int i = 0; i < count; ++i) {
    Zone at = z;
    if (stacked) at.top += i * step, at.bottom += i * step;
    else at.left += i * step, at.right += i * step;
    auto outline = IntegralGlyphOutline(at, width, narrow, stacked);
    dc->fillBezier(outline.data(), static_cast<int>(outline.size()));
  }
  if (!(flags & 3)) return;
  platform::Surface* s = dc->prepared();
  if (!s) return;
  const int f = (width + 3) / 4;
  if (!stacked) {
    Zone box = SideRingBox(z, spacing, count);
    if (flags & 2) {
      auto ring = ArrowRingOutline(box, f, flags & 1);
      s->fillBezier(ring.data(), static_cast<int>(ring.size()), foreColor);
    } else {
      auto ring = RingOutline(box, f);
      s->fillBezier(ring.data(), static_cast<int>(ring.size()), foreColor);
    }
    return;
  }
  StackedRing ring = StackedRingShape(z, spacing, count, flags, f, orientation < 0);
  if (!ring.fullEllipse) s->polyline(ring.chevron.data(), 3, f, foreColor);
  s->arc(ring.box, ring.arcStart, ring.arcEnd, f, foreColor);
}

void oNativePort::paintHorn(const Zone& zone, int width, int corner, bool vertical) {
  DcScope scope(this);
  if (!scope.valid()) return;
  VirtualDc* dc = scope.dc();
  dc->penWidth = width;
  dc->colour = foreColor;
  auto outline = HornOutline(toDevice(zone), width, corner, vertical);
  dc->fillBezier(outline.data(), static_cast<int>(outline.size()));
}

void oNativePort::clipToZone(const Zone* zone) {
  Zone c = frame;
  if (zone && !IntersectZones(frame, *zone, c)) c = Zone{frame.left, frame.top, frame.left, frame.top, 0, 0};
  clip = c;
  Zone dev = toDevice(c);
  platform::Region region(Zone{dev.left, dev.top, dev.right + 1, dev.bottom + 1, 0, 0});
  if (portdc && portdc->kind == kPortWindow)
    if (const platform::Region* update = PaintRegionFor(portdc->window)) region.intersect(*update);
  DcScope scope(this);
  if (scope.valid()) scope.dc()->selectClip(&region);
}

void oNativePort::setColors(const Rgba* fore, const Rgba* back) {
  foreColor = fore ? *fore : kOpaqueBlack;
  backColor = back ? *back : kOpaqueWhite;
}

void HatchRect(oGraphPort& port, const Zone& zone, int inset, int lineWidth, int firstOffset,
               int step) {
  Zone box{zone.left + inset, zone.top + inset, zone.right - inset, zone.bottom - inset, 0, 0};
  const int h = box.bottom - box.top, wd = box.right - box.left;
  if (step <= 0) return;
  port.startDeluxeLine(lineWidth, Rgba{64, 64, 64, 255}, 0, 1);
  for (int d = firstOffset; d < h + wd; d += step) {
    Point from{box.left + d - h, box.bottom}, to{box.left + d, box.top};
    if (d < h) from = Point{box.left, box.bottom - (h - d)};
    if (d > wd) to = Point{box.right, box.top + d - wd};
    port.moveTo(from.x, from.y);
    port.lineTo(to.x, to.y);
  }
  port.endLine();
}

}  // namespace calvora
