// A native port drawing into an image of its own, for pixel tests.
#pragma once
#include <cstdlib>
#include <string>

#include "platform/surfaces/bitmap.h"
#include "ports/ports/native_port.h"
#include "ports/ports/portdc.h"
#include "support/golden_image.h"

namespace calvora::testing {

struct ImagePort {
  platform::Bitmap bitmap;
  oNativePort port;
  ImagePort(int w, int h) : bitmap(w, h, platform::BitmapFormat::kRgb32), port(Descriptor(), 16, 0) {
    port.frame = port.clip = Zone{0, 0, w, h, 0, 0};
    port.width = w;
    port.height = h;
  }
  bool black(int x, int y) const { return bitmap.pixel(x, y) == kOpaqueBlack; }
  // Number of pixels of the colour inside [l, r) x [t, b).
  int count(const Zone& z, Rgba c) const {
    int n = 0;
    for (int y = z.top; y < z.bottom; ++y)
      for (int x = z.left; x < z.right; ++x) n += bitmap.pixel(x, y) == c;
    return n;
  }
  int countAll(Rgba c) const { return count(Zone{0, 0, bitmap.width(), bitmap.height(), 0, 0}, c); }

 private:
  Portdc* Descriptor() {
    Portdc* d = NewPortdc(1);
    d->bitmap = &bitmap;
    return d;
  }
};

// Compares an image with a stored picture under tests/data/ports/ (see MatchesGoldenImage).
inline ::testing::AssertionResult MatchesGolden(const platform::Bitmap& image, const std::string& name,
                                                int tolerance) {
  return MatchesGoldenImage(image, "ports/" + name, tolerance);
}

}  // namespace calvora::testing
