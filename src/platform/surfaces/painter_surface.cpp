#include "platform/surfaces/painter_surface.h"

#include <QBitmap>
#include <QPainterPath>
#include <QPolygon>
#include <cmath>
#include <vector>

#include "platform/surfaces/bitmap_qt.h"
#include "platform/surfaces/painter_pool.h"
#include "platform/surfaces/region_qt.h"
#include "platform/surfaces/surface_limits.h"

namespace calvora::platform {

namespace {

QPolygon QtPolygon(const Point* points, int count) {
  QPolygon poly(count);
  for (int i = 0; i < count; ++i) {
    const Point p = ClampPoint(points[i]);
    poly.setPoint(i, p.x, p.y);
  }
  return poly;
}

QPainterPath BezierPath(const Point* points, int count) {
  QPainterPath path;
  path.setFillRule(Qt::OddEvenFill);
  if (count <= 0) return path;
  auto at = [&](int i) {
    const Point p = ClampPoint(points[i]);
    return QPointF(p.x, p.y);
  };
  path.moveTo(at(0));
  for (int i = 1; i + 2 < count; i += 3) path.cubicTo(at(i), at(i + 1), at(i + 2));
  return path;
}

// Direction of the ray from the centre to p, in degrees counter-clockwise from 3 o'clock.
double RayAngle(const QRectF& box, Point p) {
  double dx = p.x - box.center().x();
  double dy = box.center().y() - p.y;
  if (dx == 0 && dy == 0) return 0;
  return std::atan2(dy, dx) * 180.0 / M_PI;
}

// The part of the image that the rectangle (x, y, w, h) covers: empty when it lies outside.
QRect SourcePart(const QImage& image, int x, int y, int w, int h) {
  if (w <= 0 || h <= 0) return {};
  const std::int64_t left = std::max<std::int64_t>(x, 0), top = std::max<std::int64_t>(y, 0);
  const std::int64_t right = std::min<std::int64_t>(std::int64_t{x} + w, image.width());
  const std::int64_t bottom = std::min<std::int64_t>(std::int64_t{y} + h, image.height());
  if (right <= left || bottom <= top) return {};
  return QRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
               static_cast<int>(bottom - top));
}

// The destination of the part of a source rectangle that lies inside the image: the
// destination shrinks with the source, in proportion, so the visible pixels land where they
// would have.
Zone DestinationOfPart(const Zone& dst, int x, int y, int w, int h, const QRect& part) {
  const double sx = (static_cast<double>(dst.right) - dst.left) / w;
  const double sy = (static_cast<double>(dst.bottom) - dst.top) / h;
  const double left = dst.left + (static_cast<double>(part.left()) - x) * sx;
  const double top = dst.top + (static_cast<double>(part.top()) - y) * sy;
  return {ClampCoordinate(left), ClampCoordinate(top), ClampCoordinate(left + part.width() * sx),
          ClampCoordinate(top + part.height() * sy), 0, 0};
}

}  // namespace

PainterSurface::PainterSurface(QImage* image) : image_(image), device_(image) {
  if (image_ && !image_->isNull()) active_ = painter_.begin(image_);
  if (active_) painter_.setRenderHint(QPainter::Antialiasing, false);
}

PainterSurface::PainterSurface(QPaintDevice* device) : device_(device) {
  if (device_) active_ = painter_.begin(device_);
  if (active_) painter_.setRenderHint(QPainter::Antialiasing, false);
}

PainterSurface::~PainterSurface() {
  if (active_) painter_.end();
}

void PainterSurface::setClip(const Region* clip) {
  if (!active_) return;
  if (clip) painter_.setClipRegion(QtRegion(*clip));
  else painter_.setClipping(false);
}

void PainterSurface::setRasterMode(RasterMode mode) {
  mode_ = mode;
  if (!active_) return;
  switch (mode) {
    case RasterMode::kCopy: painter_.setCompositionMode(QPainter::CompositionMode_SourceOver); break;
    case RasterMode::kXor:
      painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
      break;
    case RasterMode::kNot: painter_.setCompositionMode(QPainter::RasterOp_NotDestination); break;
  }
}

void PainterSurface::fillRun(int x, int y, int w, int h, const QColor& c) {
  if (w > 0 && h > 0) painter_.fillRect(QRect(x, y, w, h), c);
}

void PainterSurface::fillRect(const Zone& zone, Rgba colour) {
  if (!active_) return;
  const Zone r = ClampZone(zone);
  fillRun(r.left, r.top, r.right - r.left, r.bottom - r.top, QtColor(colour));
}

void PainterSurface::fillPolygon(const Point* points, int count, Rgba fill, const Rgba* outline) {
  if (!active_ || count <= 0) return;
  painter_.setBrush(QtColor(fill));
  if (outline) {
    QPen pen(QtColor(*outline));
    pen.setWidth(1);
    painter_.setPen(pen);
  } else {
    painter_.setPen(Qt::NoPen);
  }
  painter_.drawPolygon(QtPolygon(points, count), Qt::OddEvenFill);
}

void PainterSurface::fillPatternPolygon(const Point* points, int count, const Pattern8& pattern,
                                        Rgba colour) {
  if (!active_ || count <= 0) return;
  QImage tile(8, 8, QImage::Format_MonoLSB);
  tile.setColor(0, qRgb(255, 255, 255));
  tile.setColor(1, qRgb(0, 0, 0));
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) tile.setPixel(x, y, (pattern.rows[y] >> (7 - x)) & 1);
  QBrush brush(QtColor(colour), QBitmap::fromImage(tile));
  painter_.setBrushOrigin(0, 0);
  painter_.setBrush(brush);
  painter_.setPen(Qt::NoPen);
  painter_.drawPolygon(QtPolygon(points, count), Qt::OddEvenFill);
}

void PainterSurface::polyline(const Point* points, int count, int width, Rgba colour) {
  if (!active_ || count <= 0) return;
  QPen pen(QtColor(colour));
  pen.setWidth(ClampPenWidth(width));
  pen.setCapStyle(Qt::SquareCap);
  pen.setJoinStyle(Qt::MiterJoin);
  painter_.setPen(pen);
  painter_.setBrush(Qt::NoBrush);
  if (count == 1) painter_.drawPoint(ClampCoordinate(points[0].x), ClampCoordinate(points[0].y));
  else painter_.drawPolyline(QtPolygon(points, count));
}

void PainterSurface::dashedEdge(int x, int y, int length, bool horizontal, FrameStyle style,
                                const QColor& c) {
  int on = style == FrameStyle::kDash ? 18 : 3;
  int off = style == FrameStyle::kDash ? 6 : 3;
  for (int i = 0; i < length; i += on + off) {
    int run = std::min(on, length - i);
    if (horizontal) fillRun(x + i, y, run, 1, c);
    else fillRun(x, y + i, 1, run, c);
  }
}

void PainterSurface::frameRect(const Zone& zone, int width, FrameStyle style, Rgba colour) {
  if (!active_) return;
  const Zone r = ClampZone(zone);
  int w = r.right - r.left, h = r.bottom - r.top;
  if (w <= 0 || h <= 0) return;
  QColor c = QtColor(colour);
  int t = ClampPenWidth(width);
  if (t == 1 && style != FrameStyle::kSolid) {
    dashedEdge(r.left, r.top, w, true, style, c);
    if (h > 1) dashedEdge(r.left, r.bottom - 1, w, true, style, c);
    dashedEdge(r.left, r.top + 1, h - 2, false, style, c);
    if (w > 1) dashedEdge(r.right - 1, r.top + 1, h - 2, false, style, c);
    return;
  }
  if (2 * t >= w || 2 * t >= h) {
    fillRun(r.left, r.top, w, h, c);
    return;
  }
  fillRun(r.left, r.top, w, t, c);
  fillRun(r.left, r.bottom - t, w, t, c);
  fillRun(r.left, r.top + t, t, h - 2 * t, c);
  fillRun(r.right - t, r.top + t, t, h - 2 * t, c);
}

void PainterSurface::ellipse(const Zone& zone, bool fill, Rgba colour) {
  if (!active_) return;
  const Zone r = ClampZone(zone);
  int w = r.right - r.left, h = r.bottom - r.top;
  if (w <= 0 || h <= 0) return;
  if (fill) {
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(QtColor(colour));
    painter_.drawEllipse(QRectF(r.left, r.top, w, h));
  } else {
    painter_.setPen(QPen(QtColor(colour), 1));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawEllipse(QRect(r.left, r.top, w - 1, h - 1));
  }
}

void PainterSurface::fillBezier(const Point* points, int count, Rgba colour) {
  if (!active_ || count <= 0) return;
  QPainterPath path = BezierPath(points, count);
  path.closeSubpath();
  painter_.fillPath(path, QtColor(colour));
}

void PainterSurface::strokeBezier(const Point* points, int count, int width, Rgba colour) {
  if (!active_ || count <= 0) return;
  QPen pen(QtColor(colour));
  pen.setWidth(ClampPenWidth(width));
  painter_.strokePath(BezierPath(points, count), pen);
}

void PainterSurface::arc(const Zone& zone, Point from, Point to, int width, Rgba colour) {
  if (!active_) return;
  const Zone r = ClampZone(zone);
  const Point start = ClampPoint(from), end = ClampPoint(to);
  QRectF box(r.left, r.top, r.right - r.left - 1, r.bottom - r.top - 1);
  if (box.width() < 0 || box.height() < 0) return;
  double a0 = RayAngle(box, start), a1 = RayAngle(box, end);
  double span = a1 - a0;
  while (span <= 0) span += 360;
  if (start.x == end.x && start.y == end.y) span = 360;
  QPen pen(QtColor(colour));
  pen.setWidth(ClampPenWidth(width));
  pen.setCapStyle(Qt::FlatCap);
  painter_.setPen(pen);
  painter_.setBrush(Qt::NoBrush);
  painter_.drawArc(box, static_cast<int>(std::lround(a0 * 16)),
                   static_cast<int>(std::lround(span * 16)));
}

void PainterSurface::setPixel(int x, int y, Rgba colour) {
  if (active_) fillRun(ClampCoordinate(x), ClampCoordinate(y), 1, 1, QtColor(colour));
}

Rgba PainterSurface::pixel(int x, int y) const {
  if (!image_ || !image_->valid(x, y)) return Rgba{0, 0, 0, 255};
  QRgb p = image_->pixel(x, y);
  return Rgba{static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)),
              static_cast<std::uint8_t>(qBlue(p)), 255};
}

void PainterSurface::fillRegion(const Region& region, Rgba colour) {
  if (!active_) return;
  QColor c = QtColor(colour);
  for (const QRect& r : QtRegion(region)) painter_.fillRect(r, c);
}

void PainterSurface::invertRegion(const Region& region) {
  if (!active_) return;
  RasterMode saved = mode_;
  setRasterMode(RasterMode::kNot);
  for (const QRect& r : QtRegion(region)) painter_.fillRect(r, Qt::black);
  setRasterMode(saved);
}

void PainterSurface::frameRegion(const Region& region, int w, int h, Rgba colour) {
  if (!active_) return;
  Region border = region;
  border.subtract(region.eroded(ClampPenWidth(w), ClampPenWidth(h)));
  QColor c = QtColor(colour);
  for (const QRect& r : QtRegion(border)) painter_.fillRect(r, c);
}

void PainterSurface::invertRect(const Zone& r) { invertRegion(Region(r)); }

void PainterSurface::drawBitmap(const Zone& dst, const Bitmap& source, int sx, int sy, int sw,
                                int sh, StretchQuality quality) {
  if (!active_ || !source.isValid()) return;
  const QImage& image = QtImage(source);
  const QRect part = SourcePart(image, sx, sy, sw, sh);
  if (!part.isEmpty())
    drawImagePart(DestinationOfPart(ClampZone(dst), sx, sy, sw, sh, part), image, part, quality);
}

void PainterSurface::copyFromSurface(const Zone& dst, Surface& source, int sx, int sy, int sw,
                                     int sh, StretchQuality quality) {
  auto* from = dynamic_cast<PainterSurface*>(&source);
  if (!active_ || !from || !from->image_) return;
  const QRect part = SourcePart(*from->image_, sx, sy, sw, sh);
  if (!part.isEmpty())
    drawImagePart(DestinationOfPart(ClampZone(dst), sx, sy, sw, sh, part), *from->image_, part,
                  quality);
}

void PainterSurface::drawImagePart(const Zone& zone, const QImage& src, QRect from,
                                   StretchQuality quality) {
  const Zone dst = ClampZone(zone);
  if (from.isEmpty() || dst.right == dst.left || dst.bottom == dst.top) return;
  QImage copy;
  const QImage* use = &src;
  if (&src == image_) {  // a copy within one image reads from a snapshot
    copy = src.copy(from);
    use = &copy;
    from = QRect(0, 0, from.width(), from.height());
  }
  painter_.setRenderHint(QPainter::SmoothPixmapTransform, quality == StretchQuality::kSmooth);
  painter_.drawImage(QtRect(dst), *use, from);
  painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

void PainterSurface::readInto(Bitmap& target, int dx, int dy, int sx, int sy, int w, int h) {
  if (!image_ || w <= 0 || h <= 0 || !target.isValid()) return;
  // No more than the target holds is read (what lies outside this image reads as black).
  w = std::min(w, target.width());
  h = std::min(h, target.height());
  QImage part = image_->copy(QRect(ClampCoordinate(sx), ClampCoordinate(sy), w, h));
  Surface* t = AcquireBitmapSurface(target);
  auto* ps = static_cast<PainterSurface*>(t);
  if (ps->valid()) {
    ps->setClip(nullptr);
    ps->painter().setCompositionMode(QPainter::CompositionMode_Source);
    ps->painter().drawImage(QPoint(dx, dy), part);
    ps->setRasterMode(ps->mode_);
  }
  ReleaseSurface(t);
}

}  // namespace calvora::platform
