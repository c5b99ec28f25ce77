// A native port drawing into an image of its own, for pixel tests.
#pragma once
#include <cstdlib>
#include <string>

#include "platform/bitmap.h"
#include "ports/native_port.h"
#include "ports/portdc.h"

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

// Compares an image with a stored picture: at most `tolerance` pixels may differ. With
// CALVORA_UPDATE_GOLDEN set the picture is written instead.
inline ::testing::AssertionResult MatchesGolden(const platform::Bitmap& image, const std::string& name,
                                                int tolerance) {
  std::string path = std::string(CALVORA_TEST_DATA) + "/ports/" + name;
  if (std::getenv("CALVORA_UPDATE_GOLDEN")) {
    image.savePng(path);
    return ::testing::AssertionSuccess();
  }
  auto golden = platform::Bitmap::loadPng(path);
  if (!golden) return ::testing::AssertionFailure() << "no picture " << path;
  if (golden->width() != image.width() || golden->height() != image.height())
    return ::testing::AssertionFailure() << "size differs from " << path;
  int differ = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      Rgba a = image.pixel(x, y), b = golden->pixel(x, y);
      if (std::abs(a.r - b.r) > 8 || std::abs(a.g - b.g) > 8 || std::abs(a.b - b.b) > 8) ++differ;
    }
  if (differ > tolerance) {
    image.savePng(std::string(::testing::TempDir()) + "/" + name);
    return ::testing::AssertionFailure() << differ << " pixels differ from " << path;
  }
  return ::testing::AssertionSuccess();
}

}  // namespace calvora::testing
