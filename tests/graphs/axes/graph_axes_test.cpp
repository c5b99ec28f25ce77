// The axes item: its buttons, its drawing on a 2-D graph (line, ticks, numbers, name, the
// other side) and its elements in the 3-D depth sort.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "core/nodes/equality.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "graphs/axes/graph_axes.h"
#include "graphs/axes/graph_axes_depth.h"
#include "graphs/axes/graph_grid.h"
#include "graphs/graphs_services.h"
#include "graphs/plot_test_fixture.h"
#include "graphs/render/depth_drawing.h"
#include "graphs/render/depth_key.h"
#include "graphs/sampling/plot_points.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using graphs_test::PlotTest;

class AxesItem : public PlotTest {
 protected:
  ObjHandle Axis(ObjHandle graph, const std::string& line, const std::string& range,
                 const std::string& label = "@x") {
    return InGraph(graph, NewGraphAxes(test::BuildTree(line), test::BuildTree(range),
                                       test::BuildTree(label), 5));
  }
  std::vector<std::string> Labels() const {
    std::vector<std::string> texts;
    for (const std::string& c : Calls("drawDeluxeString")) {
      std::size_t q = c.find('"');
      texts.push_back(c.substr(q + 1, c.find('"', q + 1) - q - 1));
    }
    return texts;
  }
  bool Recorded(const std::string& call) const {
    return std::find(port_.calls.begin(), port_.calls.end(), call) != port_.calls.end();
  }
  // The boxes of the typeset names drawn: the zone erased before each drawing of the
  // name's letter.
  std::vector<Zone> NameBoxes(const std::string& letter = "x") const {
    std::vector<Zone> boxes;
    Zone erased{};
    for (const std::string& c : port_.calls) {
      if (c.rfind("eraseZone ", 0) == 0) {
        std::istringstream in(c.substr(10));
        char comma = 0;
        in >> erased.left >> comma >> erased.top >> comma >> erased.right >> comma >> erased.bottom;
      } else if (c.rfind("drawDeluxeString \"" + letter + "\"", 0) == 0) {
        boxes.push_back(erased);
      }
    }
    return boxes;
  }
};

TEST_F(AxesItem, NewAxesHaveThisSideAndTheNewItemColour) {
  ObjHandle item = NewGraphAxes(Tree(",(@x, 0)"), Tree("=(@x, :(0, 1))"), Tree("@x"), 5);
  EXPECT_EQ(TypeOf(item), kObjAxes);
  EXPECT_EQ(ChildCount(item), 4);
  EXPECT_EQ(PointCount(ItemPointArray(item)), 96);
  const AxesStyle* s = AxesStyleOf(item);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->sides.menu, kMenuAxisSides);
  EXPECT_EQ(s->sides.command, 20993);
  EXPECT_EQ(s->sides.value, kAxisThisSide);
  EXPECT_EQ(s->colourBytes, NewItemColour());
  EXPECT_FALSE(AxesOnOtherSide(item));
  SetAxesSides(item, AxisSidesButton(kAxisOtherSide));
  EXPECT_EQ(AxesStyleOf(item)->sides.command, 20994);
  EXPECT_TRUE(AxesOnOtherSide(item));
  SetAxesColour(item, MakeMenuButton(101, 7, 0xFF8000));
  EXPECT_EQ(AxesStyleOf(item)->colourBytes, (Rgba{255, 128, 0, 255}));
  DisposeObj(item);
}

TEST_F(AxesItem, AHorizontalAxisWithItsTicksNumbersAndName) {
  ObjHandle g = Plot2D(-10, 10, -10, 10);
  ObjHandle item = Axis(g, "m(@x, 0)", "=(@x, :(-(10), 10))");
  port_.calls.clear();
  NoRaise([&] { DrawAxes(ctx_, item); });
  // The line lies along y = 0 (screen 300) across the plot zone.
  std::vector<Segment> segments = Segments();
  ASSERT_FALSE(segments.empty());
  int left = 600, right = 0;
  for (const Segment& s : segments) {
    EXPECT_EQ(s.from.y, 300);
    EXPECT_EQ(s.to.y, 300);
    left = std::min({left, s.from.x, s.to.x});
    right = std::max({right, s.from.x, s.to.x});
  }
  EXPECT_EQ(left, 0);
  EXPECT_EQ(right, 600);
  // 600 pixels for 20 units: ticks every 5 (150 pixels) from end to end, each 8 long
  // across the axis; numbers below.
  for (int x : {0, 150, 300, 450, 600})
    EXPECT_TRUE(Recorded("moveTo " + std::to_string(x) + " 304")) << x;
  // The tick numbers, then the typeset name.
  EXPECT_EQ(Labels(), (std::vector<std::string>{"-10", "-5", "0", "5", "10", "x"}));
  // The name at x = -7.5, two normals below, centred with its top there, typeset in its
  // erased box.
  const std::vector<Zone> names = NameBoxes();
  ASSERT_EQ(names.size(), 1u);
  EXPECT_GT(names[0].right - names[0].left, 0);
  EXPECT_LE(std::abs((names[0].left + names[0].right) / 2 - 75), 1);
  EXPECT_EQ(names[0].top, 308);
}

TEST_F(AxesItem, TheOtherSidePutsTicksAndNameAbove) {
  ObjHandle g = Plot2D(-10, 10, -10, 10);
  ObjHandle item = Axis(g, "m(@x, 0)", "=(@x, :(-(10), 10))");
  SetAxesSides(item, AxisSidesButton(kAxisOtherSide));
  port_.calls.clear();
  NoRaise([&] { DrawAxes(ctx_, item); });
  EXPECT_TRUE(Recorded("moveTo 450 296"));
  EXPECT_TRUE(Recorded("line 0 8"));
  const std::vector<Zone> names = NameBoxes();
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0].bottom, 292);  // bottom of the box at the point
}

TEST_F(AxesItem, AnUnfinishedAxisIsNotDrawn) {
  ObjHandle g = Plot2D(-10, 10, -10, 10);
  ObjHandle item = Axis(g, "m(@x, ?)", "=(@x, :(-(10), 10))");
  port_.calls.clear();
  NoRaise([&] { DrawAxes(ctx_, item); });
  EXPECT_TRUE(port_.calls.empty());  // nor its name
}

TEST_F(AxesItem, ALogarithmicAxisLineRunsOverThePowersOfTen) {
  ObjHandle eq = Tree("=(;(#32, @x), :(0, 2))");
  bool built = false;
  ObjHandle line = AxisLineRange(eq, &built);
  ASSERT_TRUE(built);
  EXPECT_TRUE(IsEqual(line, Tree("=(@x, :(^(10, 0), ^(10, 2)))")));
  DisposeObj(line);
  ObjHandle linear = Tree("=(@x, :(0, 2))");
  EXPECT_EQ(AxisLineRange(linear, &built), linear);
  EXPECT_FALSE(built);
}

TEST_F(AxesItem, ThreeDAxesGiveSegmentsLabelsAndATitle) {
  ObjHandle g = Plot3D(-10, 10, -10, 10, -10, 10);
  ObjHandle item = Axis(g, "m(@x, 0, 0)", "=(@x, :(-(10), 10))");
  AxesDepthSource source(ctx_, item);
  EXPECT_EQ(source.EstimateElements(), 96 + 7);
  DepthKeyCollector keys(1000);
  NoRaise([&] { source.CollectKeys(keys); });
  std::vector<std::uint32_t> parts;
  for (const DepthKey& k : keys.keys()) parts.push_back(k.part);
  for (std::uint32_t want : {AxisLabelPart(0), AxisLabelPart(1), AxisLabelPart(2), kAxisTitlePart})
    EXPECT_NE(std::find(parts.begin(), parts.end(), want), parts.end()) << want;
  EXPECT_GT(std::count_if(parts.begin(), parts.end(), [](std::uint32_t p) { return p < kAxisLabelPart; }), 10);
  port_.calls.clear();
  source.DrawElement(AxisLabelPart(1));
  EXPECT_EQ(Labels(), std::vector<std::string>{"0"});
  source.DrawElement(kAxisTitlePart);
  EXPECT_EQ(NameBoxes().size(), 1u);
  port_.calls.clear();
  source.DrawElement(0);
  EXPECT_EQ(Calls("lineTo").size(), 1u);
}

}  // namespace
}  // namespace calvora
