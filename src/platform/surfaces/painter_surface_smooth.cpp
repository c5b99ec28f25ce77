// The antialiased segments of plot strokes. Antialiasing is switched on for the one stroke
// and off again, so the pixel rules of every other drawing hold.
#include <QLineF>
#include <QPen>

#include "platform/surfaces/painter_surface.h"
#include "platform/surfaces/bitmap_qt.h"

namespace calvora::platform {

bool PainterSurface::smoothLine(Point from, Point to, int width, Rgba colour) {
  if (!active_) return false;
  const int w = width < 1 ? 1 : width;
  // The square pen's top-left corner runs along the segment, so its centre lies half a
  // width to the right of and below the points.
  const double half = w / 2.0;
  QPen pen(QtColor(colour));
  pen.setWidthF(w);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  painter_.setRenderHint(QPainter::Antialiasing, true);
  painter_.setPen(pen);
  painter_.setBrush(Qt::NoBrush);
  painter_.drawLine(QLineF(from.x + half, from.y + half, to.x + half, to.y + half));
  painter_.setRenderHint(QPainter::Antialiasing, false);
  return true;
}

}  // namespace calvora::platform
