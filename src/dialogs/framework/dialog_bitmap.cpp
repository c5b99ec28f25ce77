#include "dialogs/framework/dialog_bitmap.h"

#include "dialogs/framework/dialog_controls.h"
#include "platform/surfaces/screen.h"

namespace calvora {

namespace {

DialogBitmapLoader g_loader = nullptr;

bool IsWhite(platform::Rgba c) { return c.r == 255 && c.g == 255 && c.b == 255; }

// The picture stretched onto the background read from the surface, white pixels left out.
void CopyTransparent(platform::Surface& surface, const platform::Bitmap& picture, const Zone& to) {
  int w = to.right - to.left, h = to.bottom - to.top;
  platform::Bitmap work(w, h, platform::BitmapFormat::kRgb32);
  surface.readInto(work, 0, 0, to.left, to.top, w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      platform::Rgba c = picture.pixel(x * picture.width() / w, y * picture.height() / h);
      if (!IsWhite(c)) work.setPixel(x, y, c);
    }
  surface.drawBitmap(to, work, 0, 0, w, h, platform::StretchQuality::kNearest);
}

}  // namespace

void DrawDlgBitmap(platform::Surface& surface, int bitmapId, int x, int y, int flags) {
  const platform::Bitmap* picture = g_loader ? g_loader(bitmapId) : nullptr;
  if (!picture || picture->width() <= 0 || picture->height() <= 0) return;
  platform::ScreenInfo screen = platform::QueryScreen();
  int px = 0, py = 0;
  DialogUnitsToPixels(x, y, &px, &py);
  double sx = screen.logicalDpiX / 96.0, sy = screen.logicalDpiY / 96.0;
  int w = static_cast<int>(picture->width() * sx), h = static_cast<int>(picture->height() * sy);
  if (w <= 0 || h <= 0) return;
  Zone to{px, py, px + w, py + h};
  surface.setRasterMode(platform::RasterMode::kCopy);
  if (flags & kBitmapTransparent) CopyTransparent(surface, *picture, to);
  else surface.drawBitmap(to, *picture, 0, 0, picture->width(), picture->height(), platform::StretchQuality::kNearest);
  if (flags & kBitmapFramed) {
    int right = static_cast<int>(px + picture->width() * sx);
    int bottom = static_cast<int>(py + picture->height() * sy);
    const Point outline[] = {{px, py}, {px, bottom}, {right, bottom}, {right, py}, {px, py}};
    surface.polyline(outline, 5, 1, platform::Rgba{0, 0, 0, 255});
  }
}

void SetDialogBitmapLoader(DialogBitmapLoader loader) { g_loader = loader; }

}  // namespace calvora
