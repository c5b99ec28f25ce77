// A drawing surface that records every operation as enhanced-metafile records, so that the
// native port's drawing reaches a picture the same way it reaches the screen. Pens, brushes
// and fonts are made as the drawing needs them and deleted when they are replaced; the
// picture reads nothing back (pixels read as white).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/surfaces/surface.h"
#include "ports/metafiles/emf_records.h"

namespace calvora {

class EmfSurface : public platform::Surface {
 public:
  // The header is written now; width and height are the drawing's extent in its units.
  EmfSurface(const EmfHeaderInfo& info, int width, int height);

  // A comment record holding the bytes.
  void comment(const void* data, std::size_t size);
  // The mapping of the drawing: anisotropic, window extent and viewport extent.
  void setMapping(int windowW, int windowH, int viewportW, int viewportH);
  // Ends the picture (deselects and deletes the objects, writes the end record); drawing
  // after it does nothing.
  void close();
  bool closed() const { return builder_.finished(); }
  const std::vector<std::uint8_t>& bytes() const { return builder_.bytes(); }
  std::vector<std::uint8_t> takeBytes() { return builder_.takeBytes(); }

  bool valid() const override { return !closed(); }
  int width() const override { return width_; }
  int height() const override { return height_; }
  void setClip(const platform::Region* clip) override;
  void setRasterMode(platform::RasterMode mode) override;
  void fillRect(const Zone& r, platform::Rgba colour) override;
  void fillPolygon(const Point* points, int count, platform::Rgba fill,
                   const platform::Rgba* outline) override;
  void fillPatternPolygon(const Point* points, int count, const platform::Pattern8& pattern,
                          platform::Rgba colour) override;
  void polyline(const Point* points, int count, int width, platform::Rgba colour) override;
  bool smoothLine(Point from, Point to, int width, platform::Rgba colour) override;
  void frameRect(const Zone& r, int width, platform::FrameStyle style,
                 platform::Rgba colour) override;
  void ellipse(const Zone& r, bool fill, platform::Rgba colour) override;
  void fillBezier(const Point* points, int count, platform::Rgba colour) override;
  void strokeBezier(const Point* points, int count, int width, platform::Rgba colour) override;
  void arc(const Zone& r, Point start, Point end, int width, platform::Rgba colour) override;
  void setPixel(int x, int y, platform::Rgba colour) override;
  platform::Rgba pixel(int x, int y) const override;
  void fillRegion(const platform::Region& region, platform::Rgba colour) override;
  void invertRegion(const platform::Region& region) override;
  void frameRegion(const platform::Region& region, int w, int h, platform::Rgba colour) override;
  void invertRect(const Zone& r) override;
  void drawBitmap(const Zone& dst, const platform::Bitmap& source, int sx, int sy, int sw, int sh,
                  platform::StretchQuality quality) override;
  void copyFromSurface(const Zone& dst, platform::Surface& source, int sx, int sy, int sw,
                       int sh, platform::StretchQuality quality) override;
  void readInto(platform::Bitmap& target, int dx, int dy, int sx, int sy, int w, int h) override;
  void drawText(const platform::RealFont& font, std::string_view text, int x, int y,
                platform::Rgba colour, const Zone* clip, bool invert, int angleTenths) override;

 private:
  // What is selected: a stock null object, or one made from the key.
  struct PenKey {
    std::uint32_t style = 0;
    int width = 1;
    std::uint32_t colour = 0;
    friend bool operator==(const PenKey&, const PenKey&) = default;
  };
  struct Selected {
    bool made = false;  // false: the stock null object
    std::uint32_t slot = 0;
    PenKey key;
  };
  static PenKey WidePen(int width, platform::Rgba colour);
  void selectPen(std::optional<PenKey> pen);
  void selectSolidBrush(std::optional<platform::Rgba> colour);
  void selectPatternBrush(const platform::Pattern8& pattern, std::uint32_t set,
                          std::uint32_t clear);
  void replace(Selected& current, std::uint32_t newSlot, const PenKey& key);
  void selectStock(Selected& current, std::uint32_t stock);
  std::uint32_t freeSlot();
  void release(std::uint32_t slot);
  void setRop2(std::uint32_t rop);
  void simpleRecord(std::uint32_t type, std::initializer_list<std::int32_t> fields);
  void points16or32(std::uint32_t type16, std::uint32_t type32, const Point* points, int count);
  void patternPass(const Point* points, int count, const platform::Pattern8& pattern,
                   std::uint32_t rop, std::uint32_t set, std::uint32_t clear);
  void selectFont(const platform::RealFont& font);
  void setTextColour(std::uint32_t colour);
  std::uint32_t rop2() const;

  EmfBuilder builder_;
  int width_ = 0;
  int height_ = 0;
  platform::RasterMode mode_ = platform::RasterMode::kCopy;
  std::uint32_t writtenRop_ = 13;  // R2_COPYPEN, the device's own default
  bool clipped_ = false;
  std::vector<bool> slots_{true};  // slot 0 is the metafile
  Selected pen_, brush_, font_;
  std::string fontKey_;
  std::optional<std::uint32_t> textColour_;
};

// Colour word of a record: red, green and blue in the low three bytes.
inline std::uint32_t EmfColour(const platform::Rgba& c) {
  return static_cast<std::uint32_t>(c.r) | static_cast<std::uint32_t>(c.g) << 8 |
         static_cast<std::uint32_t>(c.b) << 16;
}

// Text in the ANSI code page as the UTF-16 units a wide text record holds; for a symbol font
// each byte is a symbol code and becomes U+F000 plus the code.
std::u16string EmfTextUnits(std::string_view ansi, bool symbol);

}  // namespace calvora
