// Native drawing into an image on the offscreen platform, checked pixel by pixel.
#include <gtest/gtest.h>

#include "ports/image_port.h"
#include "ports/ports/region.h"

namespace calvora {
namespace {

using testing::ImagePort;
using testing::MatchesGolden;

const Rgba kRed{255, 0, 0, 255};

TEST(NativePixels, PaintZoneCoversLeftToRightExclusive) {
  ImagePort im(20, 10);
  im.port.paintZone(Zone{2, 3, 11, 7, 0, 0}, kOpaqueBlack);
  EXPECT_EQ(im.countAll(kOpaqueBlack), 9 * 4);
  EXPECT_TRUE(im.black(2, 3));
  EXPECT_TRUE(im.black(10, 6));
  EXPECT_FALSE(im.black(11, 6));
  EXPECT_FALSE(im.black(10, 7));
}

TEST(NativePixels, AOnePixelFrameCoversColumnsLeftAndRightMinusOne) {
  ImagePort im(20, 10);
  im.port.frameZone(Zone{2, 1, 12, 8, 0, 0}, 1, kOpaqueBlack, 0, 1);
  for (int y = 1; y < 8; ++y) {
    EXPECT_TRUE(im.black(2, y));
    EXPECT_TRUE(im.black(11, y));
    EXPECT_FALSE(im.black(12, y));
  }
  EXPECT_TRUE(im.black(5, 1));
  EXPECT_TRUE(im.black(5, 7));
  EXPECT_FALSE(im.black(5, 8));
  EXPECT_EQ(im.countAll(kOpaqueBlack), 2 * 10 + 2 * 5);
}

TEST(NativePixels, WideFramesLieInsideTheZone) {
  ImagePort im(20, 20);
  im.port.frameZone(Zone{2, 2, 12, 12, 0, 0}, 3, kOpaqueBlack, 1, 1);  // wide: style ignored
  EXPECT_EQ(im.countAll(kOpaqueBlack), 100 - 16);
  EXPECT_FALSE(im.black(1, 5));
  EXPECT_TRUE(im.black(4, 5));
  EXPECT_FALSE(im.black(5, 5));
}

TEST(NativePixels, TheClipIncludesItsRightAndBottomEdge) {
  ImagePort im(20, 20);
  Zone c{2, 2, 8, 6, 0, 0};
  im.port.setPort();  // the clip lives as long as the device
  im.port.clipToZone(&c);
  im.port.paintZone(Zone{0, 0, 20, 20, 0, 0}, kOpaqueBlack);
  im.port.unsetPort();
  EXPECT_EQ(im.countAll(kOpaqueBlack), 7 * 5);  // columns 2..8, rows 2..6
  EXPECT_TRUE(im.black(8, 6));
  EXPECT_FALSE(im.black(9, 6));
}

TEST(NativePixels, LinesOfWidthOneToThree) {
  for (int w = 1; w <= 3; ++w) {
    ImagePort im(30, 30);
    im.port.startLine(w);
    im.port.moveTo(2, 2);
    im.port.lineTo(12, 2);  // flat: 11 + w - 1 columns, w rows
    im.port.moveTo(20, 5);
    im.port.lineTo(20, 15);  // steep
    im.port.endLine();
    EXPECT_EQ(im.count(Zone{0, 0, 30, 4 + 0, 0, 0}, kOpaqueBlack) +
                  im.count(Zone{0, 4, 16, 30, 0, 0}, kOpaqueBlack),
              (10 + w) * w) << w;
    EXPECT_EQ(im.count(Zone{17, 4, 30, 30, 0, 0}, kOpaqueBlack), (10 + w) * w) << w;
  }
}

TEST(NativePixels, ExclusiveOrLinesDrawnTwiceRestore) {
  ImagePort im(30, 30);
  im.port.paintZone(Zone{0, 0, 15, 30, 0, 0}, kRed);
  for (int pass = 0; pass < 2; ++pass) {
    im.port.startDeluxeLine(2, Rgba{255, 255, 255, 255}, 0, 2);
    im.port.moveTo(1, 1);
    im.port.lineTo(25, 20);
    im.port.endLine();
    if (pass == 0) {
      EXPECT_EQ(im.bitmap.pixel(1, 1), (Rgba{0, 255, 255, 255}));
    }
  }
  EXPECT_EQ(im.count(Zone{0, 0, 15, 30, 0, 0}, kRed), 15 * 30);
  EXPECT_EQ(im.count(Zone{15, 0, 30, 30, 0, 0}, kOpaqueWhite), 15 * 30);
}

TEST(NativePixels, DottedAndDashedLinesLeaveGaps) {
  for (int style = 1; style <= 3; ++style) {
    ImagePort im(40, 10);
    im.port.startDeluxeLine(1, kOpaqueBlack, style, 1);
    im.port.moveTo(0, 4);
    im.port.lineTo(31, 4);
    im.port.endLine();
    int n = im.countAll(kOpaqueBlack);
    EXPECT_GT(n, 8) << style;
    EXPECT_LT(n, 32) << style;
  }
}

TEST(NativePixels, PolygonsFilledOrOpen) {
  ImagePort im(20, 20);
  Point square[4] = {{2, 2}, {12, 2}, {12, 12}, {2, 12}};
  im.port.paintPolygon(4, square, &kRed, 1, 0, 0);
  EXPECT_EQ(im.bitmap.pixel(7, 7), kRed);
  EXPECT_EQ(im.bitmap.pixel(13, 7), kOpaqueWhite);
  ImagePort open(20, 20);
  Point pts[3] = {{2, 2}, {12, 2}, {12, 12}};
  open.port.paintPolygon(3, pts, nullptr, 1, 1, 0);
  EXPECT_TRUE(open.black(7, 2));
  EXPECT_TRUE(open.black(12, 7));
  EXPECT_FALSE(open.black(7, 7));  // no closing edge from the last point to the first
}

TEST(NativePixels, EllipsesStayInsideTheirZone) {
  ImagePort im(30, 20);
  im.port.paintCircle(Zone{5, 5, 25, 15, 0, 0});
  EXPECT_TRUE(im.black(15, 10));
  EXPECT_FALSE(im.black(5, 5));
  EXPECT_EQ(im.count(Zone{0, 0, 5, 20, 0, 0}, kOpaqueBlack), 0);
  EXPECT_EQ(im.count(Zone{25, 0, 30, 20, 0, 0}, kOpaqueBlack), 0);
  EXPECT_EQ(im.count(Zone{0, 15, 30, 20, 0, 0}, kOpaqueBlack), 0);
}

TEST(NativePixels, ShapesPicture) {
  ImagePort im(240, 150);
  // Lines of widths 1-3 in the four styles.
  for (int style = 0; style < 4; ++style)
    for (int w = 1; w <= 3; ++w) {
      int y = 6 + style * 14 + (w - 1) * 4;
      im.port.startDeluxeLine(w, kOpaqueBlack, style, 1);
      im.port.moveTo(4, y);
      im.port.lineTo(60, y);
      int x = 64 + (style * 3 + w - 1) * 5;
      im.port.moveTo(x, 4);
      im.port.lineTo(x + 2, 56);
      im.port.endLine();
    }
  // Integral signs: plain, side by side with a ring, with an arrow ring, and stacked.
  im.port.integralSign(Zone{130, 4, 142, 54, 0, 0}, 14, 1, 0, 4, 0);
  im.port.integralSign(Zone{150, 4, 162, 54, 0, 0}, 16, 2, 1, 4, 0);
  im.port.integralSign(Zone{190, 4, 202, 54, 0, 0}, 16, 2, 3, 4, 0);
  im.port.integralSign(Zone{130, 70, 180, 82, 0, 0}, 16, 2, 1, 4, -9000);
  im.port.integralSign(Zone{130, 110, 180, 122, 0, 0}, 18, 2, 3, 4, 9000);
  // The four brace quarters, vertical and horizontal.
  for (int corner = 1; corner <= 4; ++corner) {
    im.port.paintHorn(Zone{4 + (corner - 1) * 16, 70, 14 + (corner - 1) * 16, 100, 0, 0}, 3,
                      corner, true);
    im.port.paintHorn(Zone{4 + (corner - 1) * 26, 110, 28 + (corner - 1) * 26, 120, 0, 0}, 3,
                      corner, false);
  }
  // A polygon and an ellipse.
  Point tri[3] = {{200, 100}, {230, 140}, {180, 140}};
  im.port.paintPolygon(3, tri, &kRed, 1, 1, 0);
  im.port.paintCircle(Zone{190, 70, 230, 95, 0, 0});
  EXPECT_TRUE(MatchesGolden(im.bitmap, "shapes.png", 40));
}

TEST(NativeRegions, InvertingTwiceRestoresTheImage) {
  ImagePort im(30, 30);
  im.port.paintZone(Zone{0, 0, 10, 30, 0, 0}, kRed);
  Zone a{5, 5, 20, 20, 0, 0}, b{10, 10, 25, 25, 0, 0};
  pRegion* r = NewRegion(&a);
  XorRegionZone(r, b);
  InvertRegion(r, &im.port);
  EXPECT_EQ(im.bitmap.pixel(6, 6), (Rgba{0, 255, 255, 255}));
  EXPECT_EQ(im.bitmap.pixel(15, 15), kOpaqueWhite);  // in both zones: outside the xor
  EXPECT_TRUE(im.black(22, 22));
  InvertRegion(r, &im.port);
  EXPECT_EQ(im.count(Zone{0, 0, 10, 30, 0, 0}, kRed), 300);
  EXPECT_EQ(im.count(Zone{10, 0, 30, 30, 0, 0}, kOpaqueWhite), 600);
  DisposeRegion(r);
}

TEST(NativeRegions, PaintAndFrameARegion) {
  ImagePort im(30, 30);
  Rgba grey{100, 100, 100, 255};
  im.port.setColors(nullptr, &grey);
  Zone a{2, 2, 12, 12, 0, 0};
  pRegion* r = NewRegion(&a);
  im.port.eraseArea(r);
  EXPECT_EQ(im.countAll(grey), 100);
  ImagePort framed(30, 30);
  FrameRegionInverted(r, &framed.port, 2);
  EXPECT_EQ(framed.countAll(kOpaqueBlack), 100 - 36);
  EXPECT_TRUE(framed.black(3, 6));
  EXPECT_FALSE(framed.black(4, 6));
  DisposeRegion(r);
}

}  // namespace
}  // namespace calvora
