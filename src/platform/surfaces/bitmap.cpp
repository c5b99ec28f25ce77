#include "platform/surfaces/bitmap.h"

#include "platform/surfaces/bitmap_qt.h"

namespace calvora::platform {

namespace {

QImage::Format QtFormat(BitmapFormat f) {
  return f == BitmapFormat::kRgba8888 ? QImage::Format_RGBA8888 : QImage::Format_RGB32;
}

}  // namespace

Bitmap::Bitmap(int width, int height, BitmapFormat format) : impl_(std::make_unique<Impl>()) {
  impl_->format = format;
  if (width > 0 && height > 0) {
    impl_->image = QImage(width, height, QtFormat(format));
    if (!impl_->image.isNull()) impl_->image.fill(Qt::white);
  }
}

Bitmap::Bitmap(const Bitmap& other) : impl_(std::make_unique<Impl>()) {
  impl_->format = other.impl_->format;
  impl_->image = other.impl_->image.copy();
}

Bitmap::~Bitmap() = default;

bool Bitmap::isValid() const { return !impl_->image.isNull(); }
int Bitmap::width() const { return impl_->image.width(); }
int Bitmap::height() const { return impl_->image.height(); }
BitmapFormat Bitmap::format() const { return impl_->format; }
std::uint8_t* Bitmap::bits() { return impl_->image.isNull() ? nullptr : impl_->image.bits(); }
const std::uint8_t* Bitmap::bits() const {
  return impl_->image.isNull() ? nullptr : impl_->image.constBits();
}
int Bitmap::stride() const { return static_cast<int>(impl_->image.bytesPerLine()); }

Rgba Bitmap::pixel(int x, int y) const {
  const QImage& im = impl_->image;
  if (!im.valid(x, y)) return Rgba{0, 0, 0, 255};
  QRgb p = im.pixel(x, y);
  std::uint8_t a = impl_->format == BitmapFormat::kRgba8888 ? qAlpha(p) : 255;
  return Rgba{static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)),
              static_cast<std::uint8_t>(qBlue(p)), a};
}

void Bitmap::setPixel(int x, int y, Rgba c) {
  QImage& im = impl_->image;
  if (!im.valid(x, y)) return;
  if (impl_->format == BitmapFormat::kMono) {
    bool white = c.r + c.g + c.b >= 3 * 128;
    im.setPixel(x, y, white ? 0xFFFFFFFFu : 0xFF000000u);
  } else {
    im.setPixel(x, y, qRgba(c.r, c.g, c.b, impl_->format == BitmapFormat::kRgba8888 ? c.a : 255));
  }
}

void Bitmap::fill(Rgba c) {
  if (impl_->image.isNull()) return;
  impl_->image.fill(QColor(c.r, c.g, c.b, impl_->format == BitmapFormat::kRgba8888 ? c.a : 255));
}

bool Bitmap::savePng(const std::string& path) const {
  return impl_->image.save(QString::fromStdString(path), "PNG");
}

std::unique_ptr<Bitmap> Bitmap::loadPng(const std::string& path) {
  QImage im(QString::fromStdString(path));
  if (im.isNull()) return nullptr;
  auto b = std::make_unique<Bitmap>(1, 1, BitmapFormat::kRgb32);
  b->impl_->image = im.convertToFormat(QImage::Format_RGB32);
  return b;
}

}  // namespace calvora::platform
