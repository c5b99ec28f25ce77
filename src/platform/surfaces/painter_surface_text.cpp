// Text on a painter surface.
#include <QImage>
#include <algorithm>

#include "platform/surfaces/bitmap_qt.h"
#include "platform/surfaces/fonts_qt.h"
#include "platform/surfaces/painter_surface.h"
#include "platform/surfaces/region_qt.h"
#include "platform/surfaces/surface_limits.h"

namespace calvora::platform {

void PainterSurface::drawText(const RealFont& font, std::string_view text, int x, int y,
                              Rgba colour, const Zone* clip, bool invert, int angleTenths) {
  if (!active_ || text.empty()) return;
  x = ClampCoordinate(x);
  y = ClampCoordinate(y);
  angleTenths = NormalAngleTenths(angleTenths);
  const QString s = FontText(font, text);
  const QFont& f = font.impl().font;
  painter_.save();
  if (clip) painter_.setClipRect(QtRect(ClampZone(*clip)), Qt::IntersectClip);
  if (!invert) {
    painter_.setFont(f);
    painter_.setPen(QtColor(colour));
    painter_.translate(x, y);
    if (angleTenths != 0) painter_.rotate(-angleTenths / 10.0);
    painter_.drawText(0, 0, s);
  } else {
    // The text in the colour on black, combined by exclusive or: drawn twice it vanishes.
    const QFontMetrics& m = font.impl().metrics;
    // The tile is no wider than the text can show on this device.
    int w = std::min(m.horizontalAdvance(s) + m.maxWidth(), width() + m.maxWidth());
    int h = m.ascent() + m.descent();
    QImage tile(w > 0 ? w : 1, h > 0 ? h : 1, QImage::Format_RGB32);
    tile.fill(Qt::black);
    {
      QPainter p(&tile);
      p.setFont(f);
      p.setPen(QtColor(colour));
      p.drawText(0, m.ascent(), s);
    }
    painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter_.drawImage(x, y - m.ascent(), tile);
  }
  painter_.restore();
}

}  // namespace calvora::platform
