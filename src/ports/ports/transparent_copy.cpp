#include "ports/ports/transparent_copy.h"

#include "platform/surfaces/bitmap.h"

namespace calvora {
namespace {

bool SameColour(platform::Rgba a, platform::Rgba b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

}  // namespace

void TransparentStretchCopy(platform::Surface& destination, int x, int y, int w, int h,
                            platform::Surface& source, int sx, int sy, int sw, int sh,
                            platform::Rgba transparent) {
  if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0 || !destination.valid() || !source.valid()) return;
  platform::Bitmap picture(sw, sh, platform::BitmapFormat::kRgb32);
  platform::Bitmap area(w, h, platform::BitmapFormat::kRgb32);
  if (!picture.isValid() || !area.isValid()) return;
  source.readInto(picture, 0, 0, sx, sy, sw, sh);
  destination.readInto(area, 0, 0, x, y, w, h);
  for (int j = 0; j < h; ++j) {
    int from = static_cast<int>(static_cast<long long>(j) * sh / h);
    for (int i = 0; i < w; ++i) {
      platform::Rgba c = picture.pixel(static_cast<int>(static_cast<long long>(i) * sw / w), from);
      if (!SameColour(c, transparent)) area.setPixel(i, j, c);
    }
  }
  destination.setRasterMode(platform::RasterMode::kCopy);
  destination.drawBitmap(Zone{x, y, x + w, y + h, 0, 0}, area, 0, 0, w, h,
                         platform::StretchQuality::kNearest);
}

}  // namespace calvora
