#include "dialogs/framework/dialog_bitmap.h"

#include <gtest/gtest.h>

#include "platform/surfaces/painter_pool.h"
#include "platform/surfaces/screen.h"

namespace calvora {
namespace {

constexpr platform::Rgba kWhite{255, 255, 255, 255};
constexpr platform::Rgba kBlack{0, 0, 0, 255};
constexpr platform::Rgba kRed{255, 0, 0, 255};
constexpr platform::Rgba kGrey{128, 128, 128, 255};

// A 20 x 10 picture: red, with a white left half.
const platform::Bitmap* Picture(int id) {
  static platform::Bitmap* picture = [] {
    auto* b = new platform::Bitmap(20, 10, platform::BitmapFormat::kRgb32);
    b->fill(kRed);
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) b->setPixel(x, y, kWhite);
    return b;
  }();
  return id == 31936 ? picture : nullptr;
}

struct DialogBitmapTest : ::testing::Test {
  platform::ScreenInfo screen;
  platform::Bitmap target{80, 60, platform::BitmapFormat::kRgb32};
  void SetUp() override {
    target.fill(kGrey);
    SetDialogBitmapLoader(Picture);
  }
  void TearDown() override {
    SetDialogBitmapLoader(nullptr);
    platform::PinScreenForTesting(nullptr);
  }
  void Draw(int dpi, int id, int flags) {
    screen.logicalDpiX = screen.logicalDpiY = dpi;
    platform::PinScreenForTesting(&screen);
    platform::Surface* s = platform::AcquireBitmapSurface(target);
    DrawDlgBitmap(*s, id, 2, 1, flags);  // (4, 2) pixels at 96 dpi
    platform::ReleaseSurface(s);
  }
};

TEST_F(DialogBitmapTest, APictureAtItsDialogUnitPointInItsOwnSize) {
  Draw(96, 31936, 0);
  EXPECT_EQ(target.pixel(3, 2), kGrey);
  EXPECT_EQ(target.pixel(4, 2), kWhite);
  EXPECT_EQ(target.pixel(23, 11), kRed);
  EXPECT_EQ(target.pixel(24, 11), kGrey);
  EXPECT_EQ(target.pixel(23, 12), kGrey);
}

TEST_F(DialogBitmapTest, TransparentPicturesLeaveTheBackgroundWhereTheyAreWhite) {
  Draw(96, 31936, kBitmapTransparent);
  EXPECT_EQ(target.pixel(5, 5), kGrey);
  EXPECT_EQ(target.pixel(20, 5), kRed);
}

TEST_F(DialogBitmapTest, AtHigherResolutionsPicturesGrowAndTheirFrameStaysOutside) {
  Draw(120, 31936, kBitmapFramed);
  // (2, 1) dialog units are (5, 2) pixels at 120 dpi; 20 x 10 pixels become 25 x 12.
  EXPECT_EQ(target.pixel(29, 13), kRed);
  EXPECT_EQ(target.pixel(30, 13), kBlack);  // the frame, one pixel right of the picture
  EXPECT_EQ(target.pixel(29, 14), kBlack);  // and one pixel below
  EXPECT_EQ(target.pixel(5, 2), kBlack);    // the frame's top-left corner over the picture
  EXPECT_EQ(target.pixel(31, 13), kGrey);
}

TEST_F(DialogBitmapTest, AMissingBitmapPaintsNothing) {
  Draw(96, 4, kBitmapFramed);
  for (int y = 0; y < 60; y += 7)
    for (int x = 0; x < 80; x += 7) EXPECT_EQ(target.pixel(x, y), kGrey);
}

}  // namespace
}  // namespace calvora
