// Compares a rendered image with a stored golden picture under tests/data/: at most
// `tolerance` pixels may differ by more than `levels` (8 unless given) in a channel. With
// CALVORA_UPDATE_GOLDEN set the picture is written instead; on a mismatch the image is left
// in the test's temporary folder to look at.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/surfaces/bitmap.h"

namespace calvora::testing {

// `golden` is the path below tests/data/, for example "display/items.png".
inline ::testing::AssertionResult MatchesGoldenImage(const platform::Bitmap& image,
                                                     const std::string& golden, int tolerance,
                                                     int levels = 8) {
  const std::string path = std::string(CALVORA_TEST_DATA) + "/" + golden;
  if (std::getenv("CALVORA_UPDATE_GOLDEN")) {
    image.savePng(path);
    return ::testing::AssertionSuccess();
  }
  auto stored = platform::Bitmap::loadPng(path);
  if (!stored) return ::testing::AssertionFailure() << "no picture " << path;
  if (stored->width() != image.width() || stored->height() != image.height())
    return ::testing::AssertionFailure() << "size differs from " << path;
  int differ = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const Rgba a = image.pixel(x, y), b = stored->pixel(x, y);
      if (std::abs(a.r - b.r) > levels || std::abs(a.g - b.g) > levels ||
          std::abs(a.b - b.b) > levels)
        ++differ;
    }
  if (differ > tolerance) {
    const std::string name = golden.substr(golden.find_last_of('/') + 1);
    image.savePng(std::string(::testing::TempDir()) + "/" + name);
    return ::testing::AssertionFailure() << differ << " pixels differ from " << path;
  }
  return ::testing::AssertionSuccess();
}

}  // namespace calvora::testing
