// Packed device-independent bitmaps (a 40-byte info header, its colour table, the bits, and
// sometimes bytes after the bits) as foreign pictures keep them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace calvora {

namespace platform {
class Bitmap;
}

using PackedDib = std::vector<std::uint8_t>;

// The fields of the info header that the pictures read.
struct DibHeader {
  std::uint32_t size = 0;  // header bytes
  std::int32_t width = 0;
  std::int32_t height = 0;  // negative: top row first
  std::uint16_t bitCount = 0;
  std::uint32_t compression = 0;
  std::uint32_t sizeImage = 0;
  std::int32_t xPelsPerMeter = 0;
  std::int32_t yPelsPerMeter = 0;
  std::uint32_t clrUsed = 0;
};
// The header, or false when the bytes are too short for one.
bool ReadDibHeader(const PackedDib& dib, DibHeader* out);

// The DIB's byte size: the image size when the header gives one, else the rows for its bit
// count times its height; plus the header.
std::size_t PackedDibSize(const PackedDib& dib);
// A copy of the DIB's bytes as far as its size reaches (bytes after the image stay with it).
PackedDib CopyPackedDib(const PackedDib& dib);
// The bitmap as a 32-bit packed DIB, bottom row first, at the resolution (0: the screen's).
PackedDib BitmapToPackedDib(const platform::Bitmap& bitmap, int dpi);
// The DIB's pixels as a 32-bit bitmap (1, 4, 8, 16, 24 and 32 bits, uncompressed); null when
// the DIB can't be read.
std::unique_ptr<platform::Bitmap> PackedDibToBitmap(const PackedDib& dib);
// The resolution of the DIB in dots per inch (the mean of its two pixels-per-metre fields);
// 0 when it gives none.
int DibResolution(const DibHeader& header);
// The bytes kept after the DIB's pixels (where an expression's encoding may travel): from
// the end of the pixels (after the header and its whole colour table) to the end of the
// image size, never past the bytes there are; empty when the image size is no larger than
// the pixels.
std::vector<std::uint8_t> DibTrailingBytes(const PackedDib& dib);

// A BMP file (14-byte file header, then the DIB) and back.
std::vector<std::uint8_t> PackedDibToBmpFile(const PackedDib& dib);
PackedDib BmpFileToPackedDib(const std::vector<std::uint8_t>& file);

}  // namespace calvora
