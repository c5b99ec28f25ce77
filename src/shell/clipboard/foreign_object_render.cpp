#include <cstdint>
#include <memory>

#include "platform/surfaces/bitmap.h"
#include "platform/surfaces/surface_limits.h"
#include "ports/ports/dc_pool.h"
#include "ports/metafiles/emf_player.h"
#include "ports/ports/graphics_init.h"
#include "ports/ports/pixmap.h"
#include "shell/clipboard/foreign_object.h"
#include "shell/errors/message_boxes.h"

namespace calvora {

std::unique_ptr<platform::Bitmap> RenderUfoBitmap(WinUfo& picture, int dpi) {
  if (picture.metafile().empty()) return nullptr;
  picture.computeSize();
  const int resolution = picture.resolution;
  if (resolution <= 0) return nullptr;
  const std::int64_t res = dpi > 0 ? dpi : resolution;
  const int w = platform::ClampCoordinate(res * picture.displayWidth / resolution);
  const int h = platform::ClampCoordinate(res * picture.displayHeight / resolution);
  if (w <= 0 || h <= 0) return nullptr;
  if (static_cast<std::int64_t>(w) * h > MaxPicturePixels()) {
    if (picture.firstTooLarge()) ShowNote(kMsgPictureTooLarge);
    return nullptr;
  }
  auto pixmap = std::unique_ptr<oPixMap>(TryNewPixMap(Zone{0, 0, w, h, 0, 0}));
  if (!pixmap || !pixmap->bitmap()) return nullptr;
  {
    DcScope scope(pixmap.get());
    if (platform::Surface* s = scope.surface()) {
      s->setRasterMode(platform::RasterMode::kCopy);
      s->fillRect(Zone{0, 0, w, h, 0, 0}, SysColor(5));  // the window colour
      PlayEnhMetafile(*s, picture.metafile(), Zone{0, 0, w, h, 0, 0});
    }
  }
  auto out = std::make_unique<platform::Bitmap>(*pixmap->bitmap());
  return out->isValid() ? std::move(out) : nullptr;
}

PackedDib RenderUfoDib(WinUfo& picture, int dpi) {
  auto bitmap = RenderUfoBitmap(picture, dpi);
  return bitmap ? BitmapToPackedDib(*bitmap, dpi) : PackedDib{};
}

platform::Bitmap* CacheUfoBitmap(WinUfo& picture) {
  picture.setBitmap(RenderUfoBitmap(picture, 0));
  return picture.bitmap();
}

WinUfo* NewUfoFromClipboard() {
  auto* picture = new WinUfo();
  ReadUfoFromClipboard(*picture);
  return picture;
}

}  // namespace calvora
