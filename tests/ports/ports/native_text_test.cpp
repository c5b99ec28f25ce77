// Text measured and drawn with the packaged fonts on the offscreen platform.
#include <gtest/gtest.h>

#include "ports/ports/fonts.h"
#include "ports/ports/graphics_init.h"
#include "ports/image_port.h"
#include "ports/ports/pixmap.h"

namespace calvora {
namespace {

using testing::MatchesGolden;

int Font(const char* face, int size, bool italic = false) {
  StyleRecord s;
  std::snprintf(s.face, sizeof s.face, "%s", face);
  s.size = size;
  s.italic = italic;
  return FontForStyle(s);
}

struct TextFixture : ::testing::Test {
  void SetUp() override {
    MakeFontTable();
    InitFontCache();
  }
};

TEST_F(TextFixture, SymbolBytesAndAKoreanWordPicture) {
  std::unique_ptr<oPixMap> p(NewPixMap(Zone{0, 0, 120, 60, 0, 0}, 21, 912));
  p->drawString("\x61\xA5\xF2", Font("Symbol", 20), 4, 26);
  p->drawString("\xC7\xD1\xB1\xDB", Font("\xB1\xBC\xB8\xB2", 20), 4, 54);  // 한글 in 굴림
  int ink = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 120; ++x) ink += p->bitmap()->pixel(x, y) == kOpaqueBlack;
  EXPECT_GT(ink, 100);
  EXPECT_TRUE(MatchesGolden(*p->bitmap(), "symbol_and_korean.png", 30));
}

TEST_F(TextFixture, InvertedTextDrawnTwiceRestores) {
  std::unique_ptr<oPixMap> p(NewPixMap(Zone{0, 0, 80, 30, 0, 0}, 21, 912));
  p->paintZone(Zone{0, 0, 40, 30, 0, 0}, Rgba{255, 0, 0, 255});
  platform::Bitmap before(*p->bitmap());
  int font = Font("Arial", 14);
  p->drawDeluxeString("Hello", font, 20, 20, kOpaqueWhite, 2);
  int changed = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 80; ++x) changed += !(p->bitmap()->pixel(x, y) == before.pixel(x, y));
  EXPECT_GT(changed, 20);
  p->drawDeluxeString("Hello", font, 20, 20, kOpaqueWhite, 2);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 80; ++x) ASSERT_EQ(p->bitmap()->pixel(x, y), before.pixel(x, y)) << x << "," << y;
}

TEST_F(TextFixture, TextStaysInsideTheClip) {
  std::unique_ptr<oPixMap> p(NewPixMap(Zone{0, 0, 80, 30, 0, 0}, 21, 912));
  p->clip = Zone{0, 0, 20, 30, 0, 0};
  p->drawString("MMMMMMMM", Font("Arial", 14), 2, 20);
  int outside = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 20; x < 80; ++x) outside += p->bitmap()->pixel(x, y) == kOpaqueBlack;
  EXPECT_EQ(outside, 0);
}

TEST_F(TextFixture, MeasuringAgreesWithTheFontAndTheScale) {
  oMeasurePort screen(nullptr, 21, 0), printer(nullptr, 84, 0);
  int font = Font("Arial", 12);
  int w = screen.stringWidth("Hello", font);
  EXPECT_GT(w, 20);
  EXPECT_EQ(screen.stringWidth("He", font) + screen.stringWidth("llo", font), w);
  int wide = printer.stringWidth("Hello", font);
  EXPECT_NEAR(wide, 4 * w, w / 2);  // four times the scale, about four times the width
  Zone z;
  screen.stringSize("Hello", font, &z);
  EXPECT_LE(z.left, 0);
  EXPECT_GE(z.right, w - 1);
  EXPECT_EQ(z.extra, z.bottom - (z.bottom - z.extra));
  EXPECT_GT(z.extra, 5);
  EXPECT_LT(z.baseline, z.extra);
  int left, right, corr;
  EXPECT_EQ(screen.stringMetrics("Hello", font, &left, &right, &corr), 0);
  int italic = Font("Arial", 12, true);
  int l2, r2, c2;
  int returned = screen.stringMetrics("Hf", italic, &l2, &r2, &c2);
  EXPECT_EQ(returned, c2);
  EXPECT_GT(c2, 0);
}

}  // namespace
}  // namespace calvora

namespace calvora {
namespace {

TEST_F(TextFixture, TextTurnedAQuarterRunsUpwards) {
  std::unique_ptr<oPixMap> p(NewPixMap(Zone{0, 0, 60, 120, 0, 0}, 21, 912));
  p->drawRotatedString("WWWWWW", Font("Arial", 14), 30, 110, kOpaqueBlack, 1, 9000);
  Zone ink{1000, 1000, -1, -1, 0, 0};
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 60; ++x)
      if (p->bitmap()->pixel(x, y) == kOpaqueBlack) {
        ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
      }
  ASSERT_LE(ink.left, ink.right);
  EXPECT_GT(ink.bottom - ink.top, 3 * (ink.right - ink.left));  // tall, not wide
  EXPECT_LE(ink.bottom, 110);  // from the start point upwards
  EXPECT_LE(ink.right, 30);    // the glyphs stand left of the baseline
}

}  // namespace
}  // namespace calvora
