// The text slots of native ports.
#include "core/zone.h"
#include "ports/ports/dc_pool.h"
#include "ports/ports/fonts.h"
#include "ports/ports/native_port.h"

namespace calvora {

void oNativePort::drawDeluxeString(std::string_view text, int font, int x, int y,
                                   const Rgba& colour, int mode) {
  platform::RealFont* f = EnsureFontAt(font, scale, 0);
  if (!f) return;
  DcScope scope(this);
  platform::Surface* s = scope.surface();
  if (!s) return;
  Zone box = toDevice(clip);
  s->drawText(*f, text, x + originX, y + originY, colour, &box, mode >= 2, 0);
}

void oNativePort::drawRotatedString(std::string_view text, int font, int x, int y,
                                    const Rgba& colour, int mode, int angle) {
  if (angle == 0) {
    drawDeluxeString(text, font, x, y, colour, mode);
    return;
  }
  platform::RealFont* f = EnsureFontAt(font, scale, angle / 10);
  if (!f) return;
  DcScope scope(this);
  if (platform::Surface* s = scope.surface())
    s->drawText(*f, text, x + originX, y + originY, colour, nullptr, false, angle / 10);
}

void oNativePort::drawAsianString(std::string_view text, int font, int x, int y,
                                  const Rgba& colour, int mode, int angle) {
  drawRotatedString(text, font, x, y, colour, mode, angle);
}

}  // namespace calvora
