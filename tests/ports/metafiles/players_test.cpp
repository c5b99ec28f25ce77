// The metafile players: enhanced metafiles played onto a surface, and Windows metafiles
// turned into enhanced ones.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/surfaces/bitmap.h"
#include "platform/surfaces/painter_pool.h"
#include "ports/metafiles/emf_player.h"
#include "ports/ports/fonts.h"
#include "ports/ports/graphics_init.h"
#include "ports/metafiles/pict_port.h"
#include "ports/picture_samples.h"
#include "ports/metafiles/wmf_player.h"

namespace calvora {
namespace {

using testing::Bytes;
using testing::kBlue;
using testing::kRed;
using testing::RedRectangleWmf;
using testing::Same;

// A blue bitmap the picture is played onto, over all of it.
struct Canvas {
  Canvas(int w, int h) : bitmap(w, h, platform::BitmapFormat::kRgb32) { bitmap.fill(kBlue); }
  bool play(const Bytes& emf) {
    platform::Surface* s = platform::AcquireBitmapSurface(bitmap);
    bool played = PlayEnhMetafile(*s, emf, Zone{0, 0, bitmap.width(), bitmap.height(), 0, 0});
    platform::ReleaseSurface(s);
    return played;
  }
  Rgba at(int x, int y) const { return bitmap.pixel(x, y); }
  platform::Bitmap bitmap;
};

struct Players : ::testing::Test {
  void SetUp() override {
    saved = Display();
    Display().physDpiAvg = 96;
    MakeFontTable();
    InitFontCache();
  }
  void TearDown() override { Display() = saved; }
  DisplayMetrics saved;
};

TEST_F(Players, ARecordedPictureStretchesOntoTheTarget) {
  std::unique_ptr<oPictPort> port(NewPictPort(Zone{0, 0, 40, 20, 0, 0}, 0x8000, 0, 0, 96));
  port->eraseZone(port->frame);
  port->paintZone(Zone{10, 5, 30, 15, 0, 0}, kRed);
  Canvas canvas(80, 40);  // twice the picture's size
  ASSERT_TRUE(canvas.play(port->closeRecording()));
  EXPECT_TRUE(Same(canvas.at(40, 20), kRed));
  EXPECT_TRUE(Same(canvas.at(22, 12), kRed)) << "the box is stretched with the picture";
  EXPECT_TRUE(Same(canvas.at(10, 5), kOpaqueWhite)) << "the erased background";
  EXPECT_TRUE(Same(canvas.at(70, 35), kOpaqueWhite));
}

TEST_F(Players, BytesThatAreNoEnhancedMetafileDrawNothing) {
  Canvas canvas(10, 10);
  EXPECT_FALSE(canvas.play(Bytes(40, 7)));
  EXPECT_FALSE(canvas.play({}));
  EXPECT_TRUE(Same(canvas.at(5, 5), kBlue));
}

TEST_F(Players, AWindowsMetafileBecomesAnEnhancedOneOfItsWindowsSize) {
  for (bool placeable : {false, true}) {
    Bytes emf = WindowsMetafileToEnhMetafile(RedRectangleWmf(placeable), kMmAnisotropic, 0, 0);
    ASSERT_FALSE(emf.empty()) << placeable;
    Canvas canvas(100, 50);
    ASSERT_TRUE(canvas.play(emf)) << placeable;
    EXPECT_TRUE(Same(canvas.at(20, 20), kRed)) << placeable;
    EXPECT_TRUE(Same(canvas.at(5, 5), kBlue)) << placeable;
    EXPECT_TRUE(Same(canvas.at(55, 20), kBlue)) << placeable;
  }
  EXPECT_TRUE(WindowsMetafileToEnhMetafile(Bytes(40, 7), kMmAnisotropic, 0, 0).empty());
}

TEST_F(Players, AMetafilePictureBlockCarriesItsMappingAndExtentsInFront) {
  Bytes block{8, 0, 0, 0};  // anisotropic
  for (int v : {200 * 2540 / 96, 100 * 2540 / 96})  // twice the window, in HIMETRIC
    for (int k = 0; k < 4; ++k) block.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
  Bytes wmf = RedRectangleWmf(false);
  block.insert(block.end(), wmf.begin(), wmf.end());
  Bytes emf = MetafilePictToEnhMetafile(block);
  ASSERT_FALSE(emf.empty());
  Canvas canvas(200, 100);
  ASSERT_TRUE(canvas.play(emf));
  EXPECT_TRUE(Same(canvas.at(40, 40), kRed));
  EXPECT_TRUE(Same(canvas.at(110, 40), kBlue));
  EXPECT_TRUE(MetafilePictToEnhMetafile(Bytes(11, 0)).empty()) << "shorter than the header";
}

}  // namespace
}  // namespace calvora
