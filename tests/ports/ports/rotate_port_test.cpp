#include "ports/ports/rotate_port.h"

#include <gtest/gtest.h>

#include "ports/check_log.h"
#include "ports/image_port.h"
#include "ports/ports/pixmap.h"
#include "support/test_ports.h"

namespace calvora {
namespace {

using testing::RecordingPort;

TEST(RotateGeometry, PointsZonesAndAngles) {
  Point p = RotatePoint(9000, 3, 1);
  EXPECT_EQ(p.x, 1);
  EXPECT_EQ(p.y, -3);
  Point back = RotatePoint(-9000, p.x, p.y);
  EXPECT_EQ(back.x, 3);
  EXPECT_EQ(back.y, 1);
  Point half = RotatePoint(-18000, 3, 1);
  EXPECT_EQ(half.x, -3);
  EXPECT_EQ(half.y, -1);
  Point other = RotatePoint(4500, 3, 1);
  EXPECT_EQ(other.x, 3);
  EXPECT_EQ(AddAngles(9000, 18000), -9000);
  EXPECT_EQ(AddAngles(-9000, -9000), 18000);
  EXPECT_EQ(AddAngles(9000, 0), 9000);
  Zone z = RotateZone(9000, Zone{0, 0, 20, 10, 7, 8});
  EXPECT_EQ(testing::ZoneText(z), "0,-20,10,0");
  EXPECT_EQ(z.baseline, 7);
}

TEST(RotatePort, FrameTurnsTheOtherWayAndStateIsCopied) {
  RecordingPort target(Zone{0, 0, 200, 100, 0, 0});
  Rgba red{255, 0, 0, 255};
  target.foreColor = red;
  oRotatePort port(&target, 9000);
  EXPECT_EQ(testing::ZoneText(port.frame), "-100,0,0,200");
  EXPECT_EQ(port.width, 100);
  EXPECT_EQ(port.height, 200);
  EXPECT_EQ(port.foreColor, red);
  EXPECT_EQ(port.originX, 0);
}

TEST(RotatePort, ForwardsTurnedOperations) {
  RecordingPort target;
  oRotatePort port(&target, 9000);
  Point pts[2] = {{3, 1}, {5, 2}};
  port.paintPolygon(2, pts, nullptr, 1, 0, 0);
  EXPECT_EQ(pts[0].x, 3);  // the caller's points are left alone
  EXPECT_EQ(target.calls.back(), "paintPolygon 2 1,-3;2,-5 null 1 0");
  port.startDeluxeLine(3, kOpaqueBlack, 0, 1);
  port.moveTo(0, 0);  // the 3 x 3 square at (0, 0) turns to (0, -3)
  EXPECT_EQ(target.calls.back(), "moveTo 0 -3");
  port.line(10, 0);
  EXPECT_EQ(target.calls.back(), "line 0 -10");
  port.endLine();
  port.paintZone(Zone{0, 0, 20, 10, 0, 0}, kOpaqueBlack);
  EXPECT_EQ(target.calls.back(), "paintZone 0,-20,10,0 0,0,0,255");
  port.clipToZone(nullptr);
  EXPECT_EQ(target.calls.back(), "clipToZone null");
  port.integralSign(Zone{0, 0, 10, 40, 0, 0}, 12, 2, 1, 4, 0);
  EXPECT_EQ(target.calls.back(), "integralSign 0,-10,40,0 12 2 1 4 9000");
  port.drawTurnedString("ab", 0, 3, 1, kOpaqueBlack, 1);
  EXPECT_EQ(target.calls.back(), "drawRotatedString \"ab\" 0 1 -3 0,0,0,255 1 9000");
  port.drawTurnedRotatedString("ab", 0, 3, 1, kOpaqueBlack, 1, 18000);
  EXPECT_EQ(target.calls.back(), "drawRotatedString \"ab\" 0 1 -3 0,0,0,255 1 -9000");
  Rgba green{0, 255, 0, 255};
  port.setColors(&green, nullptr);
  EXPECT_EQ(port.foreColor, green);
  EXPECT_EQ(target.calls.back(), "setColors 0,255,0,255 null");
}

TEST(RotatePort, BraceCornersRemap) {
  struct Case {
    int angle, corner;
    bool vertical;
    int newCorner;
    bool newVertical;
  } cases[] = {{9000, 1, true, 2, false},  {9000, 2, true, 1, false}, {9000, 1, false, 4, true},
               {18000, 1, true, 3, true},  {18000, 3, false, 1, false}, {0, 3, true, 3, true},
               {0, 2, false, 2, false}};
  for (const Case& c : cases) {
    int corner = c.corner;
    bool vertical = c.vertical;
    RotateHorn(c.angle, &corner, &vertical);
    EXPECT_EQ(corner, c.newCorner) << c.angle << " " << c.corner << " " << c.vertical;
    EXPECT_EQ(vertical, c.newVertical) << c.angle << " " << c.corner << " " << c.vertical;
  }
}

TEST(RotatePort, PixelSlotsReportTheirChecks) {
  testing::CheckLog log;
  RecordingPort target;
  oRotatePort port(&target, 9000);
  port.savePix(0, 0, nullptr);
  port.strImage(1, Zone{});
  port.drawDeluxeString("x", 0, 0, 0, kOpaqueBlack, 1);
  EXPECT_EQ(log.all(), (std::vector<std::string>{"oRotatePort::savePix", "oRotatePort::stretchImage",
                                                 "oGr::drawDeluxeString"}));
}

TEST(RotatePort, DrawsAFigureTurnedAQuarterOntoAPixmap) {
  std::unique_ptr<oPixMap> upright(NewPixMap(Zone{0, 0, 40, 20, 0, 0}, 16, 912));
  std::unique_ptr<oPixMap> turned(NewPixMap(Zone{0, -40, 20, 0, 0, 0}, 16, 912));
  auto figure = [](oGraphPort& p) {
    p.paintZone(Zone{0, 0, 10, 5, 0, 0}, kOpaqueBlack);  // a block at the top left
    p.startLine(2);
    p.moveTo(0, 15);
    p.lineTo(30, 15);  // a rule along the bottom
    p.endLine();
  };
  figure(*upright);
  oRotatePort port(turned.get(), 9000);
  EXPECT_EQ(testing::ZoneText(port.frame), "0,0,40,20");
  figure(port);
  // Every upright pixel (x, y) is found at (y, 39 - x) of the turned picture.
  int differ = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x)
      differ += !(upright->bitmap()->pixel(x, y) == turned->bitmap()->pixel(y, 39 - x));
  EXPECT_EQ(differ, 0);
}

}  // namespace
}  // namespace calvora
