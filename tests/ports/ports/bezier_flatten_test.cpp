#include "ports/ports/bezier_flatten.h"

#include <gtest/gtest.h>

#include <cmath>

namespace calvora {
namespace {

TEST(BezierFlattening, ASegmentWhoseEndsCoincideGivesItsEndPointOnly) {
  Point pts[4] = {{5, 5}, {40, 0}, {0, 40}, {5, 5}};
  std::vector<Point> flat = FlattenBezier(pts, 4);
  ASSERT_EQ(flat.size(), 2u);  // the start point, then the segment's end
  EXPECT_EQ(flat[1].x, 5);
  EXPECT_EQ(flat[1].y, 5);
}

TEST(BezierFlattening, AStraightSegmentIsItsChord) {
  Point pts[4] = {{0, 0}, {10, 0}, {20, 0}, {30, 0}};
  std::vector<Point> flat = FlattenBezier(pts, 4);
  ASSERT_EQ(flat.size(), 2u);
  EXPECT_EQ(flat[1].x, 30);
}

TEST(BezierFlattening, CurvesStayCloseToTheCurve) {
  Point pts[7] = {{0, 0}, {0, 50}, {100, 50}, {100, 0}, {100, -50}, {200, -50}, {200, 0}};
  std::vector<Point> flat = FlattenBezier(pts, 7);
  EXPECT_GT(flat.size(), 8u);
  EXPECT_EQ(flat.back().x, 200);
  for (const Point& p : flat) {
    EXPECT_GE(p.x, 0);
    EXPECT_LE(p.x, 200);
    EXPECT_LE(std::abs(p.y), 38);  // the curve's extremes are at +-37.5
  }
  // The segments' ends are among the points: the first segment ends at (100, 0).
  bool found = false;
  for (const Point& p : flat) found = found || (p.x == 100 && p.y == 0);
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace calvora
