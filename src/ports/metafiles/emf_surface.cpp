#include "ports/metafiles/emf_surface.h"

#include <algorithm>
#include <climits>

#include "platform/surfaces/region.h"

namespace calvora {

namespace {

constexpr std::uint32_t kPsSolid = 0, kPsDash = 1, kPsDot = 2, kPsInsideFrame = 6;
constexpr std::uint32_t kR2Not = 6, kR2Xor = 7, kR2Mask = 9, kR2Copy = 13, kR2Merge = 15;
// Wide lines and curves: a geometric pen with square ends and mitred joins, as on the screen.
constexpr std::uint32_t kPsSquareGeometric = 0x10000 | 0x100 | 0x2000;
// Plot strokes: a geometric pen with round ends and joins, which a player that draws smooth
// lines (ours) strokes antialiased.
constexpr std::uint32_t kPsRoundGeometric = 0x10000;
constexpr std::uint32_t kPatternKey = 0xFFFFFFFFu;  // a pattern brush is never reused

Zone BoundsOf(const Point* p, int n) {
  Zone b{INT_MAX, INT_MAX, INT_MIN, INT_MIN, 0, 0};
  for (int i = 0; i < n; ++i) {
    b.left = std::min(b.left, p[i].x);
    b.top = std::min(b.top, p[i].y);
    b.right = std::max(b.right, p[i].x);
    b.bottom = std::max(b.bottom, p[i].y);
  }
  return b;
}

bool Fits16(const Point* p, int n) {
  for (int i = 0; i < n; ++i)
    if (p[i].x < INT16_MIN || p[i].x > INT16_MAX || p[i].y < INT16_MIN || p[i].y > INT16_MAX)
      return false;
  return true;
}

}  // namespace

EmfSurface::EmfSurface(const EmfHeaderInfo& info, int width, int height)
    : builder_(info), width_(width), height_(height) {}

void EmfSurface::comment(const void* data, std::size_t size) {
  if (closed()) return;
  builder_.begin(kEmrGdiComment);
  builder_.putU32(static_cast<std::uint32_t>(size));
  builder_.putBytes(data, size);
  builder_.end();
}

void EmfSurface::setMapping(int windowW, int windowH, int viewportW, int viewportH) {
  if (closed()) return;
  simpleRecord(kEmrSetMapMode, {8});  // MM_ANISOTROPIC
  simpleRecord(kEmrSetWindowExtEx, {windowW, windowH});
  simpleRecord(kEmrSetViewportExtEx, {viewportW, viewportH});
  simpleRecord(kEmrSetBkMode, {1});        // transparent text backgrounds
  simpleRecord(kEmrSetTextAlign, {24});    // text positioned by its baseline
  simpleRecord(kEmrSetPolyFillMode, {1});  // odd-even filling, as on the screen
}

void EmfSurface::close() {
  if (closed()) return;
  for (Selected* s : {&pen_, &brush_, &font_}) {
    if (!s->made) continue;
    // A stock object takes the place of the one deleted (fonts: the system font).
    simpleRecord(kEmrSelectObject, {static_cast<std::int32_t>(
                                       s == &pen_ ? kEmfNullPen
                                                  : s == &brush_ ? kEmfNullBrush
                                                                 : kEmfStockObject | 13)});
    simpleRecord(kEmrDeleteObject, {static_cast<std::int32_t>(s->slot)});
    release(s->slot);
    *s = Selected{};
  }
  builder_.finish();
}

void EmfSurface::simpleRecord(std::uint32_t type, std::initializer_list<std::int32_t> fields) {
  builder_.begin(type);
  for (std::int32_t f : fields) builder_.putI32(f);
  builder_.end();
}

std::uint32_t EmfSurface::freeSlot() {
  for (std::size_t i = 1; i < slots_.size(); ++i) {
    if (!slots_[i]) {
      slots_[i] = true;
      return static_cast<std::uint32_t>(i);
    }
  }
  slots_.push_back(true);
  auto slot = static_cast<std::uint32_t>(slots_.size() - 1);
  builder_.noteHandle(slot);
  return slot;
}

void EmfSurface::release(std::uint32_t slot) {
  if (slot < slots_.size()) slots_[slot] = false;
}

void EmfSurface::replace(Selected& current, std::uint32_t newSlot, const PenKey& key) {
  simpleRecord(kEmrSelectObject, {static_cast<std::int32_t>(newSlot)});
  if (current.made) {
    simpleRecord(kEmrDeleteObject, {static_cast<std::int32_t>(current.slot)});
    release(current.slot);
  }
  current = Selected{true, newSlot, key};
}

void EmfSurface::selectStock(Selected& current, std::uint32_t stock) {
  if (!current.made && current.slot == stock) return;
  simpleRecord(kEmrSelectObject, {static_cast<std::int32_t>(stock)});
  if (current.made) {
    simpleRecord(kEmrDeleteObject, {static_cast<std::int32_t>(current.slot)});
    release(current.slot);
  }
  current = Selected{false, stock, {}};
}

EmfSurface::PenKey EmfSurface::WidePen(int width, platform::Rgba colour) {
  if (width <= 1) return PenKey{kPsSolid, 1, EmfColour(colour)};
  return PenKey{kPsSquareGeometric | kPsSolid, width, EmfColour(colour)};
}

void EmfSurface::selectPen(std::optional<PenKey> pen) {
  if (!pen) return selectStock(pen_, kEmfNullPen);
  if (pen_.made && pen_.key == *pen) return;
  std::uint32_t slot = freeSlot();
  if (pen->style & kPsSquareGeometric) {
    builder_.begin(kEmrExtCreatePen);
    builder_.putU32(slot);
    for (int i = 0; i < 4; ++i) builder_.putU32(0);  // no brush bitmap
    builder_.putU32(pen->style);
    builder_.putI32(pen->width);
    builder_.putU32(0);  // BS_SOLID
    builder_.putU32(pen->colour);
    builder_.putU32(0);
    builder_.putU32(0);  // no dash entries
  } else {
    builder_.begin(kEmrCreatePen);
    builder_.putU32(slot);
    builder_.putU32(pen->style);
    builder_.putI32(pen->width);
    builder_.putI32(0);
    builder_.putU32(pen->colour);
  }
  builder_.end();
  replace(pen_, slot, *pen);
}

void EmfSurface::selectSolidBrush(std::optional<platform::Rgba> colour) {
  if (!colour) return selectStock(brush_, kEmfNullBrush);
  PenKey key{0, 0, EmfColour(*colour)};
  if (brush_.made && brush_.key == key) return;
  std::uint32_t slot = freeSlot();
  builder_.begin(kEmrCreateBrushIndirect);
  builder_.putU32(slot);
  builder_.putU32(0);  // BS_SOLID
  builder_.putU32(key.colour);
  builder_.putU32(0);
  builder_.end();
  replace(brush_, slot, key);
}

void EmfSurface::selectPatternBrush(const platform::Pattern8& pattern, std::uint32_t set,
                                    std::uint32_t clear) {
  std::uint32_t slot = freeSlot();
  builder_.begin(kEmrCreateDibPatternBrushPt);
  builder_.putU32(slot);
  builder_.putU32(0);   // the colours are in the bitmap's own table
  builder_.putU32(32);  // bitmap info right after these fields
  builder_.putU32(48);
  builder_.putU32(80);
  builder_.putU32(32);
  const std::int32_t info[] = {40, 8, 8};
  for (std::int32_t v : info) builder_.putI32(v);
  builder_.putU16(1);  // planes
  builder_.putU16(1);  // one bit per pixel
  const std::uint32_t rest[] = {0, 32, 0, 0, 2, 0};
  for (std::uint32_t v : rest) builder_.putU32(v);
  for (std::uint32_t c : {clear, set}) {  // table entries blue, green, red, 0
    builder_.putU8(static_cast<std::uint8_t>(c >> 16));
    builder_.putU8(static_cast<std::uint8_t>(c >> 8));
    builder_.putU8(static_cast<std::uint8_t>(c));
    builder_.putU8(0);
  }
  for (int row = 7; row >= 0; --row) {  // the bottom row first
    builder_.putU8(pattern.rows[row]);
    builder_.putU8(0);
    builder_.putU8(0);
    builder_.putU8(0);
  }
  builder_.end();
  replace(brush_, slot, PenKey{kPatternKey, 0, 0});
}

std::uint32_t EmfSurface::rop2() const {
  switch (mode_) {
    case platform::RasterMode::kXor: return kR2Xor;
    case platform::RasterMode::kNot: return kR2Not;
    default: return kR2Copy;
  }
}

void EmfSurface::setRop2(std::uint32_t rop) {
  if (rop == writtenRop_) return;
  simpleRecord(kEmrSetRop2, {static_cast<std::int32_t>(rop)});
  writtenRop_ = rop;
}

void EmfSurface::setClip(const platform::Region* clip) {
  if (closed() || (!clip && !clipped_)) return;
  builder_.begin(kEmrExtSelectClipRgn);
  if (!clip) {
    builder_.putU32(0);
    builder_.putU32(5);  // RGN_COPY with no region: no clip
    builder_.end();
    clipped_ = false;
    return;
  }
  std::vector<Zone> boxes = clip->boxes();
  auto n = static_cast<std::uint32_t>(boxes.size());
  builder_.putU32(32 + 16 * n);
  builder_.putU32(5);
  builder_.putU32(32);  // region data header: size, rectangles, count, their bytes, bounds
  builder_.putU32(1);
  builder_.putU32(n);
  builder_.putU32(16 * n);
  builder_.putRect(clip->bounds());
  for (const Zone& b : boxes) builder_.putRect(b);
  builder_.end();
  clipped_ = true;
}

void EmfSurface::setRasterMode(platform::RasterMode mode) { mode_ = mode; }

void EmfSurface::fillRect(const Zone& r, platform::Rgba colour) {
  if (closed()) return;
  setRop2(rop2());
  selectPen(std::nullopt);
  selectSolidBrush(colour);
  // Without a pen the device leaves out the right column and bottom row.
  builder_.begin(kEmrRectangle);
  builder_.putRect(Zone{r.left, r.top, r.right + 1, r.bottom + 1, 0, 0});
  builder_.end();
}

void EmfSurface::points16or32(std::uint32_t type16, std::uint32_t type32, const Point* points,
                              int count) {
  const bool small = Fits16(points, count);
  builder_.begin(small ? type16 : type32);
  builder_.putRect(BoundsOf(points, count));
  builder_.putU32(static_cast<std::uint32_t>(count));
  for (int i = 0; i < count; ++i) {
    if (small) {
      builder_.putU16(static_cast<std::uint16_t>(points[i].x));
      builder_.putU16(static_cast<std::uint16_t>(points[i].y));
    } else {
      builder_.putI32(points[i].x);
      builder_.putI32(points[i].y);
    }
  }
  builder_.end();
}

void EmfSurface::fillPolygon(const Point* points, int count, platform::Rgba fill,
                             const platform::Rgba* outline) {
  if (closed() || count <= 0) return;
  setRop2(rop2());
  if (outline) selectPen(PenKey{kPsSolid, 1, EmfColour(*outline)});
  else selectPen(std::nullopt);
  selectSolidBrush(fill);
  points16or32(kEmrPolygon16, kEmrPolygon, points, count);
}

void EmfSurface::patternPass(const Point* points, int count, const platform::Pattern8& pattern,
                             std::uint32_t rop, std::uint32_t set, std::uint32_t clear) {
  setRop2(rop);
  selectPatternBrush(pattern, set, clear);
  points16or32(kEmrPolygon16, kEmrPolygon, points, count);
}

void EmfSurface::fillPatternPolygon(const Point* points, int count,
                                    const platform::Pattern8& pattern, platform::Rgba colour) {
  if (closed() || count <= 0) return;
  selectPen(std::nullopt);
  const std::uint32_t c = EmfColour(colour);
  if (mode_ == platform::RasterMode::kCopy) {
    // Clear bits must leave the picture alone: the set pixels are first cleared to black
    // (AND with black, clear bits AND with white), then the colour is added (OR).
    patternPass(points, count, pattern, kR2Mask, 0x000000, 0xFFFFFF);
    patternPass(points, count, pattern, kR2Merge, c, 0x000000);
  } else {
    patternPass(points, count, pattern, kR2Xor, c, 0x000000);
  }
}

void EmfSurface::polyline(const Point* points, int count, int width, platform::Rgba colour) {
  if (closed() || count <= 0) return;
  setRop2(rop2());
  selectPen(WidePen(width, colour));
  if (count == 2) {
    simpleRecord(kEmrMoveToEx, {points[0].x, points[0].y});
    simpleRecord(kEmrLineTo, {points[1].x, points[1].y});
    return;
  }
  points16or32(kEmrPolyline16, kEmrPolyline, points, count);
}

bool EmfSurface::smoothLine(Point from, Point to, int width, platform::Rgba colour) {
  if (closed()) return false;
  setRop2(rop2());
  selectPen(PenKey{kPsRoundGeometric | kPsSolid, std::max(width, 1), EmfColour(colour)});
  simpleRecord(kEmrMoveToEx, {from.x, from.y});
  simpleRecord(kEmrLineTo, {to.x, to.y});
  return true;
}

void EmfSurface::frameRect(const Zone& r, int width, platform::FrameStyle style,
                           platform::Rgba colour) {
  if (closed()) return;
  setRop2(rop2());
  std::uint32_t ps = kPsInsideFrame;
  if (width <= 1 && style == platform::FrameStyle::kDot) ps = kPsDot;
  if (width <= 1 && style == platform::FrameStyle::kDash) ps = kPsDash;
  selectPen(PenKey{ps, std::max(width, 1), EmfColour(colour)});
  selectSolidBrush(std::nullopt);
  builder_.begin(kEmrRectangle);
  builder_.putRect(r);
  builder_.end();
}

void EmfSurface::ellipse(const Zone& r, bool fill, platform::Rgba colour) {
  if (closed()) return;
  setRop2(rop2());
  Zone box = r;
  if (fill) {
    selectPen(std::nullopt);
    selectSolidBrush(colour);
    box.right += 1;
    box.bottom += 1;
  } else {
    selectPen(PenKey{kPsSolid, 1, EmfColour(colour)});
    selectSolidBrush(std::nullopt);
  }
  builder_.begin(kEmrEllipse);
  builder_.putRect(box);
  builder_.end();
}

void EmfSurface::fillBezier(const Point* points, int count, platform::Rgba colour) {
  if (closed() || count < 4) return;
  setRop2(rop2());
  selectPen(std::nullopt);
  selectSolidBrush(colour);
  simpleRecord(kEmrBeginPath, {});
  simpleRecord(kEmrMoveToEx, {points[0].x, points[0].y});
  points16or32(kEmrPolyBezierTo16, kEmrPolyBezierTo, points + 1, (count - 1) / 3 * 3);
  simpleRecord(kEmrCloseFigure, {});
  simpleRecord(kEmrEndPath, {});
  builder_.begin(kEmrFillPath);
  builder_.putRect(BoundsOf(points, count));
  builder_.end();
}

void EmfSurface::strokeBezier(const Point* points, int count, int width, platform::Rgba colour) {
  if (closed() || count < 4) return;
  setRop2(rop2());
  selectPen(WidePen(width, colour));
  simpleRecord(kEmrMoveToEx, {points[0].x, points[0].y});
  points16or32(kEmrPolyBezierTo16, kEmrPolyBezierTo, points + 1, (count - 1) / 3 * 3);
}

void EmfSurface::arc(const Zone& r, Point start, Point end, int width, platform::Rgba colour) {
  if (closed()) return;
  setRop2(rop2());
  selectPen(WidePen(width, colour));
  builder_.begin(kEmrArc);
  builder_.putRect(r);
  for (Point p : {start, end}) {
    builder_.putI32(p.x);
    builder_.putI32(p.y);
  }
  builder_.end();
}

void EmfSurface::setPixel(int x, int y, platform::Rgba colour) {
  if (closed()) return;
  setRop2(rop2());
  simpleRecord(kEmrSetPixelV, {x, y, static_cast<std::int32_t>(EmfColour(colour))});
}

platform::Rgba EmfSurface::pixel(int, int) const { return platform::Rgba{255, 255, 255, 255}; }

void EmfSurface::fillRegion(const platform::Region& region, platform::Rgba colour) {
  for (const Zone& b : region.boxes())
    fillRect(Zone{b.left, b.top, b.right, b.bottom, 0, 0}, colour);
}

void EmfSurface::invertRect(const Zone& r) {
  if (closed()) return;
  setRop2(kR2Not);
  selectPen(std::nullopt);
  selectSolidBrush(platform::Rgba{0, 0, 0, 255});
  builder_.begin(kEmrRectangle);
  builder_.putRect(Zone{r.left, r.top, r.right + 1, r.bottom + 1, 0, 0});
  builder_.end();
}

void EmfSurface::invertRegion(const platform::Region& region) {
  for (const Zone& b : region.boxes()) invertRect(b);
}

void EmfSurface::frameRegion(const platform::Region& region, int w, int h,
                             platform::Rgba colour) {
  platform::Region border = region;
  border.subtract(region.eroded(w, h));
  fillRegion(border, colour);
}

}  // namespace calvora
