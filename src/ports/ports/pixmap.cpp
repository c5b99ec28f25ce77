#include "ports/ports/pixmap.h"

#include <cstring>
#include <set>

#include "core/errors.h"
#include "ports/ports/dc_pool.h"
#include "ports/ports/graphics_init.h"
#include "ports/ports/pixel_format.h"
#include "ports/ports/portdc.h"

namespace calvora {

namespace {

std::set<const oPixMap*>& LivePixMaps() {
  static auto* live = new std::set<const oPixMap*>;
  return *live;
}

platform::BitmapFormat BitmapFormatOf(std::uint32_t format) {
  if (format == kFormatMono) return platform::BitmapFormat::kMono;
  if (format & kFormatAlpha) return platform::BitmapFormat::kRgba8888;
  return platform::BitmapFormat::kRgb32;
}

// Formats whose pixels the image holds byte for byte.
bool Direct(std::uint32_t f) { return f == kFormatXrgb32 || f == kFormatRgba32; }
bool NoMemory(std::uint32_t f) { return f == kFormatMono || (f & kFormatScreen); }

int StrideOf(std::uint32_t f, int width) { return ((FormatBitsPerPixel(f) * width + 31) >> 5) << 2; }

Portdc* DescriptorFor(platform::Bitmap* bitmap) {
  Portdc* d = NewPortdc(kPortMemory);
  d->bitmap = bitmap;
  return d;
}

}  // namespace

oPixMap::oPixMap(const Zone& zone, int s, std::uint32_t format,
                 std::unique_ptr<platform::Bitmap> bitmap)
    : oNativePort(DescriptorFor(bitmap.get()), s, 0), pixelFormat(format), bitmap_(std::move(bitmap)) {
  roundScale = std::max(1, (s + 8) / 16);
  width = zone.right - zone.left;
  height = zone.bottom - zone.top;
  frame = clip = zone;
  originX = -zone.left;
  originY = -zone.top;
  LivePixMaps().insert(this);
}

oPixMap::oPixMap(const oPixMap& other)
    : oNativePort(other), pixelFormat(other.pixelFormat),
      bitmap_(std::make_unique<platform::Bitmap>(*other.bitmap_)) {
  ReleasePortdc(portdc);
  portdc = DescriptorFor(bitmap_.get());
  LivePixMaps().insert(this);
}

oPixMap::~oPixMap() {
  releaseDevices();
  LivePixMaps().erase(this);
}

oObject* oPixMap::clone() const { return new oPixMap(*this); }
void oPixMap::unsetPort() {}
void oPixMap::setPort() {}

bool oPixMap::isAreaVisible(int x, int y, int w, int h) {
  return x >= frame.left && x + w <= frame.right && y >= frame.top && y + h <= frame.bottom;
}

void oPixMap::placeAt(int x, int y) {
  int dx = x - frame.left, dy = y - frame.top;
  clip.left += dx, clip.right += dx, clip.top += dy, clip.bottom += dy;
  frame.left = x;
  frame.top = y;
  frame.right = x + width;
  frame.bottom = y + height;
  originX = -x;
  originY = -y;
}

std::uint8_t* oPixMap::getBits(int* stride) {
  if (stride) *stride = StrideOf(pixelFormat, width);
  if (NoMemory(pixelFormat) || !bitmap_->isValid()) return nullptr;
  if (Direct(pixelFormat)) return bitmap_->bits();
  // Other layouts are kept in a buffer of their own, converted from and to the image.
  const int rowBytes = StrideOf(pixelFormat, width), bpp = FormatBytesPerPixel(pixelFormat);
  shadow_.assign(static_cast<std::size_t>(rowBytes) * height, 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      std::uint32_t w = occPackPixel(bitmap_->pixel(x, y), pixelFormat);
      std::memcpy(&shadow_[static_cast<std::size_t>(y) * rowBytes + x * bpp], &w, bpp);
    }
  return shadow_.data();
}

void oPixMap::syncFromShadow() {
  const int rowBytes = StrideOf(pixelFormat, width), bpp = FormatBytesPerPixel(pixelFormat);
  if (shadow_.size() < static_cast<std::size_t>(rowBytes) * height) return;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      std::uint32_t w = 0;
      std::memcpy(&w, &shadow_[static_cast<std::size_t>(y) * rowBytes + x * bpp], bpp);
      bitmap_->setPixel(x, y, occUnpackPixel(w, pixelFormat));
    }
}

void oPixMap::setBits(const std::uint8_t* source, bool write) {
  if (!write || !source || NoMemory(pixelFormat) || !bitmap_->isValid()) return;
  const std::size_t bytes = static_cast<std::size_t>(StrideOf(pixelFormat, width)) * height;
  if (Direct(pixelFormat)) {
    std::uint8_t* own = bitmap_->bits();
    if (source != own) std::memcpy(own, source, bytes);
    if (pixelFormat == kFormatXrgb32)  // the image keeps its spare byte opaque
      for (std::size_t i = 3; i < bytes; i += 4) own[i] = 0xFF;
    return;
  }
  if (source != shadow_.data()) shadow_.assign(source, source + bytes);
  syncFromShadow();
}

bool oPixMap::hasNoBitmap() { return !bitmap_ || !bitmap_->isValid(); }

bool oPixMap::allocateDeviceBitmap() {
  releaseDevices();
  auto fresh = std::make_unique<platform::Bitmap>(width, height, platform::BitmapFormat::kRgb32);
  if (!fresh->isValid()) return false;
  bitmap_ = std::move(fresh);
  portdc->bitmap = bitmap_.get();
  return true;
}

void oPixMap::slot44() {}

oPixMap* NewPixMap(const Zone& zone, int scale, std::uint32_t format) {
  const int w = zone.right - zone.left, h = zone.bottom - zone.top;
  if (!(format & kFormat32) && format != kFormatMono && format != kFormatBgr24 &&
      format != kFormatScreen)
    format = ShiftChannelsUp(format) | kFormat32;
  if (format == kFormatScreen) format = kFormatScreen | kFormat24;
  auto bitmap = std::make_unique<platform::Bitmap>(w, h, BitmapFormatOf(format));
  if (w <= 0 || h <= 0 || !bitmap->isValid()) RaiseError(kMsgTooMuchMemory);
  return new oPixMap(zone, scale, format, std::move(bitmap));
}

oPixMap* TryNewPixMap(const Zone& zone) {
  oPixMap* made = nullptr;
  RunGuarded([&] { made = NewPixMap(zone, Display().screenScale, kFormatScreen); });
  return made;
}

int LivePixMapCount() { return static_cast<int>(LivePixMaps().size()); }

}  // namespace calvora
