// The pixmap slots of native ports: saving and restoring pixels, stretching, colourising and
// bitmap resources.
#include "ports/ports/dc_pool.h"
#include "ports/ports/native_port.h"
#include "ports/ports/pixmap.h"
#include "ports/ports/portdc.h"

namespace calvora {

namespace {

ImageLoader g_loader = nullptr;

// The pixmap reduced to one bit a pixel and drawn in two colours.
platform::Bitmap Colourised(const platform::Bitmap& source, const Rgba& forBlack,
                            const Rgba& forWhite) {
  platform::Bitmap out(source.width(), source.height(), platform::BitmapFormat::kRgb32);
  for (int y = 0; y < source.height(); ++y)
    for (int x = 0; x < source.width(); ++x)
      out.setPixel(x, y, source.pixel(x, y) == kOpaqueWhite ? forWhite : forBlack);
  return out;
}

void Blit(platform::Surface* s, const Zone& dst, const platform::Bitmap& b,
          platform::StretchQuality q = platform::StretchQuality::kNearest) {
  s->drawBitmap(dst, b, 0, 0, b.width(), b.height(), q);
}

}  // namespace

void SetImageLoader(ImageLoader loader) { g_loader = loader; }

void GetImageSize(int id, int* width, int* height) {
  *width = *height = 0;
  if (!g_loader) return;
  ImageResource r = g_loader(id);
  if (!r.bitmap) return;
  *width = r.bitmap->width();
  *height = r.bitmap->height();
}

void BlitFromPort(oGraphPort& target, const Zone& zone, oGraphPort& source, const Zone& from,
                  bool smooth) {
  DcScope to(&target), src(&source);
  platform::Surface* t = to.surface();
  platform::Surface* s = src.surface();
  if (!t || !s) return;
  t->setRasterMode(platform::RasterMode::kCopy);
  Zone dst{zone.left + target.originX, zone.top + target.originY, zone.right + target.originX,
           zone.bottom + target.originY, 0, 0};
  t->copyFromSurface(dst, *s, from.left + source.originX, from.top + source.originY,
                     from.right - from.left, from.bottom - from.top,
                     smooth ? platform::StretchQuality::kSmooth : platform::StretchQuality::kNearest);
}

void oNativePort::savePix(int x, int y, oPixMap* pixmap) {
  if (!pixmap || !pixmap->bitmap() || !pixmap->bitmap()->isValid()) return;
  DcScope scope(this);
  if (platform::Surface* s = scope.surface())
    s->readInto(*pixmap->bitmap(), 0, 0, x + originX, y + originY, pixmap->width, pixmap->height);
}

void oNativePort::restorePix(int x, int y, oPixMap* pixmap) {
  if (!pixmap || !pixmap->bitmap()) return;
  DcScope scope(this);
  platform::Surface* s = scope.surface();
  if (!s) return;
  s->setRasterMode(platform::RasterMode::kCopy);
  Blit(s, Zone{x + originX, y + originY, x + originX + pixmap->width, y + originY + pixmap->height, 0, 0},
       *pixmap->bitmap());
}

void oNativePort::restoreStretch(const Zone& zone, oPixMap* pixmap, int mode) {
  if (!pixmap || !pixmap->bitmap()) return;
  DcScope scope(this);
  platform::Surface* s = scope.surface();
  if (!s) return;
  const bool smooth = portdc && portdc->kind == kPortMemory && mode >= 3;
  s->setRasterMode(platform::RasterMode::kCopy);
  Blit(s, toDevice(zone), *pixmap->bitmap(),
       smooth ? platform::StretchQuality::kSmooth : platform::StretchQuality::kNearest);
}

void oNativePort::restoreColorize(int x, int y, oPixMap* pixmap, const Rgba& forBlack,
                                  const Rgba& forWhite) {
  if (!pixmap || !pixmap->bitmap() || !pixmap->bitmap()->isValid()) return;
  platform::Bitmap two = Colourised(*pixmap->bitmap(), forBlack, forWhite);
  DcScope scope(this);
  platform::Surface* s = scope.surface();
  if (!s) return;
  s->setRasterMode(platform::RasterMode::kCopy);
  Blit(s, Zone{x + originX, y + originY, x + originX + two.width(), y + originY + two.height(), 0, 0}, two);
}

void oNativePort::drawImage(int id, const Zone& zone, const Rgba& fore, const Rgba& back, int mode) {
  if (!g_loader) return;
  ImageResource r = g_loader(id);
  if (!r.bitmap || !r.bitmap->isValid()) return;  // a resource that does not load draws nothing
  DcScope scope(this);
  platform::Surface* s = scope.surface();
  if (!s) return;
  s->setRasterMode(mode == 1 ? platform::RasterMode::kXor : platform::RasterMode::kCopy);
  Zone dst = toDevice(zone);
  if (r.icon) {  // an icon keeps its own size at the zone's corner
    Blit(s, Zone{dst.left, dst.top, dst.left + r.bitmap->width(), dst.top + r.bitmap->height(), 0, 0},
         *r.bitmap);
  } else if (r.monochrome) {
    Blit(s, dst, Colourised(*r.bitmap, fore, back));
  } else {
    Blit(s, dst, *r.bitmap);
  }
}

void oNativePort::strImage(int id, const Zone& zone) { drawImage(id, zone, foreColor, backColor, 0); }

}  // namespace calvora
