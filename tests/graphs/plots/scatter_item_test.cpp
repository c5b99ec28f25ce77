// Scatter plots: the sampling lattice and its order, aligned ranges, single points, tables
// as points, marker sizes and the shapes of the markers.
#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_tree.h"
#include "calc/evaluator/range.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/plot_menus.h"
#include "graphs/model/projection.h"
#include "graphs/model/table_node.h"
#include "graphs/plot_test_fixture.h"
#include "graphs/plots/scatter_item.h"
#include "graphs/plots/scatter_marker.h"
#include "graphs/sampling/lattice.h"
#include "graphs/sampling/plot_points.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using graphs_test::kHidden;
using graphs_test::PlotTest;

class Scatter : public PlotTest {
 protected:
  ObjHandle Item(ObjHandle graph, const std::string& point, const std::string& ranges,
                 const std::string& size = "1") {
    return InGraph(graph, NewScatterPlot(test::BuildTree(point), test::BuildTree(ranges),
                                         test::BuildTree(size), SamplingExponent(graph)));
  }
  static Point Screen(double x, double y) {
    ProjectedPoint p;
    ProjectToFixed(x, y, 0, &p);
    Point s = kHidden;
    FixedToScreen(p, 0, &s);
    return s;
  }
  std::vector<std::string> Marker(int style, int size, bool threeD = false) {
    port_.calls.clear();
    DrawMarker(ctx_, style, size, Point{100, 50}, Rgba{10, 20, 30, 255}, threeD);
    return port_.calls;
  }
};

TEST_F(Scatter, NewScatterHasItsDefaults) {
  ObjHandle item = NewScatterPlot(test::BuildTree("m(1, 2)"), test::BuildTree("?"),
                                  test::BuildTree("3"), 4);
  EXPECT_EQ(TypeOf(item), kObjScatter);
  EXPECT_EQ(PointCount(ItemPointArray(item)), 48);
  EXPECT_EQ(ScatterStyle(item)->marker.command, 24324);
  EXPECT_EQ(ScatterStyle(item)->marker.value, kMarkerTriangle);
  EXPECT_EQ(ScatterStyle(item)->colour.command, 25868);
  EXPECT_EQ(ScatterStyle(item)->colourBytes, (Rgba{0, 0, 255, 255}));
  DisposeObj(item);
}

TEST_F(Scatter, LatticeRunsTheLastRangeFastest) {
  ObjHandle g = Plot2D(0, 11, 0, 4);
  ObjHandle item = Item(g, "m(@k, @j)", "*(=(@k, :(1, 10)), =(@j, :(1, 3)))");
  NoRaise([&] { SampleScatterItem(ctx_, item); });
  std::vector<Point> s = ScreenPoints(ItemPointArray(item));
  ASSERT_EQ(s.size(), 30u);
  for (int k = 1; k <= 10; ++k)
    for (int j = 1; j <= 3; ++j) {
      Point want = Screen(k, j), got = s[(k - 1) * 3 + (j - 1)];
      EXPECT_EQ(got.x, want.x) << k << "," << j;
      EXPECT_EQ(got.y, want.y) << k << "," << j;
    }
}

TEST_F(Scatter, RangesRunOverWholeSteps) {
  ObjHandle g = Plot2D(0, 4, 0, 4);
  struct Case {
    const char* point;
    const char* ranges;
    std::vector<double> xs;
  } cases[] = {
      {"m(@k, 1)", "=(@k, :(0.5, 3.7))", {1, 2, 3}},
      {"m(@k, 1)", "m(=(@k, :(-(0.5), 1)))", {0, 1}},  // a row of one range
      {"m(@k, 1)", "=(@k, :(3, 1))", {}},              // runs the other way: no point
      {"m(2, 1)", "?", {2}},                           // a single point
  };
  for (const Case& c : cases) {
    ObjHandle item = Item(g, c.point, c.ranges);
    NoRaise([&] { SampleScatterItem(ctx_, item); });
    std::vector<Point> s = ScreenPoints(ItemPointArray(item));
    ASSERT_EQ(s.size(), c.xs.size()) << c.ranges;
    for (std::size_t i = 0; i < s.size(); ++i) EXPECT_EQ(s[i].x, Screen(c.xs[i], 1).x) << c.ranges;
  }
}

TEST_F(Scatter, TableValuesAsPoints) {
  ObjHandle g = Plot2D(0, 5, 0, 20);
  const double squares[] = {0, 1, 4, 9, 16};
  ObjHandle table = NewRealTable(0, 1, 5, squares);
  SetChild(table, kTableHeadSlot, test::BuildTree(";(@y, @x)"));
  AddItem(table);
  ObjHandle item = Item(g, "m(+(0, *(1, @v)), ;(@y, +(0, *(1, @v))))", "=(@v, :(0, 4))");
  NoRaise([&] { DrawScatterItem(ctx_, item); });
  std::vector<Point> s = ScreenPoints(ItemPointArray(item));
  ASSERT_EQ(s.size(), 5u);
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(s[k].x, Screen(k, k * k).x);
    EXPECT_EQ(s[k].y, Screen(k, k * k).y);
  }
  EXPECT_EQ(Calls("endLine").size(), 5u) << "one triangle per value";
}

TEST_F(Scatter, MarkerSizesFromTheSizeExpression) {
  ObjHandle g = Plot2D(0, 2, 0, 2);
  struct Case {
    const char* size;
    int pixels;
    std::size_t calls;
  } cases[] = {
      {"0", 0, 0},        {"?", 0, 0},           {"/(1, 0)", 0, 0},
      {"1", 1, 3},        {"-(10)", 10, 6},      {"1000000", 32767, 6},
  };
  for (const Case& c : cases) {
    port_.calls.clear();
    ObjHandle item = Item(g, "m(1, 1)", "?", c.size);
    NoRaise([&] { DrawScatterItem(ctx_, item); });
    EXPECT_EQ(PointRecords(ItemPointArray(item))[0].markerSize, c.pixels) << c.size;
    EXPECT_EQ(port_.calls.size(), c.calls) << c.size;
  }
  EXPECT_EQ(MarkerSizeOf(2, 64), 8);
  EXPECT_EQ(MarkerSizeOf(NAN, 64), 0);
}

TEST_F(Scatter, MarkerShapes) {
  Plot2D(0, 1, 0, 1);
  using V = std::vector<std::string>;
  EXPECT_EQ(Marker(kMarkerDiamond, 10),
            (V{"startDeluxeLine 1 10,20,30,255 0 1", "moveTo 100 43", "lineTo 93 50",
               "lineTo 100 57", "lineTo 107 50", "lineTo 100 43", "endLine"}));
  EXPECT_EQ(Marker(kMarkerTriangle, 16),
            (V{"startDeluxeLine 2 10,20,30,255 0 1", "moveTo 100 42", "lineTo 92 58",
               "lineTo 108 58", "lineTo 100 42", "endLine"}));
  EXPECT_EQ(Marker(kMarkerCross, 10),
            (V{"startDeluxeLine 1 10,20,30,255 0 1", "moveTo 105 50", "lineTo 95 50",
               "moveTo 100 55", "lineTo 100 45", "endLine"}));
  EXPECT_EQ(Marker(kMarkerX, 10),
            (V{"startDeluxeLine 1 10,20,30,255 0 1", "moveTo 105 55", "lineTo 95 45",
               "moveTo 105 45", "lineTo 95 55", "endLine"}));
  EXPECT_EQ(Marker(kMarkerSquare, 10).size(), 8u);
  V octagon = Marker(kMarkerOctagon, 10);
  ASSERT_EQ(octagon.size(), 11u);
  EXPECT_EQ(octagon[1], "moveTo 102 45");
  EXPECT_EQ(octagon[9], "lineTo 102 45");
  EXPECT_EQ(Marker(kMarkerSolidSquares, 10), (V{"paintZone 95,45,105,55 10,20,30,255"}));
  EXPECT_EQ(Marker(kMarkerPoint, 10),
            (V{"setColors 10,20,30,255 10,20,30,255", "paintCircle 95,45,105,55",
               "setColors null null"}));
  EXPECT_EQ(Marker(kMarkerPoint, 10, true),
            (V{"setColors 10,20,30,255 10,20,30,255", "paintCircle 95,45,105,55",
               "setColors 132,137,142,255 132,137,142,255", "paintCircle 96,46,100,50",
               "setColors null null"}));
  EXPECT_EQ(Marker(kMarkerPoint, 1), (V{"startDeluxeLine 1 10,20,30,255 0 1", "dotAt 100 50",
                                        "endLine"}));
  EXPECT_TRUE(Marker(7, 10).empty());
  EXPECT_TRUE(Marker(18, 10).empty());
}

TEST_F(Scatter, RangesThatChangeTheirCountAreRefused) {
  ObjHandle g = Plot2D(0, 4, 0, 4);
  ObjHandle ok = Item(g, "m(@k, @j)", "*(=(@k, :(1, 3)), =(@j, :(1, 2)))");
  NoRaise([&] { SampleScatterItem(ctx_, ok); });
  ObjHandle inner = Item(g, "m(@k, @j)", "*(=(@k, :(1, 3)), =(@j, :(1, @k)))");
  ObjHandle raisedWith;
  EXPECT_EQ(Raised([&] {
              try {
                SampleScatterItem(ctx_, inner);
              } catch (const CalvoraError& e) {
                raisedWith = e.obj();
                throw;
              }
            }),
            kMsgLatticeCountChanged);
  EXPECT_EQ(raisedWith, GetChild(GetChild(inner, kScatterRangesSlot), 1));
  ObjHandle notRange = Item(g, "m(@k, @j)", "*(=(@k, :(1, 3)), @j)");
  EXPECT_EQ(Raised([&] { SampleScatterItem(ctx_, notRange); }), kMsgNotARange);
}

}  // namespace
}  // namespace calvora
