#include "ports/ports/packed_dib.h"

#include <algorithm>
#include <cstdlib>

#include "core/errors.h"
#include "platform/surfaces/bitmap.h"
#include "ports/ports/dib_colors.h"
#include "ports/ports/graphics_init.h"

namespace calvora {
namespace {

constexpr std::size_t kInfoHeader = 40;

std::uint32_t U32(const PackedDib& d, std::size_t at) {
  return d[at] | d[at + 1] << 8 | d[at + 2] << 16 | static_cast<std::uint32_t>(d[at + 3]) << 24;
}
std::uint16_t U16(const PackedDib& d, std::size_t at) {
  return static_cast<std::uint16_t>(d[at] | d[at + 1] << 8);
}
void Put32(PackedDib& d, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) d.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Put16(PackedDib& d, std::uint16_t v) {
  d.push_back(static_cast<std::uint8_t>(v));
  d.push_back(static_cast<std::uint8_t>(v >> 8));
}

// Bytes of one row, padded to 32 bits.
std::size_t PaddedRow(int bits, int width) {
  return (static_cast<std::size_t>(bits) * static_cast<std::size_t>(width) + 31) / 32 * 4;
}

platform::Rgba TableColour(const PackedDib& dib, std::size_t table, unsigned index,
                           unsigned colours) {
  if (index >= colours || table + 4 * index + 3 >= dib.size()) return {0, 0, 0, 255};
  const std::size_t at = table + 4 * index;
  return {dib[at + 2], dib[at + 1], dib[at], 255};
}

platform::Rgba PixelAt(const PackedDib& dib, const DibHeader& h, std::size_t row, int x,
                       std::size_t table, unsigned colours) {
  switch (h.bitCount) {
    case 1: return TableColour(dib, table, dib[row + x / 8] >> (7 - x % 8) & 1, colours);
    case 4: return TableColour(dib, table, dib[row + x / 2] >> (x % 2 ? 0 : 4) & 15, colours);
    case 8: return TableColour(dib, table, dib[row + x], colours);
    case 16: {
      unsigned v = U16(dib, row + 2 * static_cast<std::size_t>(x));
      auto five = [](unsigned c) { return static_cast<std::uint8_t>(c << 3 | c >> 2); };
      return {five(v >> 10 & 31), five(v >> 5 & 31), five(v & 31), 255};
    }
    case 24: {
      const std::size_t at = row + 3 * static_cast<std::size_t>(x);
      return {dib[at + 2], dib[at + 1], dib[at], 255};
    }
    default: {
      const std::size_t at = row + 4 * static_cast<std::size_t>(x);
      return {dib[at + 2], dib[at + 1], dib[at], 255};
    }
  }
}

}  // namespace

bool ReadDibHeader(const PackedDib& dib, DibHeader* out) {
  if (dib.size() < kInfoHeader || U32(dib, 0) < kInfoHeader) return false;
  out->size = U32(dib, 0);
  out->width = static_cast<std::int32_t>(U32(dib, 4));
  out->height = static_cast<std::int32_t>(U32(dib, 8));
  out->bitCount = U16(dib, 14);
  out->compression = U32(dib, 16);
  out->sizeImage = U32(dib, 20);
  out->xPelsPerMeter = static_cast<std::int32_t>(U32(dib, 24));
  out->yPelsPerMeter = static_cast<std::int32_t>(U32(dib, 28));
  out->clrUsed = U32(dib, 32);
  return true;
}

std::size_t PackedDibSize(const PackedDib& dib) {
  DibHeader h;
  if (!ReadDibHeader(dib, &h)) return 0;
  if (h.sizeImage) return h.sizeImage + h.size;
  const std::size_t w = static_cast<std::size_t>(std::max(h.width, 0));
  std::size_t row;
  switch (h.bitCount) {
    case 1: row = (w + 7) / 8; break;
    case 2: row = (w + 3) / 4; break;
    case 4: row = (w + 1) / 2; break;
    case 8: row = w; break;
    case 15: row = 2 * w; break;
    default: row = (h.bitCount * w + h.bitCount - 1) / 8; break;
  }
  return row * static_cast<std::size_t>(std::abs(std::int64_t{h.height})) + h.size;
}

PackedDib CopyPackedDib(const PackedDib& dib) {
  // The colour table is not counted in the size; it is kept as long as the bytes go.
  const std::size_t n = std::min(dib.size(), PackedDibSize(dib) +
                                                 DibColorTableSize(dib.data(), dib.size()));
  return PackedDib(dib.begin(), dib.begin() + static_cast<std::ptrdiff_t>(n));
}

PackedDib BitmapToPackedDib(const platform::Bitmap& bitmap, int dpi) {
  PackedDib dib;
  if (!bitmap.isValid()) {
    ReportInternalCheck("res", "Winufo", 274);
    return dib;
  }
  const int w = bitmap.width(), h = bitmap.height();
  const int res = dpi > 0 ? dpi : Display().logPixelsAvg;
  const auto perMetre = static_cast<std::uint32_t>(res / 0.0254);
  dib.reserve(kInfoHeader + static_cast<std::size_t>(w) * 4 * static_cast<std::size_t>(h));
  Put32(dib, 40);
  Put32(dib, static_cast<std::uint32_t>(w));
  Put32(dib, static_cast<std::uint32_t>(h));
  Put16(dib, 1);
  Put16(dib, 32);
  Put32(dib, 0);  // BI_RGB
  Put32(dib, static_cast<std::uint32_t>(w * 4 * h));
  Put32(dib, perMetre);
  Put32(dib, perMetre);
  Put32(dib, 0);
  Put32(dib, 0);
  for (int y = h - 1; y >= 0; --y) {
    for (int x = 0; x < w; ++x) {
      platform::Rgba c = bitmap.pixel(x, y);
      dib.insert(dib.end(), {c.b, c.g, c.r, 0});
    }
  }
  return dib;
}

std::unique_ptr<platform::Bitmap> PackedDibToBitmap(const PackedDib& dib) {
  DibHeader h;
  if (!ReadDibHeader(dib, &h) || h.width <= 0 || h.height == 0 || h.height == INT32_MIN)
    return nullptr;
  const bool bitfields = h.compression == 3 && (h.bitCount == 16 || h.bitCount == 32);
  if (h.compression != 0 && !bitfields) return nullptr;
  const int bits = h.bitCount;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
    return nullptr;
  const int height = std::abs(h.height);
  const unsigned colours = DibColorCount(dib.data(), dib.size());
  const std::size_t table = h.size;
  const std::size_t pixels = table + 4 * static_cast<std::size_t>(colours) + (bitfields ? 12 : 0);
  const std::size_t row = PaddedRow(bits, h.width);
  if (pixels > dib.size() || row * static_cast<std::size_t>(height) > dib.size() - pixels)
    return nullptr;
  auto out = std::make_unique<platform::Bitmap>(h.width, height, platform::BitmapFormat::kRgb32);
  if (!out->isValid()) return nullptr;
  for (int y = 0; y < height; ++y) {
    const int stored = h.height > 0 ? height - 1 - y : y;  // bottom-up unless negative
    const std::size_t at = pixels + row * static_cast<std::size_t>(stored);
    for (int x = 0; x < h.width; ++x) out->setPixel(x, y, PixelAt(dib, h, at, x, table, colours));
  }
  return out;
}

int DibResolution(const DibHeader& h) {
  return static_cast<int>((static_cast<double>(h.xPelsPerMeter) + h.yPelsPerMeter) / 2 * 0.0254);
}

std::vector<std::uint8_t> DibTrailingBytes(const PackedDib& dib) {
  DibHeader h;
  if (!ReadDibHeader(dib, &h) || h.width <= 0) return {};
  // The pixels start after the header and the whole colour table (a DIB of 8 bits or fewer
  // that counts no colours has the full table for its bits). A pixel area larger than the
  // bytes there are can have nothing after it.
  const std::size_t row = PaddedRow(h.bitCount, h.width);
  const auto rows = static_cast<std::size_t>(std::abs(std::int64_t{h.height}));
  if (rows && row > dib.size() / rows) return {};
  const std::size_t pixelBytes = row * rows;
  if (h.sizeImage <= pixelBytes) return {};
  const std::size_t from = std::size_t{h.size} + DibColorTableSize(dib.data(), dib.size()) + pixelBytes;
  if (from >= dib.size()) return {};
  const std::size_t n = std::min<std::size_t>(h.sizeImage - pixelBytes, dib.size() - from);
  return {dib.begin() + static_cast<std::ptrdiff_t>(from),
          dib.begin() + static_cast<std::ptrdiff_t>(from + n)};
}

std::vector<std::uint8_t> PackedDibToBmpFile(const PackedDib& dib) {
  DibHeader h;
  if (!ReadDibHeader(dib, &h)) return {};
  const std::uint32_t offset = 14 + h.size + DibColorTableSize(dib.data(), dib.size()) +
                               (h.compression == 3 ? 12 : 0);
  std::vector<std::uint8_t> file{'B', 'M'};
  Put32(file, static_cast<std::uint32_t>(14 + dib.size()));
  Put32(file, 0);
  Put32(file, offset);
  file.insert(file.end(), dib.begin(), dib.end());
  return file;
}

PackedDib BmpFileToPackedDib(const std::vector<std::uint8_t>& file) {
  if (file.size() < 14 + kInfoHeader || file[0] != 'B' || file[1] != 'M') return {};
  return PackedDib(file.begin() + 14, file.end());
}

}  // namespace calvora
