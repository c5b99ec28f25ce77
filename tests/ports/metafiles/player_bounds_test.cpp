// Pictures from other programs name any offset, size and coordinate: the players check each
// against the record in 64 bits and bring coordinates into the surface's range.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "platform/surfaces/bitmap.h"
#include "platform/surfaces/painter_pool.h"
#include "ports/metafiles/emf_player.h"
#include "ports/metafiles/emf_records.h"
#include "ports/ports/fonts.h"
#include "ports/ports/graphics_init.h"
#include "ports/picture_samples.h"
#include "ports/metafiles/wmf_player.h"

namespace calvora {
namespace {

using testing::Bytes;
using testing::kBlue;
using testing::kRed;
using testing::Same;

struct PlayerBounds : ::testing::Test {
  void SetUp() override {
    saved = Display();
    Display() = DisplayMetrics{};
    MakeFontTable();
    InitFontCache();
  }
  void TearDown() override { Display() = saved; }
  DisplayMetrics saved;
};

// A picture of the records, its bounds those given.
Bytes Picture(const std::function<void(EmfBuilder&)>& records, Zone bounds = {0, 0, 39, 29, 0, 0}) {
  EmfHeaderInfo info;
  info.bounds = bounds;
  info.deviceWidth = 1024;
  info.deviceHeight = 768;
  info.deviceWidthMm = 270;
  info.deviceHeightMm = 203;
  EmfBuilder b(info);
  records(b);
  b.finish();
  return b.takeBytes();
}

// Played onto a blue 40 x 30 canvas: the number of red pixels.
int RedPixels(const Bytes& emf, bool* played = nullptr) {
  platform::Bitmap canvas(40, 30, platform::BitmapFormat::kRgb32);
  canvas.fill(kBlue);
  platform::Surface* s = platform::AcquireBitmapSurface(canvas);
  const bool ok = PlayEnhMetafile(*s, emf, Zone{0, 0, 40, 30, 0, 0});
  platform::ReleaseSurface(s);
  if (played) *played = ok;
  int n = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) n += Same(canvas.pixel(x, y), kRed);
  return n;
}

void RedBrushNoPen(EmfBuilder& b) {
  b.begin(kEmrCreateBrushIndirect);
  b.putU32(1);
  b.putU32(0);  // solid
  b.putU32(0x0000FF);
  b.putU32(0);
  b.end();
  b.noteHandle(1);
  b.begin(kEmrSelectObject);
  b.putU32(1);
  b.end();
  b.begin(kEmrSelectObject);
  b.putU32(kEmfNullPen);
  b.end();
}

// A stretched-bitmap record of a 1 x 1 red 32-bit bitmap over (x, y, w, h), with the offset
// of its bitmap header given (0: where it is).
void StretchedRedPixel(EmfBuilder& b, int x, int y, int w, int h, std::uint32_t offBmi = 0) {
  b.begin(kEmrStretchDiBits);
  for (int i = 0; i < 4; ++i) b.putI32(0);  // bounds
  b.putI32(x), b.putI32(y), b.putI32(0), b.putI32(0), b.putI32(1), b.putI32(1);
  b.putU32(offBmi ? offBmi : 80), b.putU32(40), b.putU32(120), b.putU32(4);
  b.putU32(0), b.putU32(0x00CC0020), b.putI32(w), b.putI32(h);
  const std::uint32_t header[10] = {40, 1, 1, 0x00200001u, 0, 4, 3780, 3780, 0, 0};
  for (std::uint32_t v : header) b.putU32(v);
  b.putU32(0x00FF0000);  // the pixel: blue 0, green 0, red 255
  b.end();
}

TEST_F(PlayerBounds, ABitmapRecordWhoseOffsetWrapsRoundIsLeftOut) {
  EXPECT_EQ(RedPixels(Picture([](EmfBuilder& b) { StretchedRedPixel(b, 0, 0, 40, 30); })), 1200);
  // 0xFFFFFFF0 + 40 is 24 in 32 bits: inside the record if the sum wraps.
  bool played = false;
  EXPECT_EQ(RedPixels(Picture([](EmfBuilder& b) { StretchedRedPixel(b, 0, 0, 40, 30, 0xFFFFFFF0u); }),
                      &played),
            0);
  EXPECT_TRUE(played) << "the rest of the picture is still played";
}

TEST_F(PlayerBounds, AWideTextWhoseStringOffsetWrapsRoundIsLeftOut) {
  for (std::uint32_t offString : {76u, 0xFFFFFFFEu, 0xFFFFFFFCu}) {
    Bytes emf = Picture([&](EmfBuilder& b) {
      b.begin(kEmrExtCreateFontIndirectW);
      b.putU32(1);
      b.putI32(-20);  // height
      for (int i = 0; i < 6; ++i) b.putU32(0);
      for (char16_t c : u"Arial") b.putU16(c);
      for (int i = 0; i < 27; ++i) b.putU16(0);
      b.end();
      b.noteHandle(1);
      b.begin(kEmrSelectObject);
      b.putU32(1);
      b.end();
      b.begin(kEmrSetTextColor);
      b.putU32(0x0000FF);
      b.end();
      b.begin(kEmrExtTextOutW);
      for (int i = 0; i < 4; ++i) b.putI32(0);
      b.putU32(1), b.putFloat(1), b.putFloat(1);
      b.putI32(2), b.putI32(2);             // the reference point
      b.putU32(3), b.putU32(offString);     // characters, their offset
      b.putU32(0);
      for (int i = 0; i < 4; ++i) b.putI32(0);
      b.putU32(0);
      b.putU16(u'W'), b.putU16(u'W'), b.putU16(u'W');
      b.end();
    });
    const int red = RedPixels(emf);
    if (offString == 76) EXPECT_GT(red, 10) << "the text where it is";
    else EXPECT_EQ(red, 0) << std::hex << offString;
  }
}

TEST_F(PlayerBounds, ExtremeCoordinatesAndBoundsAreClamped) {
  // A rectangle over the whole 32-bit plane, drawn without a pen (its far edges one unit in).
  const Bytes huge = Picture([](EmfBuilder& b) {
    RedBrushNoPen(b);
    b.begin(kEmrRectangle);
    b.putRect(Zone{INT_MIN, INT_MIN, INT_MIN, INT_MIN, 0, 0});
    b.end();
    b.begin(kEmrRectangle);
    b.putRect(Zone{INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 0});
    b.end();
  });
  EXPECT_EQ(RedPixels(huge), 1200);
  // Bounds over the whole plane: the picture shrinks to nothing visible, without overflow.
  const Bytes wide = Picture([](EmfBuilder& b) {
    RedBrushNoPen(b);
    b.begin(kEmrRectangle);
    b.putRect(Zone{0, 0, 10, 10, 0, 0});
    b.end();
  }, Zone{INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 0});
  bool played = false;
  RedPixels(wide, &played);
  EXPECT_TRUE(played);
}

TEST_F(PlayerBounds, AFontOfTheLeastHeightAndAngleIsClamped) {
  const Bytes emf = Picture([](EmfBuilder& b) {
    b.begin(kEmrExtCreateFontIndirectW);
    b.putU32(1);
    b.putI32(INT_MIN), b.putI32(0), b.putI32(INT_MIN), b.putI32(0), b.putI32(400);
    for (int i = 0; i < 3; ++i) b.putU32(0);
    for (int i = 0; i < 32; ++i) b.putU16(0);
    b.end();
    b.noteHandle(1);
    b.begin(kEmrSelectObject);
    b.putU32(1);
    b.end();
  });
  bool played = false;
  RedPixels(emf, &played);
  EXPECT_TRUE(played);
}

TEST_F(PlayerBounds, ACommentTooShortForItsLengthIsSkipped) {
  const Bytes emf = Picture([](EmfBuilder& b) {
    b.begin(kEmrGdiComment);  // no room for a length: the next record's type would be read
    b.end();
    b.begin(0xFFFFFF00u);
    b.putU32(0);
    b.end();
    b.begin(kEmrGdiComment);
    b.putU32(2);
    b.putBytes("ab", 2);
    b.end();
  });
  EXPECT_EQ(EmfComments(emf), std::vector<std::string>{"ab"});
}

TEST_F(PlayerBounds, MetafileExtentsBeyondAnyPageAreRefused) {
  const Bytes wmf = testing::RedRectangleWmf(false);
  struct Case {
    int mode, xExt, yExt;
    bool converted;
  } cases[] = {{kMmAnisotropic, 2646, 1323, true},
               {kMmAnisotropic, INT_MAX, INT_MAX, false},
               {kMmIsotropic, INT_MAX, 1, false},
               {kMmText, 0, 0, true}};
  for (const Case& c : cases) {
    const Bytes emf = WindowsMetafileToEnhMetafile(wmf, c.mode, c.xExt, c.yExt);
    EXPECT_EQ(!emf.empty(), c.converted) << c.xExt;
  }
}

}  // namespace
}  // namespace calvora
