// A drawing surface: the painter of one paint device (a window's backing image, a pixmap's
// image, a printer), in device pixels, with no Qt type in sight.
//
// Pixel rules (antialiasing is off, so they hold exactly; only smoothLine, for the strokes of
// plot items, is antialiased):
// - rectangles are [left, right) x [top, bottom) (Zone's first four fields);
// - polygons and Bezier outlines fill the pixels whose centres lie inside, odd-even rule;
// - a frame of width w covers the w outermost rows and columns of its rectangle;
// - exclusive-or mode combines the source colour with the pixels (RGB bits), inversion flips
//   every RGB bit.
#pragma once
#include <cstdint>
#include <string_view>

#include "core/zone.h"

namespace calvora::platform {

// A colour record: red, green, blue, alpha, each 0-255.
struct Rgba {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

enum class RasterMode { kCopy, kXor, kNot };

// Dash patterns of frames of width 1 (wider frames are always solid, inside the rectangle).
enum class FrameStyle { kSolid, kDot, kDash };

// An 8 x 8 one-bit pattern, row by row, bit 7 of a row the leftmost pixel. Set bits take the
// colour; clear bits leave the pixels alone. The pattern is anchored at device (0, 0).
struct Pattern8 {
  std::uint8_t rows[8] = {};
};

// How a stretched copy picks its pixels: smooth scaling, or the nearest source pixel.
enum class StretchQuality { kNearest, kSmooth };

class Region;
class Bitmap;
class RealFont;

class Surface {
 public:
  virtual ~Surface() = default;

  // False for a surface with no device behind it; every drawing then does nothing.
  virtual bool valid() const = 0;
  virtual int width() const = 0;
  virtual int height() const = 0;

  // State of the following operations: the clip (null: none) and the raster mode.
  virtual void setClip(const Region* clip) = 0;
  virtual void setRasterMode(RasterMode mode) = 0;

  virtual void fillRect(const Zone& r, Rgba colour) = 0;
  // A polygon filled with `fill`; with an outline colour, also outlined with a 1-pixel pen.
  virtual void fillPolygon(const Point* points, int count, Rgba fill, const Rgba* outline) = 0;
  virtual void fillPatternPolygon(const Point* points, int count, const Pattern8& pattern,
                                  Rgba colour) = 0;
  // An open polyline through the points with a square pen of the width.
  virtual void polyline(const Point* points, int count, int width, Rgba colour) = 0;
  // An antialiased segment covering what the square pen of the width, its top-left corner
  // moved from `from` to `to`, would cover, with round ends (the strokes of plot items).
  // False, with nothing drawn, on a surface that draws no smooth lines.
  virtual bool smoothLine(Point /*from*/, Point /*to*/, int /*width*/, Rgba /*colour*/) {
    return false;
  }
  virtual void frameRect(const Zone& r, int width, FrameStyle style, Rgba colour) = 0;
  // An ellipse inscribed in r: filled (no outline) when fill is set, else a 1-pixel outline.
  virtual void ellipse(const Zone& r, bool fill, Rgba colour) = 0;
  // Closed outline given as a start point and three points per cubic segment.
  virtual void fillBezier(const Point* points, int count, Rgba colour) = 0;
  virtual void strokeBezier(const Point* points, int count, int width, Rgba colour) = 0;
  // Counter-clockwise arc of the ellipse in r from the ray through `start` to the ray through
  // `end` (equal rays: the whole ellipse), drawn with a pen of the width.
  virtual void arc(const Zone& r, Point start, Point end, int width, Rgba colour) = 0;
  virtual void setPixel(int x, int y, Rgba colour) = 0;
  virtual Rgba pixel(int x, int y) const = 0;

  virtual void fillRegion(const Region& region, Rgba colour) = 0;
  virtual void invertRegion(const Region& region) = 0;
  // The border of the region, w pixels wide and h pixels high, in the colour and raster mode.
  virtual void frameRegion(const Region& region, int w, int h, Rgba colour) = 0;
  virtual void invertRect(const Zone& r) = 0;

  // Copies the source rectangle (sx, sy, sw, sh) of a bitmap into dst (scaled when sizes
  // differ) with the current raster mode (copy or exclusive or).
  virtual void drawBitmap(const Zone& dst, const Bitmap& source, int sx, int sy, int sw, int sh,
                          StretchQuality quality) = 0;
  // Copies the source rectangle of another surface into dst (scaled when sizes differ);
  // nothing when the source holds no pixels.
  virtual void copyFromSurface(const Zone& dst, Surface& source, int sx, int sy, int sw, int sh,
                               StretchQuality quality) = 0;
  // Copies a rectangle of this surface into a bitmap at (dx, dy).
  virtual void readInto(Bitmap& target, int dx, int dy, int sx, int sy, int w, int h) = 0;

  // Text in the ANSI code page, its baseline at y, in the colour; clipped to `clip` when
  // given; inverted (exclusive or, drawn twice restores) when `invert` is set; turned by
  // `angleTenths` tenths of a degree counter-clockwise.
  virtual void drawText(const RealFont& font, std::string_view text, int x, int y, Rgba colour,
                        const Zone* clip, bool invert, int angleTenths) = 0;
};

}  // namespace calvora::platform
