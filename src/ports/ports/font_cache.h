// The process-wide font cache: entries pair a face with a point size and a style; every text
// slot of a port takes an entry's index.
#pragma once

namespace calvora {

// Metrics of a cache entry at one scale.
struct FontMetrics {
  int height = 0;
  int ascent = 0;
  int descent = 0;
  int lineHeight = 0;
  int halfHeight = 0;
  int descent2 = 0;
};

// The synthetic metrics of the entry at the scale: q = (P s + 8) / 16, a = q + q / 8,
// d = (a + 2) / 4, {a, a - d, d, a + d / 2, a / 2, d}.
FontMetrics GetFontMetrics(int index, int scale);
// The same formula for a point size.
FontMetrics SyntheticFontMetrics(int pointSize, int scale);

}  // namespace calvora
