// The graph transform: zones, ranges and their widening, 2-D and 3-D projection, 4.12 fixed
// point, perspective and face shading.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/evaluator/calculator.h"
#include "core/nodes/constructors.h"
#include "core/errors.h"
#include "core/nodes/menu_button.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_tree.h"
#include "core/knowledge/theory.h"
#include "graphs/graph_test_fixture.h"
#include "graphs/model/face_shading.h"
#include "graphs/model/graph_fixed.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/graph_settings.h"
#include "graphs/model/graph_transform.h"
#include "graphs/model/projection.h"

namespace calvora {
namespace {

using graphs_test::GraphTest;

class Transform : public GraphTest {
 protected:
  // A 2-D graph whose plot zone is 0..600 both ways (no margins, no offset).
  ObjHandle Square2D(double x0, double x1, double y0, double y1) {
    ObjHandle g = Graph2D(x0, x1, y0, y1);
    SetGraphFrame(g, Zone{0, 0, 600, 600, 0, 0});
    SetGraphButtonByCommand(g, kGraphCroppingSlot, MenuCommand(kMenuCropping, 1));
    return g;
  }
  static Point Screen(double x, double y, double z = 0) {
    ProjectedPoint p;
    ProjectToFixed(x, y, z, &p);
    Point s{-9999, -9999};
    EXPECT_TRUE(FixedToScreen(p, 0, &s)) << x << "," << y << "," << z;
    return s;
  }
  static ProjectedPoint Normal(double x, double y, double z) {
    ProjectedPoint p;
    p.state = kPointProjected;
    p.x = ToFixed(x);
    p.y = ToFixed(y);
    p.z = ToFixed(z);
    return p;
  }
};

GraphTransform& T() { return CurrentGraphTransform(); }

TEST(FixedPoint, ConversionsAndTheInvalidMarker) {
  struct Case {
    double v;
    int fixed;
  } cases[] = {{0, 0},           {1, 4096},          {-1, -4096},      {0.5, 2048},
               {1.0 / 8192, 1},  {-1.0 / 8192, 0},   {7.99975, 32767}, {-7.99975, -32767},
               {7.9998, -32768}, {8, -32768},        {-8, -32768},     {NAN, -32768},
               {INFINITY, -32768}, {-INFINITY, -32768}};
  for (const Case& c : cases) EXPECT_EQ(ToFixed(c.v), c.fixed) << c.v;
  EXPECT_EQ(ClampFixed(12288), 12288);
  EXPECT_EQ(ClampFixed(-12288), -12288);
  EXPECT_EQ(ClampFixed(12289), kFixedInvalid);
  EXPECT_EQ(ClampFixed(-12289), kFixedInvalid);
  EXPECT_EQ(ClampFixed(kFixedInvalid), kFixedInvalid);
  EXPECT_TRUE(std::isnan(FromFixed(kFixedInvalid)));
  EXPECT_EQ(FromFixed(2048), 0.5);
  EXPECT_EQ(FromFixed(-12288), -3.0);
  EXPECT_EQ(FixMul(4096, 4096), 4096);
  EXPECT_EQ(FixMul(2048, 2048), 1024);
  EXPECT_EQ(FixMul(-4096, 12288), -12288);
  EXPECT_EQ(FixMul(1, 2048), 1);  // rounds half up
  EXPECT_EQ(FixMul(-1, 2048), 0);
}

TEST_F(Transform, TwoDBoxCornersLandOnThePlotZoneAndBack) {
  ObjHandle g = Square2D(-3, 3, -3, 3);
  PrepareGraph(g);
  EXPECT_EQ(CurrentTheory(), kNoObj);
  EXPECT_EQ(T().graph, g);
  EXPECT_FALSE(T().is3D);
  struct Case {
    double x, y;
    int sx, sy;
  } cases[] = {{-3, -3, 0, 600}, {0, 0, 300, 300}, {3, 3, 600, 0}, {3, -3, 600, 600},
               {-1.5, 1.5, 150, 150}};
  for (const Case& c : cases) {
    Point s = Screen(c.x, c.y);
    EXPECT_EQ(s.x, c.sx) << c.x;
    EXPECT_EQ(s.y, c.sy) << c.y;
    // World units per port unit take the screen point back to the world point.
    EXPECT_NEAR(T().xmin + (s.x - T().plot.left) * T().sx, c.x, 1e-9);
    EXPECT_NEAR(T().ymax - (s.y - T().plot.top) * T().sy, c.y, 1e-9);
  }
  EXPECT_EQ(PointDepth(Normal(1, 1, 0)), 0);
}

TEST_F(Transform, TwoDMarginsAndItemOffset) {
  ObjHandle g = Graph2D(0, 1, 0, 1);  // frame 1, 1, 352, 160; cropping 4
  PlaceItem(g, Zone{100, 50, 500, 300, 0, 0});
  PrepareGraph(g);
  const Zone& f = T().frame;
  EXPECT_EQ(f.left, 101);
  EXPECT_EQ(f.top, 51);
  EXPECT_EQ(f.right, 452);
  EXPECT_EQ(f.bottom, 210);
  const Zone& p = T().plot;
  EXPECT_EQ(p.left, 141);
  EXPECT_EQ(p.top, 61);
  EXPECT_EQ(p.right, 432);
  EXPECT_EQ(p.bottom, 185);
  Point lowLeft = Screen(0, 0);
  EXPECT_EQ(lowLeft.x, 141);
  EXPECT_EQ(lowLeft.y, 185);
  Point highRight = Screen(1, 1);
  EXPECT_EQ(highRight.x, 432);
  EXPECT_EQ(highRight.y, 61);
  // The margins scale with the measuring port.
  scale_ = 32;
  PlaceItem(g, Zone{});
  EXPECT_EQ(GetGraphPlotZone(g).right, 704);  // slot 352 at scale 32
  EXPECT_EQ(T().frame.left, 2);
  EXPECT_EQ(T().inner.left, 2 + 80);
  EXPECT_EQ(T().inner.right, 704 - 40);
}

TEST_F(Transform, PointsFarOutsideAreDroppedNearOnesKept) {
  ObjHandle g = Square2D(0, 1, 0, 1);
  PrepareGraph(g);
  ProjectedPoint far;
  ProjectToFixed(4, 0.5, 0, &far);  // normalised 7
  EXPECT_EQ(far.state, kPointProjected | kPointOutside);
  EXPECT_EQ(far.x, kFixedInvalid);
  Point s;
  EXPECT_FALSE(FixedToScreen(far, 0, &s));
  ProjectedPoint notFinite;
  ProjectToFixed(0.5, NAN, 0, &notFinite);
  EXPECT_TRUE(notFinite.state & kPointOutside);
  ProjectedPoint near;
  ProjectToFixed(1.95, 0.5, 0, &near);  // normalised 2.9: off the zone but drawn
  EXPECT_EQ(near.state, kPointProjected);
  ASSERT_TRUE(FixedToScreen(near, 0, &s));
  EXPECT_EQ(s.x, 1170);
  // Projecting again clears a stale outside bit.
  ProjectToFixed(0.5, 0.5, 0, &far);
  EXPECT_EQ(far.state, kPointProjected);
}

TEST_F(Transform, SamplePointEvaluatesOnce) {
  ObjHandle g = Square2D(0, 1, 0, 1);
  PrepareGraph(g);
  ObjHandle v = Tree("m(0.25, 0.75)");
  ProjectedPoint p;
  SamplePoint(v, &p);
  EXPECT_EQ(p.state, kPointProjected);
  EXPECT_EQ(p.x, -2048);
  EXPECT_EQ(p.y, 2048);
  p.x = 7;
  SamplePoint(v, &p);
  EXPECT_EQ(p.x, 7);
}

TEST_F(Transform, NarrowRangesAreWidenedThenReported) {
  struct Case {
    double a, b, low, high;
    bool raised;
  } cases[] = {{5, 5, 5 - (10 * 1e-13 + 1), 5 + (10 * 1e-13 + 1), true},
               {0, 0, -(1e-13 + 1), 1e-13 + 1, true},
               {1e-20, 2e-20, 1e-20, 2e-20, false},
               {2, 1, 2, 1, false}};
  for (const Case& c : cases) {
    ObjHandle g = Square2D(c.a, c.b, 0, 1);
    int raised = Raised([&] { PrepareGraph(g); });
    EXPECT_EQ(raised, c.raised ? kMsgRangeTooNarrow : 0) << c.a;
    EXPECT_EQ(T().narrowRange, c.raised ? GetChild(g, 82) : kNoObj);
    EXPECT_DOUBLE_EQ(T().xmin, c.low);
    EXPECT_DOUBLE_EQ(T().xmax, c.high);
    EXPECT_EQ(CurrentTheory(), kNoObj);
  }
  // A range running the other way keeps its direction on the screen.
  PrepareGraph(Square2D(2, 1, 0, 1));
  EXPECT_EQ(Screen(2, 0).x, 0);
  EXPECT_EQ(Screen(1, 0).x, 600);
}

TEST_F(Transform, RangeBoundsAreCalculated) {
  ObjHandle g = Graph2D(0, 1, 0, 1);
  ObjHandle animated = GetChild(GraphAnimation(g, kAnimSentence), 1);  // 0...2 pi
  ObjHandle other = Square2D(0, 1, -1, 1);
  ObjHandle old = TakeChild(other, kGraph2DHorizontalSlot);
  DisposeObj(old);
  SetChild(other, kGraph2DHorizontalSlot, DupObj(animated));
  PrepareGraph(other);
  EXPECT_DOUBLE_EQ(T().xmax, 2 * M_PI);
  EXPECT_DOUBLE_EQ(T().sx, 2 * M_PI / 600);
  EXPECT_EQ(Screen(M_PI, 0).x, 300);
}

TEST_F(Transform, RangesThatAreNoRangeOrNotFiniteRaise) {
  ObjHandle notRange = AddItem(NewGraph2D(MakeInteger(3), Range(0, 1)));
  EXPECT_EQ(Raised([&] { PrepareGraph(notRange); }), kMsgRangeNotRange);
  EXPECT_EQ(CurrentTheory(), kNoObj);
  ObjHandle undefined =
      AddItem(NewGraph2D(Range(0, 1), MakeRange(MakeUndefined(), MakeInteger(1))));
  EXPECT_EQ(Raised([&] { PrepareGraph(undefined); }), kMsgUndefinedValue);
  ObjHandle infinite = AddItem(NewGraph2D(Range(0, 1), Range(0, INFINITY)));
  EXPECT_EQ(Raised([&] { PrepareGraph(infinite); }), kMsgUndefinedValue);
  EXPECT_EQ(CurrentTheory(), kNoObj);
}

TEST_F(Transform, EqualScalesCentreTheNarrowerSide) {
  ObjHandle g = Square2D(-2, 2, -1, 1);
  SetGraphButtonByCommand(g, kGraphAspectSlot, kCommandEqualScales);
  PrepareGraph(g);
  EXPECT_EQ(T().plot.left, 0);
  EXPECT_EQ(T().plot.right, 600);
  EXPECT_EQ(T().plot.top, 150);
  EXPECT_EQ(T().plot.bottom, 450);
  EXPECT_DOUBLE_EQ(T().sx, T().sy);
  EXPECT_EQ(Screen(0, 1).y, 150);
  // Reversed, the vertical axis still runs the other way.
  ObjHandle r = Square2D(-2, 2, 1, -1);
  SetGraphButtonByCommand(r, kGraphAspectSlot, kCommandEqualScales);
  PrepareGraph(r);
  EXPECT_EQ(T().plot.top, 150);
  EXPECT_EQ(T().plot.bottom, 450);
  EXPECT_EQ(Screen(0, 1).y, 450);
}

TEST_F(Transform, ThreeDDefaultsGiveTheirWorkedNumbers) {
  ObjHandle g = Graph3D(-1, 1, -1, 1, -1, 1);
  PrepareGraph(g);
  EXPECT_TRUE(T().is3D);
  EXPECT_EQ(T().inner.left, 21);  // 1 + 16 + 4
  EXPECT_EQ(T().inner.right, 188);
  EXPECT_EQ(T().halfSize, 83);
  EXPECT_EQ(T().perspective, 16);
  EXPECT_EQ(T().perspectiveFixed, 16 * 4096);
  // The table gives 13, which would crop the box's corners in this frame: the zoom shrinks
  // until the whole box is seen.
  EXPECT_EQ(T().clipping, 11);
  EXPECT_EQ(T().viewAxisCode, 2);
  EXPECT_EQ(T().fixedRotation[0], ToFixed(0.9073061f));
  EXPECT_EQ(T().fixedRotation[8], ToFixed(-0.1019805f));
  // The integer path and the real path agree within rounding.
  for (double x : {-1.0, 1.0})
    for (double y : {-1.0, 0.0, 1.0})
      for (double z : {-1.0, 1.0}) {
        Point s = Screen(x, y, z);
        double rx, ry;
        WorldToScreen(x, y, z, &rx, &ry);
        EXPECT_NEAR(s.x, rx, 1.5) << x << y << z;
        EXPECT_NEAR(s.y, ry, 1.5) << x << y << z;
      }
  // The top of the z axis is above the centre on the screen.
  EXPECT_LT(Screen(0, 0, 1).y, Screen(0, 0, 0).y);
}

TEST_F(Transform, PerspectiveAndClippingTables) {
  struct Case {
    int perspective, cropping, p, c;
  } cases[] = {{1, 4, 2, 3},  {4, 4, 16, 13}, {7, 4, 0, 13}, {0, 4, 45, 31},
               {7, 1, 0, 25}, {8, 4, 0, 13},   {4, 9, 16, 0}};
  for (const Case& c : cases) {
    ObjHandle g = Graph3D(-1, 1, -1, 1, -1, 1);
    SetSlotWord(g, kGraphPerspectiveSlot + 6, c.perspective);
    SetSlotWord(g, kGraphCroppingSlot + 6, c.cropping);
    PrepareGraph(g);
    EXPECT_EQ(T().perspective, c.p) << c.perspective;
    const int table = c.p != 0 ? (c.p + 4) * ClippingFactor(c.cropping) / 20 : ClippingFactor(c.cropping);
    EXPECT_EQ(table, c.c) << c.perspective << "/" << c.cropping;
    // Where the table's zoom would crop the box, it shrinks (never grows).
    EXPECT_LE(T().clipping, c.c) << c.perspective << "/" << c.cropping;
    if (c.c > 0) {
      EXPECT_GE(T().clipping, 1);
    }
  }
  EXPECT_EQ(GraphMarginTable(7).right, 80);
  EXPECT_EQ(GraphMarginTable(0).left, 40);  // out of range: the default set
}

TEST_F(Transform, PointsAtOrBehindTheEyeAreRejected) {
  ObjHandle g = Graph3D(-1, 1, -1, 1, -1, 1);
  SetGraphButtonByCommand(g, kGraphPerspectiveSlot, MenuCommand(kMenuPerspective, 1));
  PrepareGraph(g);
  const double* r3 = &T().rotation[6];
  Point s;
  double rx, ry;
  // Depth -1.8: D = 8192 - 1.8 * 4096 <= 1024.
  ProjectedPoint behind = Normal(-1.8 * r3[0], -1.8 * r3[1], -1.8 * r3[2]);
  EXPECT_FALSE(FixedToScreen(behind, 0, &s));
  NormalToScreen(-1.8 * r3[0], -1.8 * r3[1], -1.8 * r3[2], &rx, &ry);
  EXPECT_TRUE(std::isnan(rx));
  EXPECT_TRUE(std::isnan(ry));
  ProjectedPoint before = Normal(-1.5 * r3[0], -1.5 * r3[1], -1.5 * r3[2]);
  EXPECT_TRUE(FixedToScreen(before, 0, &s));
  NormalToScreen(-1.5 * r3[0], -1.5 * r3[1], -1.5 * r3[2], &rx, &ry);
  EXPECT_NEAR(s.x, rx, 1.5);
  EXPECT_NEAR(s.y, ry, 1.5);
  // Nearer points look larger: the same offset along the first row spreads more.
  double r1[3] = {T().rotation[0], T().rotation[1], T().rotation[2]};
  auto spread = [&](double depth) {
    double ax, ay, bx, by;
    NormalToScreen(depth * r3[0], depth * r3[1], depth * r3[2], &ax, &ay);
    NormalToScreen(depth * r3[0] + 0.5 * r1[0], depth * r3[1] + 0.5 * r1[1],
                   depth * r3[2] + 0.5 * r1[2], &bx, &by);
    return bx - ax;
  };
  EXPECT_GT(spread(-1), spread(1));
}

TEST_F(Transform, EyeLimitIsExact) {
  ObjHandle g = Graph3D(-1, 1, -1, 1, -1, 1);
  const float identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  SetGraphRotation(g, identity);
  SetGraphButtonByCommand(g, kGraphPerspectiveSlot, MenuCommand(kMenuPerspective, 1));
  PrepareGraph(g);
  ProjectedPoint p;
  p.state = kPointProjected;
  p.z = 1024 - 2 * 4096;  // D = 1024
  Point s;
  EXPECT_FALSE(FixedToScreen(p, 0, &s));
  p.z += 1;
  EXPECT_TRUE(FixedToScreen(p, 0, &s));
  EXPECT_EQ(T().lastD, 1025);
}

TEST_F(Transform, DepthGrowsAwayFromTheViewer) {
  ObjHandle g = Graph3D(-1, 1, -1, 1, -1, 1);
  PrepareGraph(g);
  const double* r3 = &T().rotation[6];
  EXPECT_NEAR(PointDepth(Normal(r3[0], r3[1], r3[2])), 4096, 4);
  EXPECT_NEAR(PointDepth(Normal(-r3[0], -r3[1], -r3[2])), -4096, 4);
  ProjectedPoint outside = Normal(0, 0, 0);
  outside.state |= kPointOutside;
  EXPECT_EQ(PointDepth(outside), 0);
  ObjHandle v = MakeRow3(MakeReal(r3[0]), MakeReal(r3[1]), MakeReal(r3[2]));
  EXPECT_NEAR(ExprDepth(v), 4096, 1);
  DisposeObj(v);
  Point s;
  ASSERT_TRUE(FixedToScreen(Normal(r3[0], r3[1], r3[2]), 2, &s));
  EXPECT_NEAR(T().view[2][2], 4096, 4);
}

TEST_F(Transform, ViewAxisFollowsTheThirdRow) {
  struct Case {
    float r3[3];
    int code;
  } cases[] = {{{1, 0, 0}, 0},       {{-1, 0, 0}, 1},      {{0, 1, 0}, 2},
               {{0, -1, 0}, 3},      {{0, 0, 1}, 4},       {{0, 0, -1}, 5},
               {{0.6f, 0, 0.8f}, 4}, {{-0.8f, 0.6f, 0}, 1}};
  for (const Case& c : cases) {
    ObjHandle g = Graph3D(-1, 1, -1, 1, -1, 1);
    float m[9] = {1, 0, 0, 0, 1, 0, c.r3[0], c.r3[1], c.r3[2]};
    SetGraphRotation(g, m);
    PrepareGraph(g);
    EXPECT_EQ(T().viewAxisCode, c.code) << c.r3[0] << " " << c.r3[1] << " " << c.r3[2];
  }
}

TEST_F(Transform, EqualScalesIn3DShareOneScale) {
  ObjHandle g = Graph3D(-1, 1, -2, 2, 3, -3);
  SetGraphButtonByCommand(g, kGraphAspectSlot, kCommandEqualScales);
  PrepareGraph(g);
  EXPECT_DOUBLE_EQ(T().k[0], 0.5);
  EXPECT_DOUBLE_EQ(T().k[1], 0.5);
  EXPECT_DOUBLE_EQ(T().k[2], -0.5);  // the reversed axis keeps its direction
}

void SetFace(const int u[3], const int w[3]) {
  for (int i = 0; i < 3; ++i) {
    T().view[0][i] = static_cast<std::int16_t>(u[i]);
    T().view[3][i] = 0;
    T().view[1][i] = static_cast<std::int16_t>(w[i]);
    T().view[2][i] = 0;
  }
}

TEST(FaceShading, NormalsLightTheColour) {
  struct Case {
    int u[3], w[3], optics;
    Rgba out;
  } cases[] = {
      {{100, 0, 0}, {0, 100, 0}, kOpticsColoured, {153, 153, 153, 255}},   // facing
      {{100, 0, 0}, {0, -100, 0}, kOpticsColoured, {153, 153, 153, 255}},  // Nz < 0
      {{0, 3000, 0}, {0, 0, 3000}, 0, {50, 125, 125, 255}},                 // July, N along x
      {{100, 0, 0}, {0, 100, 0}, kOpticsApril, {153, 153, 153, 255}},
  };
  for (const Case& c : cases) {
    SetFace(c.u, c.w);
    Rgba colour{200, 200, 200, 255};
    ShadeFace(&colour, c.optics);
    EXPECT_EQ(colour, c.out) << c.optics << " " << c.u[1];
  }
  int zero[3] = {0, 0, 0}, some[3] = {5, 6, 7};
  SetFace(zero, some);
  Rgba colour{10, 20, 30, 40};
  ShadeFace(&colour, kOpticsColoured);
  EXPECT_EQ(colour, (Rgba{10, 20, 30, 40}));
  int big[3] = {30000, 0, 0}, big2[3] = {0, 30000, 0};  // cross product beyond 32 bits
  SetFace(big, big2);
  colour = Rgba{255, 255, 255, 255};
  ShadeFace(&colour, kOpticsColoured);
  EXPECT_EQ(colour.r, 195);  // 255 * 49 / 64
}

}  // namespace
}  // namespace calvora
