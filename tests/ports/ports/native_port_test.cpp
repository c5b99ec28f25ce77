#include "ports/ports/native_port.h"

#include <gtest/gtest.h>

#include "ports/check_log.h"
#include "ports/ports/dc_pool.h"
#include "ports/fake_surface.h"
#include "ports/ports/line_patterns.h"
#include "ports/ports/portdc.h"
#include "support/test_ports.h"

namespace calvora {
namespace {

using testing::CheckLog;
using testing::FakeProvider;
using testing::FakeSurface;
using Pts = std::vector<Point>;

bool Same(const Pts& a, const Pts& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].x != b[i].x || a[i].y != b[i].y) return false;
  return true;
}

struct Fixture {
  FakeProvider provider;
  oNativePort port{NewPortdc(kPortMemory), 16, 0};
  Fixture() { port.setPort(); }
  ~Fixture() { port.unsetPort(); }
  FakeSurface& surface() { return *provider.last; }
  const FakeSurface::Call& last() { return surface().calls.back(); }
};

TEST(NativeLines, AWidthThreeFlatSegmentIsTheSameRectangleEitherWay) {
  for (bool reversed : {false, true}) {
    Fixture f;
    f.port.startLine(3);
    f.port.moveTo(reversed ? 10 : 0, 0);
    f.port.lineTo(reversed ? 0 : 10, 0);
    f.port.endLine();
    EXPECT_EQ(f.last().name, "fillPolygon");
    EXPECT_TRUE(Same(f.last().points, Pts{{0, 0}, {13, 0}, {13, 3}, {0, 3}})) << reversed;
  }
}

TEST(NativeLines, DiagonalSegmentsAreHexagonsStartingAtTheirEnds) {
  Fixture f;
  f.port.startLine(2);
  f.port.moveTo(0, 10);
  f.port.lineTo(5, 0);  // going up
  EXPECT_TRUE(Same(f.last().points, Pts{{0, 10}, {5, 0}, {7, 0}, {7, 2}, {2, 12}, {0, 12}}));
  f.port.lineTo(9, 4);  // going down
  EXPECT_TRUE(Same(f.last().points, Pts{{5, 0}, {5, 2}, {9, 6}, {11, 6}, {11, 4}, {7, 0}}));
  f.port.endLine();
}

TEST(NativeLines, OriginTranslatesAndPatternsFollowTheStyle) {
  Fixture f;
  f.port.originX = 100;
  f.port.originY = 50;
  f.port.startDeluxeLine(1, kOpaqueBlack, kLineDashed, 1);
  f.port.moveTo(0, 0);
  EXPECT_EQ(f.port.line(10, 0), 10);
  f.port.endLine();
  EXPECT_EQ(f.last().name, "fillPatternPolygon");
  EXPECT_TRUE(Same(f.last().points, Pts{{100, 50}, {111, 50}, {111, 51}, {100, 51}}));
}

TEST(NativeLines, LineToWithoutAnOpenLineDrawsNothingAndKeepsThePen) {
  CheckLog log;
  Fixture f;
  f.port.moveTo(3, 4);
  f.port.lineTo(20, 20);
  EXPECT_EQ(f.port.line(1, 1), 0);
  f.port.dotAt(1, 1);
  EXPECT_TRUE(f.surface().calls.empty());
  EXPECT_EQ(CurrentLine().x, 3);
  EXPECT_EQ(CurrentLine().y, 4);
  EXPECT_EQ(log.all(), std::vector<std::string>{"dotAt"});
}

TEST(NativeLines, DotsArePixelsOrDiscs) {
  Fixture f;
  f.port.startLine(1);
  f.port.dotAt(4, 5);
  EXPECT_EQ(f.last().name, "setPixel");
  f.port.endLine();
  f.port.startLine(4);
  f.port.dotAt(10, 10);
  EXPECT_EQ(f.last().name, "ellipse");
  EXPECT_TRUE(Same(f.last().points, Pts{{8, 8}, {12, 12}}));
  f.port.endLine();
}

TEST(NativeLines, ANewLineWithOneOpenReportsAndGivesTheOldUseBack) {
  CheckLog log;
  FakeProvider provider;
  oNativePort port(NewPortdc(kPortMemory), 16, 0);
  port.startLine(1);
  port.startLine(1);
  EXPECT_EQ(log.all(), std::vector<std::string>{"missing endLine"});
  EXPECT_EQ(PoolUses(kPortMemory), 1);
  port.endLine();
  EXPECT_EQ(PoolUses(kPortMemory), 0);
}

TEST(NativeLines, DestroyingAnotherPortLeavesTheOpenLineAlone) {
  FakeProvider provider;
  oNativePort owner(NewPortdc(kPortMemory), 16, 0);
  owner.startLine(1);
  { oNativePort bystander(NewPortdc(kPortMemory), 16, 0); }
  EXPECT_TRUE(CurrentLine().open);
  owner.endLine();
  auto* doomed = new oNativePort(NewPortdc(kPortMemory), 16, 0);
  doomed->startLine(1);
  delete doomed;
  EXPECT_FALSE(CurrentLine().open);
  EXPECT_EQ(PoolDevices(kPortMemory), 0);
}

TEST(NativeShapes, PaintZoneFillsExactlyTheZone) {
  Fixture f;
  f.port.paintZone(Zone{0, 0, 9, 4, 0, 0}, kOpaqueBlack);
  EXPECT_EQ(f.last().name, "fillRect");
  EXPECT_TRUE(Same(f.last().points, Pts{{0, 0}, {9, 4}}));
}

TEST(NativeShapes, PolygonPointsAreTranslatedInPlace) {
  Fixture f;
  f.port.originX = 5;
  Point pts[3] = {{0, 0}, {10, 0}, {0, 10}};
  f.port.paintPolygon(3, pts, nullptr, 1, 1, 0);
  EXPECT_EQ(pts[1].x, 15);
  EXPECT_EQ(f.last().name, "polyline");  // open: no closing edge
  EXPECT_EQ(f.last().points.size(), 3u);
}

TEST(NativeShapes, IntegralSignsWithOneRingAcrossThem) {
  Fixture f;
  f.port.integralSign(Zone{0, 0, 10, 40, 0, 0}, 12, 2, 1, 4, 0);
  ASSERT_EQ(f.surface().calls.size(), 3u);
  EXPECT_EQ(f.surface().calls[0].points.size(), 40u);
  EXPECT_EQ(f.surface().calls[2].points.size(), 28u);  // one ring for both signs
  f.port.integralSign(Zone{0, 0, 40, 10, 0, 0}, 12, 2, 3, 4, -9000);
  EXPECT_EQ(f.last().name, "arc");
}

TEST(LinePatterns, DirectionClassesAndResourceNumbers) {
  EXPECT_EQ(SegmentDirection(1, 10), 3);
  EXPECT_EQ(SegmentDirection(10, -10), 1);
  EXPECT_EQ(SegmentDirection(10, 10), 0);
  EXPECT_EQ(SegmentDirection(10, 1), 2);
  EXPECT_EQ(LinePatternId(1, 2), 522);
  EXPECT_EQ(LinePatternId(2, 0), 516);
  EXPECT_EQ(LinePatternId(3, 3), 527);
  for (int style = 1; style <= 3; ++style)
    for (int dir = 0; dir < 4; ++dir) {
      const platform::Pattern8& p = LinePattern(style, dir);
      int set = 0;
      for (auto row : p.rows) set += __builtin_popcount(row);
      EXPECT_GT(set, 0) << style << "/" << dir;
      EXPECT_LT(set, 64) << style << "/" << dir;
    }
}

}  // namespace
}  // namespace calvora

namespace calvora {
namespace {

TEST(HatchedRectangle, DiagonalLinesClippedToTheInsetBox) {
  testing::RecordingPort port;
  HatchRect(port, Zone{0, 0, 20, 10, 0, 0}, 2, 1, 3, 6);  // box 2..18 x 2..8: h 6, w 16
  std::vector<std::string> want = {"startDeluxeLine 1 64,64,64,255 0 1",
                                   "moveTo 2 5", "lineTo 5 2",     // d 3 < h: starts on the left
                                   "moveTo 5 8", "lineTo 11 2",    // d 9
                                   "moveTo 11 8", "lineTo 17 2",   // d 15
                                   "moveTo 17 8", "lineTo 18 7",   // d 21 > w: ends on the right
                                   "endLine"};
  EXPECT_EQ(port.calls, want);
}

}  // namespace
}  // namespace calvora
