// The PostScript port: pixmaps and bitmap resources as hexadecimal images.
#include <memory>

#include "core/errors.h"
#include "core/user_abort.h"
#include "ports/ports/pixel_format.h"
#include "ports/ports/pixmap.h"
#include "ports/ports/postscript_port.h"

namespace calvora {

namespace {

constexpr int kFirstBitmapId = 8192;

// The resource drawn into a new pixmap of its size (one-bit for icons, else 24-bit colour);
// null when the resource has no size.
std::unique_ptr<oPixMap> ResourcePixMap(int id, int scale) {
  int w = 0, h = 0;
  GetImageSize(id, &w, &h);
  if (w <= 0 || h <= 0) return nullptr;
  const Zone z{0, 0, w, h, 0, 0};
  std::unique_ptr<oPixMap> pixmap(NewPixMap(z, scale, id < kFirstBitmapId ? kFormatMono : kFormatXrgb32));
  pixmap->paintZone(z, kOpaqueWhite);
  pixmap->drawImage(id, z, kOpaqueBlack, kOpaqueWhite, 0);
  return pixmap;
}

}  // namespace

void oPostScriptPort::emitImage(oPixMap& pixmap, const Zone& z, const Rgba& fore,
                                const Rgba* back) {
  const bool mask = pixmap.pixelFormat == kFormatMono;
  const int w = pixmap.width, h = pixmap.height;
  if (w <= 0 || h <= 0) return;
  if (back) paintZone(z, *back);
  if (mask) setColour(fore);
  const std::string hex = HexImageText(pixmap, false);
  const std::size_t row = mask ? 2 * static_cast<std::size_t>((w + 7) / 8) : 6 * static_cast<std::size_t>(w);
  putFormat("%ld %ld\n", static_cast<long>(w), static_cast<long>(h));
  // One-bit rows hold 1 for white: the mask paints the 0 bits, the black pixels.
  put(mask ? "false " : "8 ");
  putFormat("[%ld %ld div 0 0 %ld %ld div %ld %ld] 6 array invertmatrix\n",
            static_cast<long>(z.right - z.left), static_cast<long>(w),
            static_cast<long>(z.bottom - z.top), static_cast<long>(flip ? -h : h),
            static_cast<long>(z.left), static_cast<long>(flip ? height - z.top : z.top));
  putLine("{<");
  for (std::size_t at = 0; at < hex.size(); at += row) {
    putLine(std::string_view(hex).substr(at, row));
    CheckUserAbort();
  }
  put(">} ");
  putLine(mask ? " imagemask" : " false 3 colorimage");
  CheckUserAbort();
}

void oPostScriptPort::restorePix(int x, int y, oPixMap* pixmap) {
  if (!pixmap) return;
  Zone z = pixmap->frame;
  OffsetZone(z, x, y);
  emitImage(*pixmap, z, foreColor, &backColor);
}

void oPostScriptPort::restoreStretch(const Zone& zone, oPixMap* pixmap, int) {
  if (pixmap) emitImage(*pixmap, zone, foreColor, &backColor);
}

void oPostScriptPort::restoreColorize(int x, int y, oPixMap* pixmap, const Rgba& fore,
                                      const Rgba& back) {
  if (!pixmap) return;
  const Zone z{x, y, x + pixmap->width * roundScale, y + pixmap->height * roundScale, 0, 0};
  emitImage(*pixmap, z, fore, &back);
}

void oPostScriptPort::drawImage(int id, const Zone& zone, const Rgba& fore, const Rgba& back,
                                int) {
  if (id == 0) return CALVORA_INTERNAL_CHECK("PS::drawImage");
  if (auto pixmap = ResourcePixMap(id, scale)) emitImage(*pixmap, zone, fore, &back);
}

void oPostScriptPort::strImage(int id, const Zone& zone) {
  if (id == 0) return CALVORA_INTERNAL_CHECK("oPostScriptPort::stretchImage");
  if (auto pixmap = ResourcePixMap(id, scale)) emitImage(*pixmap, zone, foreColor, &backColor);
}

}  // namespace calvora
