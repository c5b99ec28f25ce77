// Curve sampling: the layout of fresh arrays, the adaptive refinement to the screen
// tolerance, the breaks at poles, jumps and undefined stretches, and the thinning that
// follows a lower resolution.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "calc/evaluator/calc_eval.h"
#include "calc/values/calc_value.h"
#include "core/knowledge/binding.h"
#include "core/knowledge/build_knowledge.h"
#include "core/nodes/constructors.h"
#include "core/knowledge/declare.h"
#include "core/errors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/placement.h"
#include "calc/evaluator/range.h"
#include "core/knowledge/theory.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/graph_transform.h"
#include "graphs/model/projection.h"
#include "graphs/plot_test_fixture.h"
#include "graphs/plots/curve_draw.h"
#include "graphs/plots/curve_item.h"
#include "graphs/sampling/curve_bend.h"
#include "graphs/sampling/curve_layout.h"
#include "graphs/sampling/curve_parameter.h"
#include "graphs/sampling/curve_sampling.h"
#include "graphs/sampling/plot_points.h"
#include "notebook/notebook.h"
#include "support/tree_builder.h"
#include "support/core_doubles.h"

namespace calvora {
namespace {

using graphs_test::kHidden;
using graphs_test::PlotTest;

class CurveSampling : public PlotTest {
 protected:
  // A curve item inside the graph and its array after sampling.
  ObjHandle Curve(ObjHandle graph, const std::string& point, const std::string& spec) {
    return InGraph(graph, NewCurvePlot(test::BuildTree(point), test::BuildTree(spec),
                                       SamplingExponent(graph)));
  }
  ObjHandle Sampled(ObjHandle item) {
    ObjHandle array = ItemPointArray(item);
    NoRaise([&] { SampleCurve(&array, GetChild(item, 1), GetChild(item, 2)); });
    ReplaceItemPointArray(item, array);
    return array;
  }
  // The parameter of a record of a curve over a...b.
  static double Param(const PlotPoint& r, double a, double b) {
    return a + r.position * (b - a) / kLastPosition;
  }
  static Point Screen(double x, double y) {
    ProjectedPoint p;
    ProjectToFixed(x, y, 0, &p);
    Point s = kHidden;
    FixedToScreen(p, 0, &s);
    return s;
  }
  // In pixels and their sixteenths, as the sampler measures.
  static std::pair<double, double> Fine(double x, double y) {
    ProjectedPoint p;
    ProjectToFixed(x, y, 0, &p);
    Point s = kHidden;
    FixedToSubpixel(p, 0, &s);
    return {double(s.x) / kSubpixels, double(s.y) / kSubpixels};
  }
  // The largest distance from the true curve to the polyline of the samples, checked at
  // 16 parameters inside every segment, in pixels.
  template <class F>
  static double MaxDeviation(ObjHandle array, double a, double b, F curve) {
    double worst = 0;
    const PlotPoint* r = PointRecords(array);
    for (int i = 0; i + 1 < PointCount(array); ++i) {
      double t0 = Param(r[i], a, b), t1 = Param(r[i + 1], a, b);
      auto [x0, y0] = curve(t0);
      auto [x1, y1] = curve(t1);
      auto [p0x, p0y] = Fine(x0, y0);
      auto [p1x, p1y] = Fine(x1, y1);
      for (int k = 1; k < 16; ++k) {
        auto [x, y] = curve(t0 + (t1 - t0) * k / 16);
        auto [qx, qy] = Fine(x, y);
        double dx = p1x - p0x, dy = p1y - p0y, len = std::hypot(dx, dy);
        double d = len == 0 ? std::hypot(qx - p0x, qy - p0y)
                            : std::fabs(dy * (qx - p0x) - dx * (qy - p0y)) / len;
        worst = std::max(worst, d);
      }
    }
    return worst;
  }
  static bool Ascending(ObjHandle array) {
    const PlotPoint* r = PointRecords(array);
    for (int i = 0; i + 1 < PointCount(array); ++i)
      if (r[i].position >= r[i + 1].position) return false;
    return true;
  }
};

TEST(CurvePointArray, SpreadLaysOutEvenPositionsWithJitterAndClearsTheRecords) {
  ObjHandle a = NewPointArray(8);
  // Even steps of a seventh, with every third interior record (and the last but one) moved
  // by an eighth of a step, alternately up and down.
  const int step = kLastPosition / 7, jitter = step / 8;
  const int expected[] = {0,
                          kLastPosition / 7 + jitter,
                          2 * kLastPosition / 7,
                          3 * kLastPosition / 7,
                          4 * kLastPosition / 7 - jitter,
                          5 * kLastPosition / 7,
                          6 * kLastPosition / 7 - jitter,
                          kLastPosition};
  EXPECT_EQ(PointArrayKind(a), kPointsFresh);
  ASSERT_EQ(PointCount(a), 8);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(PointRecords(a)[i].position, expected[i]) << i;
    EXPECT_EQ(PointRecords(a)[i].point.state & 0x0F, 0);
    EXPECT_EQ(PointRecords(a)[i].point.x, kFixedInvalid);
  }
  PointRecords(a)[3].point.state = kPointProjected | 0x40;
  ResizePointArray(a, 3);
  SpreadCurvePoints(a);
  // n - 2 is odd here: + jitter.
  EXPECT_EQ(PointRecords(a)[1].position, kLastPosition / 2 + kLastPosition / 2 / 8);
  ResizePointArray(a, 8);
  EXPECT_EQ(PointRecords(a)[3].point.state, kPointProjected | 0x40)
      << "a lower count keeps the block and the records past it";
  SpreadCurvePoints(a);
  EXPECT_EQ(PointRecords(a)[3].point.state, 0x40) << "only the state bits 0-3 are cleared";
  DisposeObjHandle(a);
}

TEST(CurveBend, TurnsInWholeDegrees) {
  struct Case {
    Point p, m, q;
    int angle, extra;
  } cases[] = {
      {{0, 0}, {10, 0}, {20, 0}, 0, 2},      // straight
      {{0, 0}, {10, 0}, {10, 10}, 90, 2},    // a right angle
      {{0, 0}, {10, 0}, {0, 0}, 180, 2},     // back the same way
      {{0, 0}, {10, 0}, {20, 1}, 4, 2},      // 5.7 degrees
      {{0, 0}, {100, 0}, {200, 1}, 0, 0},    // below a degree
      {{0, 0}, {10, 0}, {12, 3}, 60, 9},     // short segments need more
      {{0, 0}, {0, 0}, {5, 5}, 0, 0},        // a zero-length segment
      {{0, 0}, {10, 0}, {0, 1}, 176, 2},     // nearly back
  };
  for (const Case& c : cases) {
    Bend b = ScreenBend(c.p, c.m, c.q);
    EXPECT_EQ(b.angle, c.angle) << c.m.x << "," << c.q.x << "," << c.q.y;
    EXPECT_EQ(b.extra, c.extra) << c.m.x << "," << c.q.x << "," << c.q.y;
  }
}

TEST_F(CurveSampling, BendOfSamplesTellsHowManyCanBeShown) {
  Plot2D(0, 1, 0, 1);
  PlotPoint shown[3], hidden;
  for (int i = 0; i < 3; ++i) ProjectToFixed(0.1 * i, 0.5, 0, &shown[i].point);
  ProjectToFixed(NAN, 0, 0, &hidden.point);
  EXPECT_EQ(BendAngle(shown[0], shown[1], shown[2]).angle, 0);
  EXPECT_EQ(BendAngle(shown[0], hidden, shown[2]).angle, kBendPartlyVisible);
  EXPECT_EQ(BendAngle(hidden, hidden, hidden).angle, kBendNoneVisible);
}

TEST_F(CurveSampling, SineIsRefinedToTheScreenTolerance) {
  ObjHandle g = Plot2D(-std::numbers::pi, std::numbers::pi, -1.2, 1.2);
  ObjHandle item = Curve(g, "m(@x, ;(#256, @x))", "=(@x, :(-(#1), #1))");
  ObjHandle a = Sampled(item);
  EXPECT_EQ(PointArrayKind(a), kPointsCurved);
  EXPECT_TRUE(Ascending(a));
  EXPECT_EQ(PointRecords(a)[0].position, 0);
  EXPECT_EQ(PointRecords(a)[PointCount(a) - 1].position, kLastPosition);
  for (Point p : ScreenPoints(a)) EXPECT_NE(p.x, kHidden.x);
  double worst = MaxDeviation(a, -std::numbers::pi, std::numbers::pi,
                              [](double t) { return std::pair{t, std::sin(t)}; });
  EXPECT_LE(worst, 1.5);
}

TEST_F(CurveSampling, AHigherResolutionFollowsTheCurveCloser) {
  ObjHandle g = Plot2D(-std::numbers::pi, std::numbers::pi, -1.2, 1.2);
  SetSamplingExponent(g, 8);
  ObjHandle a = Sampled(Curve(g, "m(@x, ;(#256, @x))", "=(@x, :(-(#1), #1))"));
  EXPECT_LE(MaxDeviation(a, -std::numbers::pi, std::numbers::pi,
                         [](double t) { return std::pair{t, std::sin(t)}; }),
            1.0);
}

TEST_F(CurveSampling, StraightLineTakesTwoRecordsAndOneSegment) {
  ObjHandle g = Plot2D(-1, 1, -1, 3);
  ObjHandle item = InGraph(g, NewCurvePlot(test::BuildTree("m(@x, +(*(2, @x), 1))"),
                                           test::BuildTree("=(@x, :(-(1), 1))"), 5));
  NoRaise([&] { DrawCurveItem(ctx_, item); });
  ObjHandle a = ItemPointArray(item);
  EXPECT_EQ(PointArrayKind(a), kPointsLinear);
  EXPECT_EQ(PointCount(a), 2);
  EXPECT_EQ(port_.calls, (std::vector<std::string>{"startDeluxeLine 1 0,0,0,255 0 1",
                                                   "moveTo 0 600", "lineTo 600 0", "endLine"}));
}

TEST_F(CurveSampling, StraightLineRunningOutOfSightIsSampledAgainAsACurve) {
  ObjHandle g = Plot2D(-1, 1, 0, 0.5);
  ObjHandle item = InGraph(g, NewCurvePlot(test::BuildTree("m(@x, +(*(2, @x), 1))"),
                                           test::BuildTree("=(@x, :(-(1), 1))"), 5));
  NoRaise([&] { DrawCurveItem(ctx_, item); });
  ObjHandle a = ItemPointArray(item);
  EXPECT_EQ(PointArrayKind(a), kPointsCurved);
  EXPECT_GT(PointCount(a), 2);
  // Drawn twice: the two hidden ends first (nothing), then the visible middle.
  for (const auto& s : Segments()) {
    EXPECT_GE(std::min(s.from.y, s.to.y), -2 * 600);
    EXPECT_LE(std::max(s.from.y, s.to.y), 3 * 600);
  }
  EXPECT_FALSE(Segments().empty());
  EXPECT_EQ(Calls("endLine").size(), 1u);
}

TEST_F(CurveSampling, PoleIsBrokenAndClosedInOnBothSides) {
  ObjHandle g = Plot2D(-1, 1, -10, 10);
  ObjHandle item = Curve(g, "m(@x, /(1, @x))", "=(@x, :(-(1), 1))");
  NoRaise([&] { DrawCurveItem(ctx_, item); });
  ObjHandle a = ItemPointArray(item);
  std::vector<Point> s = ScreenPoints(a);
  int changes = 0;
  for (std::size_t i = 0; i + 1 < s.size(); ++i) {
    bool shown = s[i].x != kHidden.x, nextShown = s[i + 1].x != kHidden.x;
    if (shown == nextShown) continue;
    ++changes;
    EXPECT_LE(PointRecords(a)[i + 1].position - PointRecords(a)[i].position, 6);
  }
  EXPECT_EQ(changes, 2) << "into the hidden stretch around the pole and out of it";
  for (const auto& seg : Segments())
    EXPECT_FALSE(std::min(seg.from.x, seg.to.x) < 300 && std::max(seg.from.x, seg.to.x) > 300)
        << seg.from.x << " to " << seg.to.x;
  EXPECT_EQ(Calls("moveTo").size(), 2u);
}

TEST_F(CurveSampling, JumpsAreNeverJoined) {
  ObjHandle g = Plot2D(-1.5, 1.5, -3, 3);
  ObjHandle item = Curve(g, "m(@x, ;(#36, @x))", "=(@x, :(-(1.5), 1.5))");
  NoRaise([&] { DrawCurveItem(ctx_, item); });
  for (const auto& s : Segments())
    EXPECT_LE(std::abs(s.to.y - s.from.y), 3) << s.from.x << "," << s.from.y << " to " << s.to.x
                                              << "," << s.to.y;
  EXPECT_EQ(Calls("moveTo").size(), 4u) << "the first step and one after each of three jumps";
}

TEST_F(CurveSampling, SteepButContinuousCurveIsNotBroken) {
  ObjHandle g = Plot2D(-1, 1, -1, 1);
  // Far steeper at 0 than neighbouring samples can follow, yet continuous.
  ObjHandle item = Curve(g, "m(@x, /(;(#274, *(1000000, @x)), 2))", "=(@x, :(-(1), 1))");
  NoRaise([&] { DrawCurveItem(ctx_, item); });
  EXPECT_EQ(Calls("moveTo").size(), 1u);
}

TEST_F(CurveSampling, UndefinedStretchIsLeftOut) {
  ObjHandle g = Plot2D(-1, 1, -1, 1);
  // Undefined below 0: the pen is lifted across, and the edge is closed in on.
  ObjHandle item = Curve(g, "m(@x, ;(#307, +(@x, 1)))", "=(@x, :(-(2), 1))");
  NoRaise([&] { DrawCurveItem(ctx_, item); });
  ObjHandle a = ItemPointArray(item);
  std::vector<Point> s = ScreenPoints(a);
  ASSERT_FALSE(s.empty());
  EXPECT_EQ(s.front().x, kHidden.x);
  EXPECT_NE(s.back().x, kHidden.x);
  for (const auto& seg : Segments()) EXPECT_GE(std::min(seg.from.x, seg.to.x), 0);
}

TEST_F(CurveSampling, ParametricCircleStaysOnItsRadius) {
  ObjHandle g = Plot2D(-1.5, 1.5, -1.5, 1.5);
  ObjHandle a = Sampled(Curve(g, "m(;(#257, @t), ;(#256, @t))", "=(@t, :(0, *(2, #1)))"));
  for (Point p : ScreenPoints(a)) EXPECT_NEAR(std::hypot(p.x - 300, p.y - 300), 200, 1.0);
  EXPECT_LE(MaxDeviation(a, 0, 2 * std::numbers::pi,
                         [](double t) { return std::pair{std::cos(t), std::sin(t)}; }),
            1.5);
  std::vector<Point> s = ScreenPoints(a);
  EXPECT_EQ(s.front().x, s.back().x);
  EXPECT_EQ(s.front().y, s.back().y);
}

TEST_F(CurveSampling, PolarCardioidThroughFromPolar) {
  ObjHandle g = Plot2D(-1, 3, -2, 2);
  ObjHandle item =
      Curve(g, ";(#128, m(+(1, ;(#257, @q)), @q))", "=(@q, :(0, *(2, #1)))");
  ObjHandle a = Sampled(item);
  const double pi = std::numbers::pi;
  auto cardioid = [](double q) {
    double r = 1 + std::cos(q);
    return std::pair{r * std::cos(q), r * std::sin(q)};
  };
  for (int i = 0; i < PointCount(a); ++i) {
    auto [x, y] = cardioid(Param(PointRecords(a)[i], 0, 2 * pi));
    Point want = Screen(x, y), got = ScreenPoints(a)[i];
    EXPECT_LE(std::abs(want.x - got.x) + std::abs(want.y - got.y), 2) << i;
  }
  EXPECT_LE(MaxDeviation(a, 0, 2 * pi, cardioid), 1.5);
}

TEST_F(CurveSampling, ThreeCollinearSamplesLoseTheMiddleOne) {
  ObjHandle g = Plot2D(0, 1, 0, 1);
  ObjHandle item = Curve(g, "m(@x, @x)", "=(@x, :(0, 1))");
  ObjHandle a = NewPointArray(3);
  SetPointArrayKind(a, kPointsCurved);  // laid out already: no first layout
  ReplaceItemPointArray(item, a);
  NoRaise([&] { SampleCurvePoints(&a, GetChild(item, 1), GetChild(item, 2)); });
  ReplaceItemPointArray(item, a);
  ASSERT_EQ(PointCount(a), 2);
  EXPECT_EQ(PointRecords(a)[0].position, 0);
  EXPECT_EQ(PointRecords(a)[1].position, kLastPosition);
}

TEST_F(CurveSampling, RefinementIsLeftOutForIllustratorPictures) {
  ObjHandle g = Plot2D(-std::numbers::pi, std::numbers::pi, -1.2, 1.2);
  SetIllustratorFormSampling(true);
  ObjHandle a = Sampled(Curve(g, "m(@x, ;(#256, @x))", "=(@x, :(-(#1), #1))"));
  SetIllustratorFormSampling(false);
  EXPECT_EQ(PointCount(a), 4 * 32);
}

// The fixture's calculator services with the bounds of a log plot answered.
struct LogBounds : graphs_test::TableCalcServices {
  bool BuiltinValue(int code, CalcValue* out) override {
    if (code == 64) *out = RealValue(-1);
    else if (code == 65) *out = RealValue(3);
    else if (code == 66) *out = RealValue(0);
    else if (code == 67) *out = RealValue(std::log10(50.0));
    else return false;
    return true;
  }
};

TEST_F(CurveSampling, RangesOverPowersOfTheBoundsAreSpreadLogarithmically) {
  Plot2D(0, 1, 0, 1);
  LogBounds bounds;
  auto scoped = std::make_unique<ScopedServices<CalcServices>>(bounds);
  ObjHandle point = Tree("m(;(#32, @x), @x)");
  ObjHandle wide = Tree("=(@x, :(^(10, #64), ^(10, #65)))");  // 0.1...1000
  ObjHandle narrow = Tree("=(@x, :(^(10, #66), ^(10, #67)))");  // 1...50
  ObjHandle a = NewPointArray(1), b = NewPointArray(1);
  NoRaise([&] {
    LayOutCurveArray(a, point, wide, 32);
    LayOutCurveArray(b, point, narrow, 32);
  });
  scoped.reset();
  ASSERT_EQ(PointCount(a), 128);
  // They lie evenly in log x, rising.
  EXPECT_EQ(PointRecords(a)[0].position, 0);
  for (int i = 1; i < 128; ++i) {
    EXPECT_GT(PointRecords(a)[i].position, PointRecords(a)[i - 1].position) << i;
    double x = Param(PointRecords(a)[i], 0.1, 1000);
    EXPECT_NEAR(std::log10(x), -1 + 4.0 * i / 127, 0.02) << i;
  }
  EXPECT_EQ(PointRecords(a)[127].position, kLastPosition);
  ObjHandle even = NewPointArray(128);
  for (int i = 0; i < 128; ++i)
    EXPECT_EQ(PointRecords(b)[i].position, PointRecords(even)[i].position) << i;
  for (ObjHandle h : {a, b, even}) DisposeObjHandle(h);
}

TEST_F(CurveSampling, LowerResolutionHalvesTheArray) {
  ObjHandle a = NewPointArray(128);
  SetPointArrayKind(a, kPointsCurved);
  EXPECT_EQ(ThinCurvePoints(a, 1, kNoObj), a);
  ObjHandle thin = ThinCurvePoints(a, -1, kNoObj);
  EXPECT_FALSE(IsLiveHandle(a));
  ASSERT_EQ(PointCount(thin), 65);
  ObjHandle even = NewPointArray(128);
  EXPECT_EQ(PointRecords(thin)[0].position, 0);
  for (int i = 1; i < 64; ++i)
    EXPECT_EQ(PointRecords(thin)[i].position, PointRecords(even)[2 * i - 1].position);
  EXPECT_EQ(PointRecords(thin)[64].position, kLastPosition);
  SetPointArrayKind(thin, kPointsLinear);
  EXPECT_EQ(ThinCurvePoints(thin, -1, kNoObj), thin) << "a straight curve keeps its records";
  DisposeObjHandle(thin);
  DisposeObjHandle(even);
}

TEST_F(CurveSampling, FailuresOfTheRangeAndOfTheValue) {
  ObjHandle g = Plot2D(0, 1, 0, 1);
  struct Case {
    const char* point;
    const char* spec;
    int message;
  } cases[] = {
      {"m(@x, @x)", "@x", kMsgNotARange},
      {"m(@x, @x)", "=(2, :(0, 1))", kMsgNotARange},
      {"m(@x, @x)", "=(@x, 1)", kMsgNotARange},
      {"m(@x, @x, @x)", "=(@x, :(0, 1))", 739},
  };
  for (const Case& c : cases) {
    ObjHandle item = Curve(g, c.point, c.spec);
    ObjHandle a = ItemPointArray(item);
    EXPECT_EQ(Raised([&] { SampleCurve(&a, GetChild(item, 1), GetChild(item, 2)); }), c.message)
        << c.spec;
    EXPECT_TRUE(IsLiveHandle(a));
  }
}

TEST_F(CurveSampling, StraightCurvesOfIndependentVariablesAreRefused) {
  ObjHandle root = notebook_->root;
  for (const char* n : {"t", "u", "v", "w"}) DeclareVar(n, 2, root);
  AppendProp(NewIndependence(test::BuildTree(",(t, u)"), 1), root);  // mutually independent
  AppendProp(NewIndependence(test::BuildTree("w"), 2), root);        // of all variables
  BuildKnowledge(root);
  Plot2D(0, 1, 0, 1);
  SetTheory(root);
  auto ref = [&](const char* n) { return MakeVarRef(VarLookupStr(root, n)); };
  struct Case {
    const char* range;
    const char* x;
    const char* y;
    int message;
  } cases[] = {
      {"w", "w", "v", kMsgRangeIndependentOfAll},
      {"t", "u", "u", kMsgAllComponentsIndependent},  // u cannot vary with t
      {"t", "u", "w", kMsgAllComponentsIndependent},
      // Accepted; the sampling then finds the other variable without a value (684).
      {"t", "t", "u", 684},  // t itself
      {"t", "u", "v", 684},  // v is not declared independent
      {"v", "u", "w", 684},  // declared under another declaration than v's
  };
  for (const Case& c : cases) {
    ObjHandle point = MakeRow2(ref(c.x), ref(c.y));
    ObjHandle spec = MakeEquation(ref(c.range), MakeRange(MakeZero(), MakeOne()));
    ObjHandle a = NewPointArray(3);
    int raised = Raised([&] { SampleCurve(&a, point, spec); });
    EXPECT_EQ(raised, c.message) << c.range << ": " << c.x << ", " << c.y;
    if (c.message == kMsgRangeIndependentOfAll) {
      EXPECT_EQ(GetErrorObj(), GetChild(spec, 0));
    } else if (c.message != 684) {
      EXPECT_EQ(GetErrorObj(), point);
    }
    ClearErrorObj();
    DisposeObjHandle(a);
    DisposeObj(point);
    DisposeObj(spec);
  }
}

TEST_F(CurveSampling, EscapeLeavesTheArrayValidWithTheRecordsDoneSoFar) {
  ObjHandle g = Plot2D(-std::numbers::pi, std::numbers::pi, -1.2, 1.2);
  ObjHandle item = Curve(g, "m(@x, ;(#256, @x))", "=(@x, :(-(#1), #1))");
  static int polls;
  polls = 0;
  auto escape = std::make_unique<test::AbortPoll>([] {
    if (++polls > 20) RaiseError(kMsgUserCancelled);
  });
  ObjHandle a = ItemPointArray(item);
  int raised = Raised([&] { SampleCurve(&a, GetChild(item, 1), GetChild(item, 2)); });
  escape.reset();
  EXPECT_EQ(raised, kMsgUserCancelled);
  ASSERT_TRUE(IsLiveHandle(a));
  int done = 0;
  for (int i = 0; i < PointCount(a); ++i) {
    bool projected = PointRecords(a)[i].point.state & kPointProjected;
    EXPECT_EQ(projected, i < done + (projected ? 1 : 0)) << "evaluated in order, " << i;
    done += projected;
  }
  EXPECT_GT(done, 0);
  EXPECT_LT(done, PointCount(a));
  // Sampling again evaluates only the rest.
  Sampled(item);
}

// The compiled points are the calculator's own: a polynomial, a built-in, and a square root
// whose negative side takes the general path.
TEST_F(CurveSampling, CompiledPointsAreTheCalculatorsPoints) {
  Plot2D(-2, 2, -2, 2);
  for (const char* point : {"m(@x, +(^(@x, 3), -(@x)))", "m(@x, ;(#256, *(3, @x)))",
                            "m(@x, %(@x))"}) {
    ObjHandle expression = Tree(point);
    ObjHandle spec = Tree("=(@x, :(-(2), 2))");
    CurveParameter t(spec);
    t.BindValue(0.5);
    EXPECT_TRUE(CompiledPoint(expression, GetChild(spec, 0)).compiled()) << point;
    for (double x : {-1.5, -0.25, 0.0, 0.3, 1.75}) {
      ProjectedPoint compiled, general;
      NoRaise([&] {
        t.EvaluateAt(expression, x, &compiled);
        SamplePoint(expression, &general);
      });
      EXPECT_EQ(compiled.state, general.state) << point << " at " << x;
      EXPECT_EQ(compiled.x, general.x) << point << " at " << x;
      EXPECT_EQ(compiled.y, general.y) << point << " at " << x;
    }
  }
}

}  // namespace
}  // namespace calvora
