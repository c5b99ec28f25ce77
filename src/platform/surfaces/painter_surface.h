// Inside the platform layer only: the QPainter realisation of a Surface.
#pragma once
#include <QImage>
#include <QPainter>
#include <memory>

#include "platform/surfaces/surface.h"

namespace calvora::platform {

class PainterSurface : public Surface {
 public:
  // Begins a painter on the image (null: a surface that draws nothing).
  explicit PainterSurface(QImage* image);
  // Begins a painter on another paint device (a printer): no pixels can be read back.
  explicit PainterSurface(QPaintDevice* device);
  ~PainterSurface() override;

  QImage* image() const { return image_; }
  QPaintDevice* device() const { return device_; }

  bool valid() const override { return active_; }
  int width() const override { return device_ ? device_->width() : 0; }
  int height() const override { return device_ ? device_->height() : 0; }
  void setClip(const Region* clip) override;
  void setRasterMode(RasterMode mode) override;
  void fillRect(const Zone& r, Rgba colour) override;
  void fillPolygon(const Point* points, int count, Rgba fill, const Rgba* outline) override;
  void fillPatternPolygon(const Point* points, int count, const Pattern8& pattern,
                          Rgba colour) override;
  void polyline(const Point* points, int count, int width, Rgba colour) override;
  bool smoothLine(Point from, Point to, int width, Rgba colour) override;
  void frameRect(const Zone& r, int width, FrameStyle style, Rgba colour) override;
  void ellipse(const Zone& r, bool fill, Rgba colour) override;
  void fillBezier(const Point* points, int count, Rgba colour) override;
  void strokeBezier(const Point* points, int count, int width, Rgba colour) override;
  void arc(const Zone& r, Point start, Point end, int width, Rgba colour) override;
  void setPixel(int x, int y, Rgba colour) override;
  Rgba pixel(int x, int y) const override;
  void fillRegion(const Region& region, Rgba colour) override;
  void invertRegion(const Region& region) override;
  void frameRegion(const Region& region, int w, int h, Rgba colour) override;
  void invertRect(const Zone& r) override;
  void drawBitmap(const Zone& dst, const Bitmap& source, int sx, int sy, int sw, int sh,
                  StretchQuality quality) override;
  void readInto(Bitmap& target, int dx, int dy, int sx, int sy, int w, int h) override;
  void copyFromSurface(const Zone& dst, Surface& source, int sx, int sy, int sw, int sh,
                       StretchQuality quality) override;
  void drawText(const RealFont& font, std::string_view text, int x, int y, Rgba colour,
                const Zone* clip, bool invert, int angleTenths) override;

  QPainter& painter() { return painter_; }

 private:
  void fillRun(int x, int y, int w, int h, const QColor& c);
  void drawImagePart(const Zone& dst, const QImage& src, QRect from, StretchQuality quality);
  void dashedEdge(int x, int y, int length, bool horizontal, FrameStyle style, const QColor& c);

  QImage* image_ = nullptr;
  QPaintDevice* device_ = nullptr;
  QPainter painter_;
  bool active_ = false;
  RasterMode mode_ = RasterMode::kCopy;
};

}  // namespace calvora::platform
