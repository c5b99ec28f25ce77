// For the tests of list boxes: graphics started on a pinned 96-dpi screen, the current dialog
// set, and a surface over a bitmap that also records the text drawn on it.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/surfaces/bitmap.h"
#include "platform/surfaces/fonts.h"
#include "platform/dialog_host/list_control.h"
#include "platform/surfaces/painter_pool.h"
#include "platform/surfaces/screen.h"
#include "ports/ports/graphics_init.h"
#include "ui/list_box.h"
#include "ui/modal_state.h"

namespace calvora::testing {

inline constexpr platform::DialogHandle kListDialog = 0x5a00;

struct GraphicsForLists : ::testing::Test {
  void SetUp() override {
    platform::ScreenInfo pinned;
    pinned.logicalDpiX = pinned.logicalDpiY = 96;
    pinned.widthPx = 1000, pinned.widthMm = 254;
    pinned.heightPx = 800, pinned.heightMm = 203;
    platform::PinScreenForTesting(&pinned);
    InitGraphics();
    previousDialog = GetModalState().currentDialog;
    GetModalState().currentDialog = kListDialog;
  }
  void TearDown() override {
    GetModalState().currentDialog = previousDialog;
    ShutdownGraphics();
    platform::PinScreenForTesting(nullptr);
  }
  platform::DialogHandle previousDialog = platform::kNoDialog;
};

// Draws into a bitmap and records each text: its face, text, point and clip.
class TextTapSurface : public platform::Surface {
 public:
  TextTapSurface(int w, int h)
      : bitmap(std::make_unique<platform::Bitmap>(w, h, platform::BitmapFormat::kRgb32)),
        inner(platform::AcquireBitmapSurface(*bitmap)) {}
  ~TextTapSurface() override { platform::ReleaseSurface(inner); }

  struct Text {
    std::string face;
    std::string text;
    int x, y;
    Zone clip;
  };
  std::vector<Text> texts;
  std::unique_ptr<platform::Bitmap> bitmap;
  platform::Surface* inner;

  bool valid() const override { return inner->valid(); }
  int width() const override { return inner->width(); }
  int height() const override { return inner->height(); }
  void setClip(const platform::Region* c) override { inner->setClip(c); }
  void setRasterMode(platform::RasterMode m) override { inner->setRasterMode(m); }
  void fillRect(const Zone& r, Rgba c) override { inner->fillRect(r, c); }
  void fillPolygon(const Point* p, int n, Rgba f, const Rgba* o) override {
    inner->fillPolygon(p, n, f, o);
  }
  void fillPatternPolygon(const Point* p, int n, const platform::Pattern8& pat, Rgba c) override {
    inner->fillPatternPolygon(p, n, pat, c);
  }
  void polyline(const Point* p, int n, int w, Rgba c) override { inner->polyline(p, n, w, c); }
  void frameRect(const Zone& r, int w, platform::FrameStyle s, Rgba c) override {
    inner->frameRect(r, w, s, c);
  }
  void ellipse(const Zone& r, bool f, Rgba c) override { inner->ellipse(r, f, c); }
  void fillBezier(const Point* p, int n, Rgba c) override { inner->fillBezier(p, n, c); }
  void strokeBezier(const Point* p, int n, int w, Rgba c) override { inner->strokeBezier(p, n, w, c); }
  void arc(const Zone& r, Point a, Point b, int w, Rgba c) override { inner->arc(r, a, b, w, c); }
  void setPixel(int x, int y, Rgba c) override { inner->setPixel(x, y, c); }
  Rgba pixel(int x, int y) const override { return inner->pixel(x, y); }
  void fillRegion(const platform::Region& r, Rgba c) override { inner->fillRegion(r, c); }
  void invertRegion(const platform::Region& r) override { inner->invertRegion(r); }
  void frameRegion(const platform::Region& r, int w, int h, Rgba c) override {
    inner->frameRegion(r, w, h, c);
  }
  void invertRect(const Zone& r) override { inner->invertRect(r); }
  void drawBitmap(const Zone& d, const platform::Bitmap& b, int sx, int sy, int sw, int sh,
                  platform::StretchQuality q) override {
    inner->drawBitmap(d, b, sx, sy, sw, sh, q);
  }
  void readInto(platform::Bitmap& t, int dx, int dy, int sx, int sy, int w, int h) override {
    inner->readInto(t, dx, dy, sx, sy, w, h);
  }
  void copyFromSurface(const Zone& d, platform::Surface& s, int sx, int sy, int sw, int sh,
                       platform::StretchQuality q) override {
    inner->copyFromSurface(d, s, sx, sy, sw, sh, q);
  }
  void drawText(const platform::RealFont& font, std::string_view text, int x, int y, Rgba c,
                const Zone* clip, bool invert, int angle) override {
    texts.push_back({font.request().face, std::string(text), x, y, clip ? *clip : Zone{}});
    inner->drawText(font, text, x, y, c, clip, invert, angle);
  }
};

// One entry of a list box drawn onto the surface, as the control would ask for it.
inline void DrawEntry(oListBox* list, platform::Surface& surface, int index, bool selected,
                      bool disabled = false) {
  platform::ListItemPaint item;
  item.surface = &surface;
  item.index = index;
  item.rect = Zone{0, index * list->itemHeight, list->width, (index + 1) * list->itemHeight};
  item.selected = selected;
  item.disabled = disabled;
  DrawListItem(list, item);
}

}  // namespace calvora::testing
