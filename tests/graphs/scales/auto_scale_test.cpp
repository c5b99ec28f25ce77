// Automatic scaling: robust bounds of sample values, the rounding of the default range
// setter, and whole graphs scaled from a curve and from a surface, with the errors shown
// instead of raised.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "calc/evaluator/calculator.h"
#include "core/nodes/constructors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/placement.h"
#include "calc/evaluator/range.h"
#include "core/knowledge/theory.h"
#include "core/user_services.h"
#include "graphs/graph_test_fixture.h"
#include "graphs/graphs_services.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/graph_transform.h"
#include "graphs/plots/curve_item.h"
#include "graphs/plots/surface_item.h"
#include "graphs/scales/auto_scale.h"
#include "graphs/scales/auto_scale_bounds.h"
#include "graphs/scales/graph_ranges.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using graphs_test::FixtureServices;
using graphs_test::GraphTest;

TEST(AutoScaleBoundsTest, BoundsOfSamples) {
  const double h6 = 3 / (1 / 100.0 + 1 / 5.0 + 1 / 4.0);
  struct Case {
    std::vector<double> samples;
    double low, high;
  } cases[] = {
      {{}, -3, 3},
      {{5}, 0, 5},
      {{-2}, -2, 0},
      {{0}, -3, 3},
      {{5, 5, 5}, 0, 10},                  // an empty span widens by half the size
      {{0, 0}, -1, 1},
      {{2, 1}, 1, 2},
      {{1, 100, 2, 3, 4, 5}, 1, h6},       // a lone outlier above is damped
      {{-1, -100, -2, -3, -4, -5}, -h6, -1},  // and below
      {{1, 2, 3, 4, 100}, 1, 100},         // not with five samples or fewer
      {{-1, 0.1, 0.2, 0.3, 0.4, 0.5}, -1, 0.5},  // nor when the third one in differs in sign
      {{4, 4 + 1e-12}, 0, 8},              // a span tiny against the size widens
  };
  for (const Case& c : cases) {
    const AxisBounds b = SampleBounds(c.samples);
    EXPECT_NEAR(b.low, c.low, 1e-9) << testing::PrintToString(c.samples);
    EXPECT_NEAR(b.high, c.high, 1e-9) << testing::PrintToString(c.samples);
  }
}

// Records the messages shown.
class ShownMessages : public FixtureServices, public UserServices {
 public:
  void ShowError(int message) override { shown.push_back(message); }
  std::vector<int> shown;
  ScopedServices<UserServices> userScope_{*this};  // the user's side, while the double lives
};

class AutoScaleTest : public GraphTest {
 protected:
  void SetUp() override {
    GraphTest::SetUp();
    InitCalculator();
  }

  static ObjHandle AddCurve(ObjHandle container, const std::string& point, const std::string& range) {
    ObjHandle item = NewCurvePlot(test::BuildTree(point), test::BuildTree(range), 1);
    AppendProp(item, container);
    return item;
  }

  // The evaluated bounds of each axis range of the graph.
  static std::vector<double> Bounds(ObjHandle graph) {
    std::vector<double> out;
    for (int axis = 0; axis < GraphAxisCount(graph); ++axis) {
      ObjHandle range = GraphRange(graph, axis);
      out.push_back(CalcReal(GetChild(range, 0)));
      out.push_back(CalcReal(GetChild(range, 1)));
    }
    return out;
  }

  ShownMessages services_;
  ScopedServices<GraphsServices> scoped_{services_};
  std::vector<int>& shown_ = services_.shown;
};

// Scaling puts its sample bounds through the range setter of zooming and panning.
TEST_F(AutoScaleTest, TheRangeSetterRoundsPlainNumbersToANiceStep) {
  struct Case {
    double lo, hi;
    double roundedLo, roundedHi;
  } cases[] = {
      {0.123, 10.987, 0.2, 11},  // step 0.2
      {-0.37, 10.5, -0.4, 10.6},
      {0.29, 2.9, 0.3, 2.9},     // step 0.05, exactly 0.3
      {5, 5, 4.9, 5.1},          // equal bounds move apart first
      {-1000, 31, -1000, 40},    // step 20
  };
  ObjHandle graph = Graph2D(0, 1, 0, 1);
  for (const Case& c : cases) {
    ObjHandle bounds[4] = {MakeReal(c.lo), MakeReal(c.hi), MakeReal(-c.hi), MakeReal(-c.lo)};
    SetGraphRangeBounds(graph, bounds, 2);
    const std::vector<double> b = Bounds(graph);
    EXPECT_EQ(b[0], c.roundedLo) << c.lo << "..." << c.hi;
    EXPECT_EQ(b[1], c.roundedHi) << c.lo << "..." << c.hi;
    EXPECT_EQ(b[2], -c.roundedHi) << c.lo << "..." << c.hi;
    EXPECT_EQ(b[3], -c.roundedLo) << c.lo << "..." << c.hi;
  }
  // A bound that does not evaluate keeps both bounds of its axis as given.
  ObjHandle bounds[4] = {test::BuildTree("a"), MakeReal(1.03), MakeReal(0.123), MakeReal(10.987)};
  SetGraphRangeBounds(graph, bounds, 2);
  EXPECT_EQ(test::TreeText(GraphRange(graph, 0)), ":(a, 1.03)");
  EXPECT_EQ(CalcReal(GetChild(GraphRange(graph, 1), 0)), 0.2);
}

// Automatic scaling rounds away from the middle, so the sampled extremes stay inside.
TEST_F(AutoScaleTest, OutwardRoundingKeepsTheBoundsInside) {
  struct Case {
    double lo, hi;
    double roundedLo, roundedHi;
  } cases[] = {
      {0.123, 10.987, 0, 11},     // step 0.2: nearest would give 0.2
      {0.37, 10.33, 0.2, 10.4},   // nearest would give 0.4, cutting 0.37 off
      {-0.2174, 0.99999999, -0.22, 1},  // sin(x)/x: step 0.02, the top reaches 1
      {-0.9, 4, -0.9, 4},         // bounds on a step (0.1) stay
      {10.987, 0.123, 11, 0},     // a reversed axis rounds away from its middle too
  };
  ObjHandle graph = Graph2D(0, 1, 0, 1);
  for (const Case& c : cases) {
    ObjHandle bounds[4] = {MakeReal(c.lo), MakeReal(c.hi), MakeReal(0), MakeReal(1)};
    SetGraphRangeBounds(graph, bounds, 2, BoundRounding::kOutward);
    const std::vector<double> b = Bounds(graph);
    EXPECT_DOUBLE_EQ(b[0], c.roundedLo) << c.lo << "..." << c.hi;
    EXPECT_DOUBLE_EQ(b[1], c.roundedHi) << c.lo << "..." << c.hi;
  }
}

// An undefined sample is nudged off its singular place: sin(x)/x keeps its top of 1.
TEST_F(AutoScaleTest, AnUndefinedSampleIsNudgedAndTheExtremeKept) {
  ObjHandle graph = Graph2D(-3, 3, -3, 3);
  ObjHandle curve = AddCurve(graph, "m(@x, /(;(#256, @x), @x))", "=(@x, :(-(10), 10))");
  PrepareGraph(graph);
  const AutoScaleSamples samples = SampleItemForScaling(curve, false);
  ASSERT_EQ(samples.count(), kAutoScaleMaxSamples);
  EXPECT_NEAR(samples.coordinate[0][1], 0, 1e-4);  // the middle sample, nudged
  EXPECT_NEAR(samples.coordinate[1][1], 1, 1e-9);
  AutoScaleGraph(graph);
  EXPECT_TRUE(shown_.empty());
  EXPECT_GE(Bounds(graph)[3], 1);
}

TEST_F(AutoScaleTest, ConstantCurveGetsTheSpanAroundItsValue) {
  ObjHandle graph = Graph2D(-3, 3, -3, 3);
  AddCurve(graph, "m(@x, 5)", "=(@x, :(-(1), 1))");
  AutoScaleGraph(graph);
  EXPECT_TRUE(shown_.empty());
  EXPECT_EQ(Bounds(graph), (std::vector<double>{-1, 1, 0, 10}));
  EXPECT_FALSE(CurrentTheory());
}

TEST_F(AutoScaleTest, SpikeOfACurveIsDampedAndScalingRepeats) {
  ObjHandle graph = Graph2D(-3, 3, -3, 3);
  ObjHandle group = NewCaseTheory();  // the first item is found inside a group
  AppendProp(group, graph);
  // 1 / (x^2 + 0.0001): 10000 at the middle sample x = 0, below 100 everywhere else.
  ObjHandle curve = AddCurve(group, "m(@x, /(1, +(^(@x, 2), 0.0001)))", "=(@x, :(-(1), 1))");
  PrepareGraph(graph);
  const AutoScaleSamples samples = SampleItemForScaling(curve, false);
  ASSERT_EQ(samples.count(), kAutoScaleMaxSamples);
  std::vector<double> y = samples.coordinate[1];
  std::sort(y.begin(), y.end());
  ASSERT_GT(y.back(), 2 * y[y.size() - 2]);  // one sample far out
  ASSERT_GT(y[y.size() - 3], 0);

  AutoScaleGraph(graph);
  EXPECT_TRUE(shown_.empty());
  const std::vector<double> first = Bounds(graph);
  EXPECT_EQ(first[0], -1);
  EXPECT_EQ(first[1], 1);
  EXPECT_LT(first[3], y.back() / 2);
  EXPECT_GE(first[3], y[y.size() - 2]);
  // The parameter values are the same every time.
  AutoScaleGraph(graph);
  EXPECT_EQ(Bounds(graph), first);
}

TEST_F(AutoScaleTest, SurfaceScalesAllThreeAxes) {
  ObjHandle graph = Graph3D(-3, 3, -3, 3, -3, 3);
  ObjHandle surface = NewSurfacePlot(test::BuildTree("m(@u, @v, *(@u, @v))"),
                                     test::BuildTree("=(@u, :(0, 2))"),
                                     test::BuildTree("=(@v, :(-(1), 1))"), test::BuildTree("@u"), 1);
  AppendProp(surface, graph);
  PrepareGraph(graph);
  const AutoScaleSamples samples = SampleItemForScaling(surface, true);
  ASSERT_EQ(samples.count(), kAutoScaleMaxSamples);
  // The fixed samples first: u = 0, 1, 2, each with v = -1, 0, 1.
  for (int k = 0; k < 9; ++k) {
    EXPECT_EQ(samples.coordinate[0][k], k / 3) << k;
    EXPECT_EQ(samples.coordinate[1][k], k % 3 - 1) << k;
  }
  AutoScaleGraph(graph);
  EXPECT_TRUE(shown_.empty());
  EXPECT_EQ(Bounds(graph), (std::vector<double>{0, 2, -1, 1, -2, 2}));
}

TEST_F(AutoScaleTest, NothingFiniteGivesThreeEachWay) {
  ObjHandle graph = Graph2D(0, 1, 0, 1);
  AddCurve(graph, "?", "=(@x, :(-(1), 1))");
  AutoScaleGraph(graph);
  EXPECT_TRUE(shown_.empty());
  EXPECT_EQ(Bounds(graph), (std::vector<double>{-3, 3, -3, 3}));
}

TEST_F(AutoScaleTest, ErrorsAreShownAndTheRangesStay) {
  // A range that is no equation: 677 is shown, nothing changes.
  ObjHandle graph = Graph2D(0, 1, 0, 1);
  AddCurve(graph, "m(@x, 5)", "@x");
  AutoScaleGraph(graph);
  EXPECT_EQ(shown_, (std::vector<int>{kMsgNotARange}));
  EXPECT_EQ(Bounds(graph), (std::vector<double>{0, 1, 0, 1}));
  // An undefined first range, or no item to scale from: nothing happens and nothing is shown.
  shown_.clear();
  ObjHandle blank = Graph2D(0, 1, 0, 1);
  AddCurve(blank, "m(@x, 5)", "?");
  AutoScaleGraph(blank);
  ObjHandle empty = Graph2D(0, 1, 0, 1);
  AutoScaleGraph(empty);
  EXPECT_TRUE(shown_.empty());
  EXPECT_EQ(Bounds(blank), (std::vector<double>{0, 1, 0, 1}));
  EXPECT_EQ(Bounds(empty), (std::vector<double>{0, 1, 0, 1}));
}

}  // namespace
}  // namespace calvora
