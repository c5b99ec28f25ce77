#include "ports/metafiles/wmf_player.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "platform/surfaces/bitmap.h"
#include "platform/surfaces/fonts.h"
#include "platform/surfaces/surface_limits.h"
#include "ports/metafiles/emf_surface.h"
#include "ports/ports/graphics_init.h"
#include "ports/ports/packed_dib.h"

namespace calvora {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7u;
constexpr std::size_t kPlaceableSize = 22, kHeaderSize = 18;
constexpr int kScreenDpi = 96;
// The largest picture, in pixels a side, that a metafile may name: larger extents are no
// picture of a real page or screen, and are refused.
constexpr std::int64_t kMaxPictureSide = 1 << 16;

enum : std::uint16_t {
  kMetaEof = 0x0000,
  kMetaSetMapMode = 0x0103,
  kMetaSetRop2 = 0x0104,
  kMetaSetTextAlign = 0x012E,
  kMetaSelectObject = 0x012D,
  kMetaDeleteObject = 0x01F0,
  kMetaSetTextColor = 0x0209,
  kMetaSetWindowOrg = 0x020B,
  kMetaSetWindowExt = 0x020C,
  kMetaLineTo = 0x0213,
  kMetaMoveTo = 0x0214,
  kMetaCreatePenIndirect = 0x02FA,
  kMetaCreateFontIndirect = 0x02FB,
  kMetaCreateBrushIndirect = 0x02FC,
  kMetaPolygon = 0x0324,
  kMetaPolyline = 0x0325,
  kMetaEllipse = 0x0418,
  kMetaRectangle = 0x041B,
  kMetaTextOut = 0x0521,
  kMetaPolyPolygon = 0x0538,
  kMetaExtTextOut = 0x0A32,
  kMetaDibStretchBlt = 0x0B41,
  kMetaStretchDib = 0x0F43,
};

std::uint16_t U16(const Bytes& b, std::size_t at) {
  return at + 2 <= b.size() ? static_cast<std::uint16_t>(b[at] | b[at + 1] << 8) : 0;
}
std::int16_t I16(const Bytes& b, std::size_t at) { return static_cast<std::int16_t>(U16(b, at)); }
std::uint32_t U32(const Bytes& b, std::size_t at) {
  return static_cast<std::uint32_t>(U16(b, at)) | static_cast<std::uint32_t>(U16(b, at + 2)) << 16;
}
platform::Rgba Colour(std::uint32_t w) {
  return {static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(w >> 8),
          static_cast<std::uint8_t>(w >> 16), 255};
}

struct WmfObject {
  char kind = 0;  // 'p' pen, 'b' brush, 'f' font
  bool null = false;
  int width = 1;
  platform::Rgba colour;
  std::shared_ptr<platform::RealFont> font;
};

struct Record {
  std::size_t at;  // of the parameters
  std::size_t words;
  std::uint16_t function;
};

std::vector<Record> Records(const Bytes& b, std::size_t start) {
  std::vector<Record> out;
  for (std::size_t at = start; at + 6 <= b.size();) {
    const std::uint32_t words = U32(b, at);
    const std::uint16_t fn = U16(b, at + 4);
    if (words < 3 || at + 2 * static_cast<std::size_t>(words) > b.size()) break;
    out.push_back({at + 6, words - 3, fn});
    if (fn == kMetaEof) break;
    at += 2 * static_cast<std::size_t>(words);
  }
  return out;
}

class WmfPlayer {
 public:
  // Logical (x, y) goes to (offX + (x - orgX) * scaleX, offY + (y - orgY) * scaleY).
  WmfPlayer(platform::Surface& s, const Bytes& b, Point org, Point off, double scaleX,
            double scaleY)
      : s_(s), b_(b), org_(org), off_(off), sx_(scaleX), sy_(scaleY) {}

  // The window is fixed for the whole picture by its first origin and extent.
  void play(const Record& r) {
    at_ = r.at;
    words_ = r.words;
    switch (r.function) {
      case kMetaSetRop2: xor_ = p(0) == 7; break;
      case kMetaSetTextAlign: align_ = static_cast<std::uint16_t>(p(0)); break;
      case kMetaSetTextColor: text_ = Colour(U32(b_, at_)); break;
      case kMetaCreatePenIndirect: add({'p', (p(0) & 0xF) == 5, std::max(1, scaleW(p(1))), Colour(U32(b_, at_ + 6)), nullptr}); break;
      case kMetaCreateBrushIndirect: add({'b', p(0) == 1, 1, Colour(U32(b_, at_ + 2)), nullptr}); break;
      case kMetaCreateFontIndirect: createFont(); break;
      case kMetaSelectObject: select(static_cast<std::size_t>(p(0))); break;
      case kMetaDeleteObject: if (static_cast<std::size_t>(p(0)) < objects_.size()) objects_[static_cast<std::size_t>(p(0))].reset(); break;
      case kMetaMoveTo: pen_ = map(p(1), p(0)); break;
      case kMetaLineTo: { Point to = map(p(1), p(0)); stroke({pen_, to}); pen_ = to; } break;
      case kMetaRectangle: rectangle(); break;
      case kMetaEllipse: ellipse(); break;
      case kMetaPolygon: { auto pts = points(1, p(0)); fill(pts); pts.push_back(pts.empty() ? Point{} : pts.front()); stroke(pts); } break;
      case kMetaPolyline: stroke(points(1, p(0))); break;
      case kMetaPolyPolygon: polyPolygon(); break;
      case kMetaTextOut: textOut(); break;
      case kMetaExtTextOut: extTextOut(); break;
      case kMetaStretchDib: bitmap(true); break;
      case kMetaDibStretchBlt: bitmap(false); break;
      default: break;
    }
  }

 private:
  int p(std::size_t i) const { return i < words_ ? I16(b_, at_ + 2 * i) : 0; }
  Point map(int x, int y) const {
    return {platform::ClampCoordinate(off_.x + (x - org_.x) * sx_),
            platform::ClampCoordinate(off_.y + (y - org_.y) * sy_)};
  }
  int scaleW(int w) const { return platform::ClampPenWidth(w * (std::abs(sx_) + std::abs(sy_)) / 2); }
  std::vector<Point> points(std::size_t from, int count) const {
    std::vector<Point> out;
    for (int i = 0; i < count && from + 2 * i + 1 < words_; ++i)
      out.push_back(map(p(from + 2 * i), p(from + 2 * i + 1)));
    return out;
  }
  void add(WmfObject o) {
    for (auto& slot : objects_)
      if (!slot) {
        slot = std::move(o);
        return;
      }
    objects_.push_back(std::move(o));
  }
  void select(std::size_t i) {
    if (i >= objects_.size() || !objects_[i]) return;
    const WmfObject& o = *objects_[i];
    if (o.kind == 'p') pen_sel_ = o;
    else if (o.kind == 'b') brush_sel_ = o;
    else if (o.kind == 'f') font_ = o.font;
  }
  void createFont() {
    platform::FontRequest req;
    req.pixelSize = platform::ClampFontPixels(std::abs(p(0)) * std::abs(sy_));
    req.escapement = platform::NormalAngleTenths(p(2));
    req.bold = p(4) >= 600;
    const std::size_t bytesAt = at_ + 10;
    req.italic = bytesAt < b_.size() && b_[bytesAt];
    req.underline = bytesAt + 1 < b_.size() && b_[bytesAt + 1];
    req.symbol = bytesAt + 3 < b_.size() && b_[bytesAt + 3] == platform::kSymbolCharset;
    for (std::size_t i = at_ + 18; i < b_.size() && i < at_ + 18 + 32 && b_[i]; ++i)
      req.face.push_back(static_cast<char>(b_[i]));
    add({'f', false, 1, {}, std::make_shared<platform::RealFont>(req)});
  }
  void mode() { s_.setRasterMode(xor_ ? platform::RasterMode::kXor : platform::RasterMode::kCopy); }
  void fill(const std::vector<Point>& pts) {
    if (pts.size() < 3 || brush_sel_.null) return;
    mode();
    s_.fillPolygon(pts.data(), static_cast<int>(pts.size()), brush_sel_.colour, nullptr);
  }
  void stroke(const std::vector<Point>& pts) {
    if (pts.size() < 2 || pen_sel_.null) return;
    mode();
    s_.polyline(pts.data(), static_cast<int>(pts.size()), pen_sel_.width, pen_sel_.colour);
  }
  Zone box() const {
    Point a = map(p(3), p(2)), c = map(p(1), p(0));
    return {std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x), std::max(a.y, c.y), 0, 0};
  }
  void rectangle() {
    Zone r = box();
    mode();
    if (!brush_sel_.null) s_.fillRect(r, brush_sel_.colour);
    if (!pen_sel_.null) s_.frameRect(r, pen_sel_.width, platform::FrameStyle::kSolid, pen_sel_.colour);
  }
  void ellipse() {
    Zone r = box();
    mode();
    if (!brush_sel_.null) s_.ellipse(r, true, brush_sel_.colour);
    if (!pen_sel_.null) s_.ellipse(r, false, pen_sel_.colour);
  }
  void polyPolygon() {
    const int n = p(0);
    std::size_t at = 1 + static_cast<std::size_t>(std::max(n, 0));
    for (int k = 0; k < n; ++k) {
      auto pts = points(at, p(1 + k));
      at += 2 * static_cast<std::size_t>(std::max(p(1 + k), 0));
      fill(pts);
      if (!pts.empty()) pts.push_back(pts.front());
      stroke(pts);
    }
  }
  void drawText(std::string text, Point at) {
    if (!font_ || text.empty()) return;
    if ((align_ & 24) != 24) at.y = platform::ClampCoordinate(at.y + font_->metrics().ascent);  // by its top
    s_.setRasterMode(platform::RasterMode::kCopy);
    s_.drawText(*font_, text, at.x, at.y, text_, nullptr, false, font_->request().escapement);
  }
  std::string bytes(std::size_t from, int count) const {
    std::string out;
    for (int i = 0; i < count && from + i < b_.size() && from + i < at_ + 2 * words_; ++i)
      out.push_back(static_cast<char>(b_[from + i]));
    return out;
  }
  void textOut() {
    const int n = p(0);
    const std::size_t stringWords = (static_cast<std::size_t>(std::max(n, 0)) + 1) / 2;
    drawText(bytes(at_ + 2, n), map(p(2 + stringWords), p(1 + stringWords)));
  }
  void extTextOut() {
    const int n = p(2);
    const std::size_t from = at_ + 8 + ((p(3) & 6) ? 8 : 0);  // after the clip rectangle
    drawText(bytes(from, n), map(p(1), p(0)));
  }
  void bitmap(bool withUsage) {
    // rop (2 words), [usage], source height, width, y, x, destination height, width, y, x
    const std::size_t base = withUsage ? 3 : 2;
    const int srcH = p(base), srcW = p(base + 1), srcY = p(base + 2), srcX = p(base + 3);
    const int dstH = p(base + 4), dstW = p(base + 5), dstY = p(base + 6), dstX = p(base + 7);
    const std::size_t dibAt = at_ + 2 * (base + 8);
    if (dibAt >= at_ + 2 * words_) return;
    PackedDib dib(b_.begin() + static_cast<std::ptrdiff_t>(dibAt),
                  b_.begin() + static_cast<std::ptrdiff_t>(at_ + 2 * words_));
    auto pixels = PackedDibToBitmap(dib);
    if (!pixels) return;
    Point a = map(dstX, dstY), c = map(dstX + dstW, dstY + dstH);
    const int w = std::min(std::max(srcW, 1), pixels->width());
    const int h = std::min(std::max(srcH, 1), pixels->height());
    s_.setRasterMode(platform::RasterMode::kCopy);
    s_.drawBitmap(Zone{std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x), std::max(a.y, c.y), 0, 0},
                  *pixels, std::max(srcX, 0), std::max(0, pixels->height() - srcY - h), w, h,
                  platform::StretchQuality::kSmooth);
  }

  platform::Surface& s_;
  const Bytes& b_;
  Point org_, off_;
  double sx_, sy_;
  std::size_t at_ = 0, words_ = 0;
  bool xor_ = false;
  std::uint16_t align_ = 0;
  platform::Rgba text_{0, 0, 0, 255};
  Point pen_{0, 0};
  std::vector<std::optional<WmfObject>> objects_;
  WmfObject pen_sel_{'p', false, 1, {0, 0, 0, 255}, nullptr};
  WmfObject brush_sel_{'b', false, 1, {255, 255, 255, 255}, nullptr};
  std::shared_ptr<platform::RealFont> font_;
};

EmfHeaderInfo HeaderOf(int w, int h) {
  const DisplayMetrics& d = Display();
  EmfHeaderInfo info;
  info.bounds = Zone{0, 0, w - 1, h - 1, 0, 0};
  info.frame = Zone{0, 0, w * 2540 / kScreenDpi, h * 2540 / kScreenDpi, 0, 0};
  info.deviceWidth = d.horzRes;
  info.deviceHeight = d.vertRes;
  info.deviceWidthMm = d.horzRes * 254 / (kScreenDpi * 10);
  info.deviceHeightMm = d.vertRes * 254 / (kScreenDpi * 10);
  return info;
}

}  // namespace

Bytes WindowsMetafileToEnhMetafile(const Bytes& bits, int mappingMode, int xExt, int yExt) {
  std::size_t start = 0;
  std::optional<Zone> placeable;
  int inch = 0;
  if (bits.size() >= kPlaceableSize && U32(bits, 0) == kPlaceableKey) {
    placeable = Zone{I16(bits, 6), I16(bits, 8), I16(bits, 10), I16(bits, 12), 0, 0};
    inch = U16(bits, 14);
    start = kPlaceableSize;
  }
  if (bits.size() < start + kHeaderSize || U16(bits, start + 2) != 9) return {};
  const std::vector<Record> records = Records(bits, start + kHeaderSize);
  // The window the drawing is written in: the first origin and extent set.
  int orgX = 0, orgY = 0, extX = 0, extY = 0;
  for (const Record& r : records) {
    if (r.function == kMetaSetWindowOrg && !orgX && !orgY) orgY = I16(bits, r.at), orgX = I16(bits, r.at + 2);
    if (r.function == kMetaSetWindowExt && !extX && !extY) extY = I16(bits, r.at), extX = I16(bits, r.at + 2);
  }
  if (placeable && !extX && !extY) {
    orgX = placeable->left, orgY = placeable->top;
    extX = placeable->right - placeable->left, extY = placeable->bottom - placeable->top;
  }
  // The size in pixels, worked out in 64 bits: the extents are any 32-bit numbers.
  std::int64_t wide = 0, high = 0;
  const bool scalable = mappingMode == kMmAnisotropic || mappingMode == kMmIsotropic;
  if (scalable && xExt > 0 && yExt > 0) {
    wide = (std::int64_t{xExt} * kScreenDpi + 1270) / 2540;
    high = (std::int64_t{yExt} * kScreenDpi + 1270) / 2540;
  } else if (placeable && inch > 0) {
    wide = std::int64_t{std::abs(extX)} * kScreenDpi / inch;
    high = std::int64_t{std::abs(extY)} * kScreenDpi / inch;
  } else {
    wide = std::abs(extX), high = std::abs(extY);
  }
  if (wide <= 0 || high <= 0 || wide > kMaxPictureSide || high > kMaxPictureSide) return {};
  const int w = static_cast<int>(wide), h = static_cast<int>(high);
  const double sx = extX ? static_cast<double>(w) / extX : 1, sy = extY ? static_cast<double>(h) / extY : 1;
  EmfSurface recording(HeaderOf(w, h), w, h);
  recording.setMapping(w, h, w, h);
  // A negative extent (y growing upwards, say) draws from the far edge of the box.
  WmfPlayer player(recording, bits, Point{orgX, orgY}, Point{extX < 0 ? w : 0, extY < 0 ? h : 0},
                   sx, sy);
  for (const Record& r : records) player.play(r);
  recording.close();
  return recording.takeBytes();
}

std::vector<std::uint8_t> MetafilePictToEnhMetafile(const std::vector<std::uint8_t>& block) {
  if (block.size() < 12) return {};
  const auto mm = static_cast<int>(U32(block, 0));
  const auto xExt = static_cast<int>(U32(block, 4)), yExt = static_cast<int>(U32(block, 8));
  return WindowsMetafileToEnhMetafile(Bytes(block.begin() + 12, block.end()), mm, xExt, yExt);
}

}  // namespace calvora
