#include "core/errors.h"
#include "ports/ports/graphics_init.h"
#include "ports/ports/pixmap.h"
#include "ports/ports/rotate_port.h"

namespace calvora {

oPixMap* RotatePixMap(oPixMap& source, int angle) {
  if (angle != 0 && angle != 9000 && angle != -9000 && angle != 18000 && angle != -18000) {
    CALVORA_INTERNAL_CHECK("RotatePixMap");
    angle = 0;  // another angle gives an upright copy
  }
  oPixMap* dest = NewPixMap(RotateZone(angle, source.frame), Display().screenScale, source.pixelFormat);
  dest->placeAt(0, 0);
  dest->clip = dest->frame;
  platform::Bitmap& to = *dest->bitmap();
  const platform::Bitmap& from = *source.bitmap();
  to.fill(source.backColor);
  const int l = 0, t = 0, r = dest->width, b = dest->height;
  for (int i = 0; i < source.height; ++i)
    for (int j = 0; j < source.width; ++j) {
      int dx, dy;
      switch (angle) {
        case 9000: dx = l + i, dy = b - 1 - j; break;
        case -9000: dx = r - 1 - i, dy = t + j; break;
        case 18000:
        case -18000: dx = r - 1 - j, dy = b - 1 - i; break;
        default: dx = l + j, dy = t + i; break;
      }
      to.setPixel(dx, dy, from.pixel(j, i));
    }
  return dest;
}

}  // namespace calvora
