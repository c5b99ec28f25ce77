// Colour quantizer: the index image by Floyd-Steinberg error diffusion onto the palette.
#include <algorithm>

#include "ports/writers/colour_quantizer.h"

namespace calvora {

int CQuantizer::nearestColour(int c0, int c1, int c2) const {
  int best = 200000, index = 0;
  for (int i = 0; i < liveCount_; ++i) {
    const int d = square_[c0 - red_[i]] + square_[c1 - green_[i]] + square_[c2 - blue_[i]];
    if (d < best) best = d, index = i;
  }
  return index;
}

// Rows are scanned serpentine. Errors are kept in sixteenths; the next row's errors are stored
// in reverse order so that the next row, scanned the other way, reads them forwards.
void CQuantizer::dither(int width, int height, int bytesPerPixel, int stride,
                        const std::uint8_t* pixels) {
  for (int i = 0; i < 768; ++i) range_[i] = static_cast<std::uint8_t>(std::clamp(i - 256, 0, 255));
  for (int i = 0; i < 512; ++i) limit_[i] = static_cast<std::int8_t>(std::clamp(i - 256, -20, 20));
  std::fill(inverse_.begin(), inverse_.end(), std::int16_t{-1});
  const std::size_t rowLength = static_cast<std::size_t>(width + 2) * 3;
  errors_.assign(2 * rowLength, 0);
  std::int16_t* current = errors_.data();
  std::int16_t* next = current + rowLength;
  const std::uint8_t* palette[3] = {red_.data(), green_.data(), blue_.data()};
  const int skip = bytesPerPixel - 3;

  for (int y = 0; y < height; ++y) {
    std::fill(next, next + rowLength, std::int16_t{0});
    const bool forwards = y % 2 == 0;
    const std::uint8_t* row = pixels + static_cast<std::ptrdiff_t>(y) * stride + skip;
    std::uint8_t* out = indexImage_.data() + static_cast<std::size_t>(y) * width;
    for (int k = 0; k < width; ++k) {
      const int x = forwards ? k : width - 1 - k;
      const std::uint8_t* p = row + static_cast<std::ptrdiff_t>(x) * bytesPerPixel;
      int v[3];
      for (int ch = 0; ch < 3; ++ch) v[ch] = range_[256 + p[ch] + ((current[(k + 1) * 3 + ch] + 8) >> 4)];
      std::int16_t& known = inverse_[ColourCell(v[0], v[1], v[2])];
      if (known < 0) known = static_cast<std::int16_t>(nearestColour(v[0], v[1], v[2]));
      out[x] = static_cast<std::uint8_t>(known);
      for (int ch = 0; ch < 3; ++ch) {
        const int e = limit_[256 + v[ch] - palette[ch][known]];
        current[(k + 2) * 3 + ch] = static_cast<std::int16_t>(current[(k + 2) * 3 + ch] + 7 * e);
        next[(width - k + 1) * 3 + ch] = static_cast<std::int16_t>(next[(width - k + 1) * 3 + ch] + 3 * e);
        next[(width - k) * 3 + ch] = static_cast<std::int16_t>(next[(width - k) * 3 + ch] + 5 * e);
        next[(width - k - 1) * 3 + ch] = static_cast<std::int16_t>(next[(width - k - 1) * 3 + ch] + e);
      }
    }
    std::swap(current, next);
  }
}

}  // namespace calvora
