// Pixmaps as text: the printable mask text and the hexadecimal image text of PostScript.
#include <cstdio>

#include "ports/ports/color.h"
#include "ports/ports/pixel_format.h"
#include "ports/ports/pixmap.h"

namespace calvora {

namespace {

// A pixel copied to one bit: the source background (white) stays white, all else is black.
bool IsBlack(const platform::Bitmap& b, int x, int y) { return !(b.pixel(x, y) == kOpaqueWhite); }

void Hex(std::string& out, unsigned v) {
  static const char kDigits[] = "0123456789abcdef";
  out += kDigits[(v >> 4) & 15];
  out += kDigits[v & 15];
}

}  // namespace

std::string oPixMap::maskText() {
  std::string out;
  const platform::Bitmap& b = *bitmap_;
  if (!b.isValid()) return out;
  const int pairs = ((width + 7) / 8 * 8) / 2;
  for (int y = 0; y < height; ++y) {
    for (int k = 0; k < pairs; k += 3) {
      int value = 0;
      for (int j = 0; j < 3 && k + j < pairs; ++j) {
        int x = 2 * (k + j);
        int pair = (x < width && IsBlack(b, x, y) ? 1 : 0) | (x + 1 < width && IsBlack(b, x + 1, y) ? 2 : 0);
        value |= pair << (2 * j);
      }
      out += static_cast<char>(32 + value);
    }
  }
  return out;
}

void oPixMap::setMaskText(std::string_view text) {
  platform::Bitmap& b = *bitmap_;
  if (!b.isValid()) return;
  const int pairs = ((width + 7) / 8 * 8) / 2;
  std::size_t pos = 0;
  for (int y = 0; y < height; ++y) {
    for (int k = 0; k < pairs; k += 3) {
      if (pos >= text.size()) return;  // the text ends: the rest stays as it is
      int value = (static_cast<unsigned char>(text[pos++]) - 32) & 63;
      for (int j = 0; j < 3 && k + j < pairs; ++j) {
        int pair = (value >> (2 * j)) & 3, x = 2 * (k + j);
        if (x < width) b.setPixel(x, y, pair & 1 ? kOpaqueBlack : kOpaqueWhite);
        if (x + 1 < width) b.setPixel(x + 1, y, pair & 2 ? kOpaqueBlack : kOpaqueWhite);
      }
    }
  }
}

std::string HexImageText(oPixMap& pixmap, bool invert) {
  std::string out;
  const platform::Bitmap* b = pixmap.bitmap();
  if (!b || !b->isValid()) return out;
  const int w = pixmap.width, h = pixmap.height;
  for (int y = 0; y < h; ++y) {
    if (pixmap.pixelFormat == kFormatMono) {
      for (int byte = 0; byte < (w + 7) / 8; ++byte) {
        unsigned v = 0;
        for (int bit = 0; bit < 8; ++bit) {
          int x = byte * 8 + bit;
          if (x < w && !IsBlack(*b, x, y)) v |= 0x80u >> bit;
        }
        Hex(out, invert ? 255 - v : v);
      }
      continue;
    }
    for (int x = 0; x < w; ++x) {
      Rgba c = b->pixel(x, y);
      for (unsigned v : {unsigned{c.r}, unsigned{c.g}, unsigned{c.b}}) Hex(out, invert ? 255 - v : v);
    }
  }
  return out;
}

}  // namespace calvora
