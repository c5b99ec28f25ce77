// An off-screen image: the pixels of a pixmap or of a window's backing store.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/surfaces/surface.h"

namespace calvora::platform {

enum class BitmapFormat {
  kRgb32,     // little-endian words 0x00RRGGBB (the spare byte reads back as 0xFF)
  kRgba8888,  // bytes R, G, B, A
  kMono,      // black and white only (stored as 32-bit pixels so that it can be drawn on)
};

class Bitmap {
 public:
  Bitmap(int width, int height, BitmapFormat format);  // filled white
  Bitmap(const Bitmap& other);                          // deep copy
  Bitmap& operator=(const Bitmap&) = delete;
  ~Bitmap();

  // False when the pixels could not be allocated.
  bool isValid() const;
  int width() const;
  int height() const;
  BitmapFormat format() const;

  // The pixel memory, top row first, `stride` bytes a row (4 bytes a pixel).
  std::uint8_t* bits();
  const std::uint8_t* bits() const;
  int stride() const;

  Rgba pixel(int x, int y) const;  // outside: opaque black
  void setPixel(int x, int y, Rgba colour);
  void fill(Rgba colour);

  bool savePng(const std::string& path) const;
  // A PNG file read as a 32-bit bitmap; null when it cannot be read.
  static std::unique_ptr<Bitmap> loadPng(const std::string& path);

  struct Impl;
  Impl& impl() { return *impl_; }
  const Impl& impl() const { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace calvora::platform
