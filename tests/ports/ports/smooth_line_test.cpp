// The strokes of plot items are antialiased where the device can; lines in exclusive-or
// mode and every other drawing keep their exact pixels.
#include <gtest/gtest.h>

#include "ports/image_port.h"

namespace calvora {
namespace {

using testing::ImagePort;

// Pixels that are neither of the two colours: the blended edge of a smooth stroke.
int Blended(const ImagePort& im, Rgba a, Rgba b) {
  int n = 0;
  for (int y = 0; y < im.bitmap.height(); ++y)
    for (int x = 0; x < im.bitmap.width(); ++x) {
      const Rgba p = im.bitmap.pixel(x, y);
      n += p != a && p != b;
    }
  return n;
}

void Slope(oNativePort& port, bool smooth, int mode, Rgba colour = kOpaqueBlack) {
  if (smooth) port.startSmoothLine(1, colour, 0, mode);
  else port.startDeluxeLine(1, colour, 0, mode);
  port.moveTo(2, 2);
  port.lineTo(30, 17);
  port.endLine();
}

TEST(SmoothLines, APlotStrokeIsBlendedAPlainLineIsNot) {
  ImagePort smooth(40, 24), plain(40, 24);
  for (ImagePort* im : {&smooth, &plain})
    im->port.paintZone(Zone{0, 0, 40, 24, 0, 0}, kOpaqueWhite);
  Slope(smooth.port, true, 1);
  Slope(plain.port, false, 1);
  EXPECT_GT(Blended(smooth, kOpaqueWhite, kOpaqueBlack), 20);
  EXPECT_EQ(Blended(plain, kOpaqueWhite, kOpaqueBlack), 0);
  // The smooth stroke covers the same run as the plain one, end to end.
  EXPECT_NE(smooth.bitmap.pixel(2, 2), kOpaqueWhite);
  EXPECT_NE(smooth.bitmap.pixel(30, 17), kOpaqueWhite);
  EXPECT_EQ(smooth.bitmap.pixel(35, 20), kOpaqueWhite);
}

TEST(SmoothLines, ExclusiveOrStrokesStayExactAndUndoThemselves) {
  ImagePort im(40, 24);
  im.port.paintZone(Zone{0, 0, 40, 24, 0, 0}, kOpaqueWhite);
  Slope(im.port, true, 2, kOpaqueWhite);  // white onto white gives black
  EXPECT_GT(im.countAll(kOpaqueBlack), 0);
  EXPECT_EQ(Blended(im, kOpaqueWhite, kOpaqueBlack), 0);
  Slope(im.port, true, 2, kOpaqueWhite);
  EXPECT_EQ(im.countAll(kOpaqueWhite), 40 * 24);
}

}  // namespace
}  // namespace calvora
