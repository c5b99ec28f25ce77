#include "ports/metafiles/emf_player.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "platform/surfaces/bitmap.h"
#include "platform/system/codepage.h"
#include "platform/surfaces/fonts.h"
#include "platform/surfaces/region.h"
#include "platform/surfaces/surface.h"
#include "platform/surfaces/surface_limits.h"
#include "ports/metafiles/emf_records.h"
#include "ports/ports/packed_dib.h"
#include "ports/ports/wide_text.h"

namespace calvora {
namespace {

using Bytes = std::vector<std::uint8_t>;
using platform::ClampCoordinate;

constexpr std::uint32_t kEmrSetWindowOrgEx = 10;
constexpr std::uint32_t kEmrSetViewportOrgEx = 12;
constexpr std::uint32_t kR2Not = 6, kR2Xor = 7, kR2Mask = 9;
constexpr std::uint32_t kPsNull = 5;

struct PenObj {
  bool null = false;
  int width = 1;
  platform::Rgba colour;
  bool smooth = false;  // a solid geometric pen with round ends and joins: plot strokes
};

// PS_GEOMETRIC with the round end cap and join (both 0) and the solid style.
constexpr std::uint32_t kPsGeometric = 0x10000, kPsCapAndJoin = 0xFF00, kPsStyle = 0xF;
bool SmoothPen(std::uint32_t style) {
  return (style & kPsGeometric) && !(style & kPsCapAndJoin) && (style & kPsStyle) == 0;
}
struct BrushObj {
  bool null = false;
  bool pattern = false;
  platform::Pattern8 bits;
  platform::Rgba colour;  // solid colour, or the colour of the pattern's set bits
};
struct FontObj {
  std::unique_ptr<platform::RealFont> font;
};

platform::Rgba ColourOf(std::uint32_t w) {
  return {static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(w >> 8),
          static_cast<std::uint8_t>(w >> 16), 255};
}

class Player {
 public:
  Player(platform::Surface& s, const Bytes& emf, const Zone& target, const Zone& bounds)
      : s_(s), e_(emf), target_(target), bounds_(bounds) {}

  void play(const std::vector<EmfRecord>& records) {
    for (const EmfRecord& r : records) {
      at_ = r.offset;
      size_ = r.size;
      record(r.type);
    }
    s_.setClip(nullptr);
    s_.setRasterMode(platform::RasterMode::kCopy);
  }

 private:
  // Whether `bytes` bytes from offset `field` of the record lie inside it (and so inside the
  // picture, which the record walk checked): the sum is taken in 64 bits, so that offsets and
  // counts near 2^32 from the record cannot wrap round.
  bool inRecord(std::uint64_t field, std::uint64_t bytes) const {
    return field <= size_ && bytes <= size_ - field;
  }
  std::int32_t i32(std::size_t field) const {
    return inRecord(field, 4) ? EmfI32(e_, at_ + field) : 0;
  }
  std::uint32_t u32(std::size_t field) const {
    return inRecord(field, 4) ? EmfU32(e_, at_ + field) : 0;
  }
  std::int32_t i16(std::size_t field) const {
    if (!inRecord(field, 2)) return 0;
    return static_cast<std::int16_t>(e_[at_ + field] | e_[at_ + field + 1] << 8);
  }

  // Logical units to the surface's device pixels.
  double devX(double x) const {
    return windowExtX_ ? (x - windowOrgX_) * viewportExtX_ / windowExtX_ + viewportOrgX_ : x;
  }
  double devY(double y) const {
    return windowExtY_ ? (y - windowOrgY_) * viewportExtY_ / windowExtY_ + viewportOrgY_ : y;
  }
  double sx() const {
    const double bw = static_cast<double>(bounds_.right) - bounds_.left + 1;
    return bw > 0 ? (static_cast<double>(target_.right) - target_.left) / bw : 1;
  }
  double sy() const {
    const double bh = static_cast<double>(bounds_.bottom) - bounds_.top + 1;
    return bh > 0 ? (static_cast<double>(target_.bottom) - target_.top) / bh : 1;
  }
  // Device units of the picture to the surface, inside the surface's range.
  Point place(double x, double y) const {
    return {ClampCoordinate(target_.left + (x - bounds_.left) * sx()),
            ClampCoordinate(target_.top + (y - bounds_.top) * sy())};
  }
  Point map(double x, double y) const { return place(devX(x), devY(y)); }
  // A rectangle of the record; `shrink` takes that many logical units off its right and
  // bottom edges before mapping (the edges a device leaves out when there is no pen).
  Zone mapRect(std::size_t field, int shrink = 0) const {
    Point a = map(i32(field), i32(field + 4));
    Point b = map(static_cast<double>(i32(field + 8)) - shrink,
                  static_cast<double>(i32(field + 12)) - shrink);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y), 0, 0};
  }
  int scaledWidth(int w) const {
    const double f = windowExtX_ ? static_cast<double>(viewportExtX_) / windowExtX_ : 1;
    return platform::ClampPenWidth(w * f * (sx() + sy()) / 2);
  }
  std::vector<Point> points(std::size_t countField, bool small) const {
    std::vector<Point> out;
    const std::uint32_t n = u32(countField);
    const std::size_t step = small ? 4 : 8;
    for (std::uint32_t i = 0; i < n && countField + 4 + (i + 1) * step <= size_; ++i) {
      const std::size_t f = countField + 4 + i * step;
      out.push_back(small ? map(i16(f), i16(f + 2)) : map(i32(f), i32(f + 4)));
    }
    return out;
  }

  void applyRop() {
    s_.setRasterMode(rop_ == kR2Xor ? platform::RasterMode::kXor
                     : rop_ == kR2Not ? platform::RasterMode::kNot
                                      : platform::RasterMode::kCopy);
  }

  void record(std::uint32_t type) {
    switch (type) {
      case kEmrSetWindowExtEx: windowExtX_ = i32(8), windowExtY_ = i32(12); break;
      case kEmrSetViewportExtEx: viewportExtX_ = i32(8), viewportExtY_ = i32(12); break;
      case kEmrSetWindowOrgEx: windowOrgX_ = i32(8), windowOrgY_ = i32(12); break;
      case kEmrSetViewportOrgEx: viewportOrgX_ = i32(8), viewportOrgY_ = i32(12); break;
      case kEmrSetTextAlign: textAlign_ = u32(8); break;
      case kEmrSetRop2: rop_ = u32(8); break;
      case kEmrSetTextColor: textColour_ = ColourOf(u32(8)); break;
      case kEmrMoveToEx: pen_ = {i32(8), i32(12)}; if (inPath_) path_.push_back(map(pen_.x, pen_.y)); break;
      case kEmrLineTo: lineTo(); break;
      case kEmrSetPixelV: applyRop(); { Point p = map(i32(8), i32(12)); s_.setPixel(p.x, p.y, ColourOf(u32(16))); } break;
      case kEmrCreatePen: createPen(u32(8), u32(12), i32(16), u32(24)); break;
      case kEmrExtCreatePen: createPen(u32(8), u32(28), i32(32), u32(40)); break;
      case kEmrCreateBrushIndirect: createBrush(); break;
      case kEmrCreateDibPatternBrushPt: createPatternBrush(); break;
      case kEmrExtCreateFontIndirectW: createFont(); break;
      case kEmrSelectObject: select(u32(8)); break;
      case kEmrDeleteObject: forget(u32(8)); break;
      case kEmrRectangle: rectangle(); break;
      case kEmrEllipse: ellipse(); break;
      case kEmrArc: arc(); break;
      case kEmrPolygon: polygon(points(24, false)); break;
      case kEmrPolygon16: polygon(points(24, true)); break;
      case kEmrPolyline: polyline(points(24, false)); break;
      case kEmrPolyline16: polyline(points(24, true)); break;
      case kEmrPolyBezierTo: bezierTo(points(24, false), false); break;
      case kEmrPolyBezierTo16: bezierTo(points(24, true), true); break;
      case kEmrBeginPath: inPath_ = true; path_.clear(); break;
      case kEmrEndPath: inPath_ = false; break;
      case kEmrFillPath: fillPath(); break;
      case kEmrExtSelectClipRgn: clipRegion(); break;
      case kEmrStretchDiBits: stretchDib(); break;
      case kEmrExtTextOutW: text(); break;
      default: break;  // comments, modes and records the program does not write
    }
  }

  void createPen(std::uint32_t slot, std::uint32_t style, int width, std::uint32_t colour) {
    pens_[slot] = PenObj{(style & 0xF) == kPsNull, std::max(width, 1), ColourOf(colour),
                         SmoothPen(style)};
    kinds_[slot] = 'p';
  }
  void createBrush() {
    const std::uint32_t slot = u32(8);
    brushes_[slot] = BrushObj{u32(12) == 1, false, {}, ColourOf(u32(16))};
    kinds_[slot] = 'b';
  }
  void createPatternBrush() {
    const std::uint32_t slot = u32(8), offBmi = u32(16);
    BrushObj b;
    b.pattern = true;
    // An 8 x 8 one-bit bitmap: two table entries (clear, set), then rows bottom first.
    const std::uint64_t table = std::uint64_t{offBmi} + 40, rows = table + 8;
    if (inRecord(rows, 32)) {
      b.colour = {e_[at_ + table + 6], e_[at_ + table + 5], e_[at_ + table + 4], 255};
      for (int r = 0; r < 8; ++r) b.bits.rows[7 - r] = e_[at_ + rows + 4 * r];
    }
    brushes_[slot] = b;
    kinds_[slot] = 'b';
  }
  void createFont() {
    const std::uint32_t slot = u32(8);
    platform::FontRequest req;
    const double extY = windowExtY_ ? static_cast<double>(viewportExtY_) / windowExtY_ : 1;
    req.pixelSize = platform::ClampFontPixels(std::fabs(static_cast<double>(i32(12)) * sy() * extY));
    req.escapement = platform::NormalAngleTenths(i32(20));
    req.bold = i32(28) >= 600;
    req.italic = size_ > 32 && e_[at_ + 32] != 0;
    req.underline = size_ > 33 && e_[at_ + 33] != 0;
    req.symbol = size_ > 35 && e_[at_ + 35] == platform::kSymbolCharset;
    std::u16string face;
    for (std::size_t f = 40; f + 2 <= size_ && f < 40 + 64; f += 2) {
      auto u = static_cast<char16_t>(e_[at_ + f] | e_[at_ + f + 1] << 8);
      if (!u) break;
      face.push_back(u);
    }
    req.face = platform::Utf8ToAnsi(Utf16ToUtf8(face));
    fonts_[slot].font = std::make_unique<platform::RealFont>(req);
    kinds_[slot] = 'f';
  }

  void select(std::uint32_t slot) {
    if (slot & 0x80000000u) {
      const std::uint32_t stock = slot & 0x7FFFFFFF;
      if (stock == 8) pen_sel_ = PenObj{true, 1, {}};                 // NULL_PEN
      else if (stock == 7) pen_sel_ = PenObj{false, 1, {0, 0, 0, 255}};  // BLACK_PEN
      else if (stock == 5) brush_sel_ = BrushObj{true, false, {}, {}};   // NULL_BRUSH
      else if (stock == 0) brush_sel_ = BrushObj{false, false, {}, {255, 255, 255, 255}};
      else if (stock == 4) brush_sel_ = BrushObj{false, false, {}, {0, 0, 0, 255}};
      return;
    }
    switch (kinds_[slot]) {
      case 'p': pen_sel_ = pens_[slot]; break;
      case 'b': brush_sel_ = brushes_[slot]; break;
      case 'f': font_sel_ = slot; break;
      default: break;
    }
  }
  void forget(std::uint32_t slot) {
    if (kinds_[slot] == 'f' && font_sel_ == slot) font_sel_ = 0;
    pens_.erase(slot);
    brushes_.erase(slot);
    fonts_.erase(slot);
    kinds_.erase(slot);
  }

  void fill(const std::vector<Point>& pts) {
    if (pts.size() < 3 || brush_sel_.null) return;
    if (brush_sel_.pattern) {
      if (rop_ == kR2Mask) return;  // the clearing pass of a pattern: the colour pass follows
      s_.setRasterMode(rop_ == kR2Xor ? platform::RasterMode::kXor : platform::RasterMode::kCopy);
      s_.fillPatternPolygon(pts.data(), static_cast<int>(pts.size()), brush_sel_.bits,
                            brush_sel_.colour);
      return;
    }
    applyRop();
    s_.fillPolygon(pts.data(), static_cast<int>(pts.size()), brush_sel_.colour, nullptr);
  }
  void stroke(const std::vector<Point>& pts, bool closed) {
    if (pen_sel_.null || pts.size() < 2) return;
    applyRop();
    std::vector<Point> line = pts;
    if (closed) line.push_back(pts.front());
    // Plot strokes are drawn antialiased where the surface can, as on the screen.
    if (pen_sel_.smooth && rop_ != kR2Xor && rop_ != kR2Not &&
        s_.smoothLine(line[0], line[1], scaledWidth(pen_sel_.width), pen_sel_.colour)) {
      for (std::size_t i = 2; i < line.size(); ++i)
        s_.smoothLine(line[i - 1], line[i], scaledWidth(pen_sel_.width), pen_sel_.colour);
      return;
    }
    s_.polyline(line.data(), static_cast<int>(line.size()), scaledWidth(pen_sel_.width),
                pen_sel_.colour);
  }

  void lineTo() {
    Point from = map(pen_.x, pen_.y);
    pen_ = {i32(8), i32(12)};
    Point to = map(pen_.x, pen_.y);
    if (inPath_) {
      path_.push_back(to);
      return;
    }
    stroke({from, to}, false);
  }
  void rectangle() {
    Zone r = mapRect(8);
    applyRop();
    if (pen_sel_.null) {
      // Without a pen the right column and the bottom row stay out.
      Zone inner = mapRect(8, 1);
      std::vector<Point> pts{{inner.left, inner.top}, {inner.right, inner.top},
                             {inner.right, inner.bottom}, {inner.left, inner.bottom}};
      if (!brush_sel_.null && !brush_sel_.pattern) s_.fillRect(inner, brush_sel_.colour);
      else fill(pts);
      return;
    }
    if (!brush_sel_.null && !brush_sel_.pattern) s_.fillRect(r, brush_sel_.colour);
    s_.frameRect(r, scaledWidth(pen_sel_.width), platform::FrameStyle::kSolid, pen_sel_.colour);
  }
  void ellipse() {
    Zone r = mapRect(8);
    applyRop();
    if (!brush_sel_.null) {
      Zone inner = pen_sel_.null ? mapRect(8, 1) : r;
      s_.ellipse(inner, true, brush_sel_.colour);
    }
    if (!pen_sel_.null) s_.ellipse(r, false, pen_sel_.colour);
  }
  void arc() {
    if (pen_sel_.null) return;
    applyRop();
    s_.arc(mapRect(8), map(i32(24), i32(28)), map(i32(32), i32(36)),
           scaledWidth(pen_sel_.width), pen_sel_.colour);
  }
  void polygon(const std::vector<Point>& pts) {
    fill(pts);
    stroke(pts, true);
  }
  void polyline(const std::vector<Point>& pts) { stroke(pts, false); }
  void bezierTo(const std::vector<Point>& pts, bool small) {
    if (pts.empty()) return;
    if (inPath_) {
      path_.insert(path_.end(), pts.begin(), pts.end());
    } else if (!pen_sel_.null) {
      std::vector<Point> curve{map(pen_.x, pen_.y)};
      curve.insert(curve.end(), pts.begin(), pts.end());
      applyRop();
      s_.strokeBezier(curve.data(), static_cast<int>(curve.size()), scaledWidth(pen_sel_.width),
                      pen_sel_.colour);
    }
    // The pen ends at the last point read (kept in logical units through the record's fields).
    const std::size_t last = 28 + (pts.size() - 1) * (small ? 4 : 8);
    pen_ = small ? Point{i16(last), i16(last + 2)} : Point{i32(last), i32(last + 4)};
  }
  void fillPath() {
    if (path_.size() >= 4 && !brush_sel_.null && !brush_sel_.pattern) {
      applyRop();
      s_.fillBezier(path_.data(), static_cast<int>(path_.size() - (path_.size() - 1) % 3),
                    brush_sel_.colour);
    }
    path_.clear();
  }
  void clipRegion() {
    const std::uint32_t bytes = u32(8);
    if (bytes < 32) {
      s_.setClip(nullptr);
      return;
    }
    platform::Region clip;
    const std::uint32_t n = u32(16 + 8);
    for (std::uint64_t i = 0; i < n && inRecord(16 + 32 + 16 * i, 16); ++i) {
      const std::size_t f = 16 + 32 + 16 * i;
      // Clip rectangles are in device units of the picture.
      Point a = place(i32(f), i32(f + 4)), b = place(i32(f + 8), i32(f + 12));
      clip.unite(platform::Region(Zone{a.x, a.y, b.x, b.y, 0, 0}));
    }
    s_.setClip(&clip);
  }
  void stretchDib() {
    const std::uint32_t offBmi = u32(48), cbBmi = u32(52), offBits = u32(56), cbBits = u32(60);
    if (!inRecord(offBmi, cbBmi) || !inRecord(offBits, cbBits) || cbBmi < 40) return;
    PackedDib dib(e_.begin() + static_cast<std::ptrdiff_t>(at_ + offBmi),
                  e_.begin() + static_cast<std::ptrdiff_t>(at_ + offBmi + cbBmi));
    dib.insert(dib.end(), e_.begin() + static_cast<std::ptrdiff_t>(at_ + offBits),
               e_.begin() + static_cast<std::ptrdiff_t>(at_ + offBits + cbBits));
    auto bitmap = PackedDibToBitmap(dib);
    if (!bitmap) return;
    const double x = i32(24), y = i32(28);
    Point a = map(x, y);
    Point b = map(x + i32(72), y + i32(76));
    const int srcW = std::min(i32(40), bitmap->width()), srcH = std::min(i32(44), bitmap->height());
    const int srcY = ClampCoordinate(std::max<std::int64_t>(
        0, std::int64_t{bitmap->height()} - i32(36) - srcH));
    s_.setRasterMode(u32(68) == 0x00660046u ? platform::RasterMode::kXor
                                             : platform::RasterMode::kCopy);
    s_.drawBitmap(Zone{a.x, a.y, b.x, b.y, 0, 0}, *bitmap, std::max(0, i32(32)), srcY, srcW, srcH,
                  platform::StretchQuality::kSmooth);
  }
  void text() {
    auto it = fonts_.find(font_sel_);
    if (it == fonts_.end() || !it->second.font) return;
    const platform::RealFont& font = *it->second.font;
    const std::uint32_t n = u32(44), off = u32(48);
    std::u16string units;
    for (std::uint64_t i = 0; i < n && inRecord(off + 2 * i, 2); ++i)
      units.push_back(static_cast<char16_t>(e_[at_ + off + 2 * i] | e_[at_ + off + 2 * i + 1] << 8));
    std::string ansi;
    if (font.request().symbol) {
      for (char16_t u : units) ansi.push_back(static_cast<char>(u & 0xFF));
    } else {
      ansi = platform::Utf8ToAnsi(Utf16ToUtf8(units));
    }
    Point p = map(i32(36), i32(40));
    if ((textAlign_ & 24) != 24) p.y = ClampCoordinate(p.y + font.metrics().ascent);  // by its top
    s_.setRasterMode(platform::RasterMode::kCopy);
    s_.drawText(font, ansi, p.x, p.y, textColour_, nullptr, false, font.request().escapement);
  }

  platform::Surface& s_;
  const Bytes& e_;
  Zone target_, bounds_;
  std::size_t at_ = 0;
  std::uint32_t size_ = 0;
  int windowExtX_ = 0, windowExtY_ = 0, viewportExtX_ = 0, viewportExtY_ = 0;
  int windowOrgX_ = 0, windowOrgY_ = 0, viewportOrgX_ = 0, viewportOrgY_ = 0;
  std::uint32_t textAlign_ = 0, rop_ = 13;
  platform::Rgba textColour_{0, 0, 0, 255};
  Point pen_{0, 0};
  bool inPath_ = false;
  std::vector<Point> path_;
  std::map<std::uint32_t, char> kinds_;
  std::map<std::uint32_t, PenObj> pens_;
  std::map<std::uint32_t, BrushObj> brushes_;
  std::map<std::uint32_t, FontObj> fonts_;
  PenObj pen_sel_{false, 1, {0, 0, 0, 255}};
  BrushObj brush_sel_{false, false, {}, {255, 255, 255, 255}};
  std::uint32_t font_sel_ = 0;
};

}  // namespace

bool PlayEnhMetafile(platform::Surface& surface, const std::vector<std::uint8_t>& emf,
                     const Zone& target) {
  std::vector<EmfRecord> records = WalkEmfRecords(emf);
  if (records.empty()) return false;
  const std::size_t h = records[0].offset;
  Zone bounds{EmfI32(emf, h + 8), EmfI32(emf, h + 12), EmfI32(emf, h + 16), EmfI32(emf, h + 20),
              0, 0};
  Player(surface, emf, target, bounds).play(records);
  return true;
}

}  // namespace calvora
