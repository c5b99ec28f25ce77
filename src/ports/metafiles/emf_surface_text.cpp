// Text and pictures of the metafile surface.
#include <algorithm>

#include "platform/surfaces/bitmap.h"
#include "platform/system/codepage.h"
#include "platform/surfaces/fonts.h"
#include "ports/metafiles/emf_surface.h"

namespace calvora {

namespace {

// UTF-8 as UTF-16 units (the input is well formed: it comes from the code-page conversion).
void AppendUtf16(std::string_view utf8, std::u16string* out) {
  for (std::size_t i = 0; i < utf8.size();) {
    auto c = static_cast<unsigned char>(utf8[i]);
    char32_t cp = c;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (extra) cp = c & (0x3F >> extra);
    for (int k = 1; k <= extra && i + k < utf8.size(); ++k)
      cp = cp << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += 1 + extra;
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out->push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out->push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out->push_back(static_cast<char16_t>(cp));
    }
  }
}

// The characters of the text: a lead byte and its trail are one, a symbol code is one byte.
std::vector<std::string_view> Characters(std::string_view text, bool symbol) {
  std::vector<std::string_view> out;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = !symbol && platform::IsAnsiLeadByte(static_cast<unsigned char>(text[i])) &&
                            i + 1 < text.size()
                        ? 2
                        : 1;
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}

std::u16string Units(std::string_view ansiChar, bool symbol) {
  std::u16string u;
  if (symbol) {
    for (char c : ansiChar)
      u.push_back(static_cast<char16_t>(0xF000 | static_cast<unsigned char>(c)));
  } else {
    AppendUtf16(platform::AnsiToUtf8(ansiChar), &u);
  }
  return u;
}

}  // namespace

std::u16string EmfTextUnits(std::string_view ansi, bool symbol) {
  std::u16string out;
  for (std::string_view ch : Characters(ansi, symbol)) out += Units(ch, symbol);
  return out;
}

void EmfSurface::selectFont(const platform::RealFont& font) {
  const platform::FontRequest& r = font.request();
  std::string key = r.face + '\n' + std::to_string(r.pixelSize) + (r.bold ? "b" : "") +
                    (r.italic ? "i" : "") + (r.underline ? "u" : "") + (r.symbol ? "s" : "") +
                    std::to_string(r.escapement);
  if (font_.made && key == fontKey_) return;
  std::uint32_t slot = freeSlot();
  builder_.begin(kEmrExtCreateFontIndirectW);
  builder_.putU32(slot);
  builder_.putI32(-r.pixelSize);  // the em height
  builder_.putI32(0);
  builder_.putI32(r.escapement);
  builder_.putI32(r.escapement);
  builder_.putI32(r.bold ? 700 : 400);
  builder_.putU8(r.italic ? 1 : 0);
  builder_.putU8(r.underline ? 1 : 0);
  builder_.putU8(0);
  builder_.putU8(static_cast<std::uint8_t>(r.symbol ? platform::kSymbolCharset
                                                    : platform::kDefaultCharset));
  builder_.putU8(4);  // outline fonts preferred
  builder_.putU8(0);
  builder_.putU8(0);
  builder_.putU8(0);
  std::u16string face = EmfTextUnits(r.face, false);
  face.resize(32);
  face[31] = 0;
  for (char16_t u : face) builder_.putU16(u);
  builder_.end();
  replace(font_, slot, PenKey{});
  fontKey_ = key;
}

void EmfSurface::setTextColour(std::uint32_t colour) {
  if (textColour_ && *textColour_ == colour) return;
  simpleRecord(kEmrSetTextColor, {static_cast<std::int32_t>(colour)});
  textColour_ = colour;
}

void EmfSurface::drawText(const platform::RealFont& font, std::string_view text, int x, int y,
                          platform::Rgba colour, const Zone* clip, bool /*invert*/,
                          int /*angleTenths*/) {
  if (closed() || text.empty()) return;
  const bool symbol = font.request().symbol;
  std::u16string units;
  std::vector<std::int32_t> dx;
  int total = 0;
  for (std::string_view ch : Characters(text, symbol)) {
    std::u16string u = Units(ch, symbol);
    int w = font.textWidth(ch);
    total += w;
    for (std::size_t k = 0; k < u.size(); ++k) dx.push_back(k == 0 ? w : 0);
    units += u;
  }
  selectFont(font);
  setTextColour(EmfColour(colour));
  const platform::RealMetrics m = font.metrics();
  builder_.begin(kEmrExtTextOutW);
  builder_.putRect(Zone{x, y - m.ascent, x + total, y + m.descent, 0, 0});
  builder_.putU32(1);  // compatible graphics mode
  builder_.putFloat(0);
  builder_.putFloat(0);
  builder_.putI32(x);
  builder_.putI32(y);
  builder_.putU32(static_cast<std::uint32_t>(units.size()));
  const std::uint32_t offString = 76;
  const auto stringBytes = 2 * static_cast<std::uint32_t>(units.size());
  const std::uint32_t offDx = offString + ((stringBytes + 3) & ~3u);
  builder_.putU32(offString);
  builder_.putU32(clip ? 4 : 0);  // ETO_CLIPPED
  builder_.putRect(clip ? *clip : Zone{});
  builder_.putU32(offDx);
  for (char16_t u : units) builder_.putU16(u);
  while (builder_.offsetInRecord() < offDx) builder_.putU8(0);
  for (std::int32_t d : dx) builder_.putI32(d);
  builder_.end();
}

void EmfSurface::drawBitmap(const Zone& dst, const platform::Bitmap& source, int sx, int sy,
                            int sw, int sh, platform::StretchQuality) {
  if (closed() || sw <= 0 || sh <= 0) return;
  // A record's size is a 32-bit number: a picture too big for one is left out.
  if (static_cast<std::uint64_t>(sw) * static_cast<std::uint64_t>(sh) * 4 > 0x7FFF0000u) return;
  const auto cbBits = static_cast<std::uint32_t>(sw) * static_cast<std::uint32_t>(sh) * 4;
  builder_.begin(kEmrStretchDiBits);
  builder_.putRect(Zone{dst.left, dst.top, dst.right - 1, dst.bottom - 1, 0, 0});
  builder_.putI32(dst.left);
  builder_.putI32(dst.top);
  builder_.putI32(0);
  builder_.putI32(0);
  builder_.putI32(sw);
  builder_.putI32(sh);
  builder_.putU32(80);  // bitmap info after the fixed fields, the pixels after it
  builder_.putU32(40);
  builder_.putU32(120);
  builder_.putU32(cbBits);
  builder_.putU32(0);  // colours in the pixels themselves
  builder_.putU32(mode_ == platform::RasterMode::kXor ? 0x00660046u : 0x00CC0020u);
  builder_.putI32(dst.right - dst.left);
  builder_.putI32(dst.bottom - dst.top);
  builder_.putI32(40);
  builder_.putI32(sw);
  builder_.putI32(sh);  // positive: the bottom row first
  builder_.putU16(1);
  builder_.putU16(32);
  const std::uint32_t rest[] = {0, cbBits, 0, 0, 0, 0};
  for (std::uint32_t v : rest) builder_.putU32(v);
  for (int row = sh - 1; row >= 0; --row) {
    for (int col = 0; col < sw; ++col) {
      platform::Rgba p = source.pixel(sx + col, sy + row);
      builder_.putU8(p.b);
      builder_.putU8(p.g);
      builder_.putU8(p.r);
      builder_.putU8(0);
    }
  }
  builder_.end();
}

void EmfSurface::copyFromSurface(const Zone& dst, platform::Surface& source, int sx, int sy,
                                 int sw, int sh, platform::StretchQuality quality) {
  if (closed() || sw <= 0 || sh <= 0 || &source == this) return;
  platform::Bitmap pixels(sw, sh, platform::BitmapFormat::kRgb32);
  if (!pixels.isValid()) return;
  source.readInto(pixels, 0, 0, sx, sy, sw, sh);
  drawBitmap(dst, pixels, 0, 0, sw, sh, quality);
}

void EmfSurface::readInto(platform::Bitmap&, int, int, int, int, int, int) {}

}  // namespace calvora
