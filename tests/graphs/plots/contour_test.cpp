// Contour plots: levels and level codes, the crossings of one edge, the pairing of
// crossings in a square (saddles, undefined corners), and whole contours of known functions
// drawn on a recording port.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "calc/evaluator/calculator.h"
#include "core/nodes/menu_button.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/placement.h"
#include "graphs/graph_draw_context.h"
#include "graphs/graph_test_fixture.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/graph_settings.h"
#include "graphs/model/graph_transform.h"
#include "graphs/plots/contour_draw.h"
#include "graphs/plots/contour_item.h"
#include "graphs/plots/contour_sample.h"
#include "graphs/plots/surface_draw.h"
#include "graphs/plots/surface_item.h"
#include "graphs/render/depth_key.h"
#include "graphs/sampling/contour_levels.h"
#include "graphs/sampling/contour_trace.h"
#include "graphs/sampling/plot_grid.h"
#include "support/test_ports.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using graphs_test::GraphTest;
using testing::RecordingPort;

struct Segment {
  double x0, y0, x1, y1;  // world coordinates of the ends
};

// A 2-D graph over -1...1 both ways whose plot zone is 0..600 (one port unit is 1/300).
class ContourTest : public GraphTest {
 protected:
  void SetUp() override {
    GraphTest::SetUp();
    InitCalculator();
    graph_ = Graph2D(-1, 1, -1, 1);
    SetGraphFrame(graph_, Zone{0, 0, 600, 600, 0, 0});
    SetGraphButtonByCommand(graph_, kGraphCroppingSlot, MenuCommand(kMenuCropping, 1));
    PrepareGraph(graph_);
  }

  ObjHandle Contour(const std::string& function, int spacing = kSpacingNormal, int exponent = 5) {
    ObjHandle item = NewContourPlot(test::BuildTree("m(@u, @v)"), test::BuildTree("=(@u, :(-(1), 1))"),
                                    test::BuildTree("=(@v, :(-(1), 1))"), test::BuildTree(function),
                                    exponent);
    ContourSettingsOf(item)->spacing = MakeMenuButton(kMenuContourSpacing, spacing, spacing);
    AppendProp(item, graph_);
    return item;
  }

  static double WorldX(int sx) { return -1 + sx / 300.0; }
  static double WorldY(int sy) { return 1 - sy / 300.0; }

  std::vector<Segment> Segments() const {
    std::vector<Segment> out;
    int mx = 0, my = 0;
    for (const std::string& call : port_.calls) {
      std::istringstream in(call);
      std::string name;
      int x = 0, y = 0;
      in >> name >> x >> y;
      if (name == "moveTo") {
        mx = x;
        my = y;
      } else if (name == "lineTo") {
        out.push_back(Segment{WorldX(mx), WorldY(my), WorldX(x), WorldY(y)});
      }
    }
    return out;
  }

  std::vector<std::string> Labels() const {
    std::vector<std::string> out;
    for (const std::string& call : port_.calls)
      if (call.rfind("drawDeluxeString", 0) == 0) out.push_back(call.substr(call.find('"')));
    return out;
  }

  // A projected cell at world (x, y) with a level code.
  static GridCell Cell(double x, double y, std::uint16_t code) {
    GridCell c;
    ProjectToFixed(x, y, 0, &c.point);
    SetCellLevelCode(c, code);
    return c;
  }

  ObjHandle graph_;
  RecordingPort port_{Zone{0, 0, 600, 600, 0, 0}};
  GraphDrawContext ctx_ = MakeGraphDrawContext(port_);
};

TEST(ContourLevelsTest, SpanStepAndFirstLevel) {
  struct Case {
    double min, max;
    int spacing;
    bool span;
    double low, high;
    double first, step;
  } cases[] = {
      {0, 2, 4, false, 0, 0, 0, 0.2},        // NiceStep(2 / 8)
      {0.05, 1.93, 4, false, 0, 0, 0, 0.2},  // widened to whole steps
      {-1, 3, 1, false, 0, 0, -3.3, 3.3},    // zero level only: w = 1.1 max(|min|, |max|)
      {-5, 9, 4, true, 1, 0, 0, 0.1},        // the given span replaces the samples, ordered
      {-1, 3, 1, true, 0, 1, -3.3, 3.3},     // but not at spacing 1
      {0, 2, 2, false, 0, 0, 0, 1},          // very coarse: NiceStep(1) = 1
      {0, 2, 6, false, 0, 0, 0, 0.05},       // very fine: NiceStep(2 / 32)
  };
  for (const Case& c : cases) {
    ContourLevels l = ChooseContourLevels(c.min, c.max, c.spacing, c.span, c.low, c.high);
    EXPECT_NEAR(l.first, c.first, 1e-12) << c.min << " " << c.max << " " << c.spacing;
    EXPECT_NEAR(l.step, c.step, 1e-12) << c.min << " " << c.max << " " << c.spacing;
  }
}

TEST(ContourLevelsTest, CodesAndTheirLimits) {
  ContourLevels l{0, 0.2, 2};
  EXPECT_EQ(ContourLevelCode(0, l), 4096);
  EXPECT_EQ(ContourLevelCode(0.1, l), 4096 + 128);
  EXPECT_EQ(ContourLevelCode(0.5, l) >> 8, 16 + 2);
  EXPECT_EQ(ContourLevelCode(-0.1, l), 4096 - 128);
  EXPECT_EQ(ContourLevelCode(-3.2, l), 0);  // 16 steps below: still a value
  EXPECT_EQ(ContourLevelCode(-3.21, l), kNoLevel);
  EXPECT_NE(ContourLevelCode(5.2, l), kNoLevel);  // max + 16 steps
  EXPECT_EQ(ContourLevelCode(5.21, l), kNoLevel);
  EXPECT_EQ(ContourLevelCode(NAN, l), kNoLevel);
  EXPECT_EQ(ContourLevelCode(INFINITY, l), kNoLevel);
  // A constant function has no spacing: one band, no lines, no fault.
  ContourLevels flat = ChooseContourLevels(1, 1, 4);
  EXPECT_EQ(ContourLevelCode(1, flat), 4096);
  EXPECT_EQ(ContourLevelValue(17, l), 0.2);
  EXPECT_EQ(ContourLevelValue(16, ContourLevels{-1e-5, 0.2, 1}), 0.0);  // shown as 0
  EXPECT_EQ(ContourLabelPrecision(l), 4);
}

TEST(ContourCrossingsTest, LevelsCrossedOnOneEdge) {
  struct Case {
    std::uint16_t a, b;
    std::vector<int> xs, levels;
  } cases[] = {
      {0x1080, 0x1280, {64, 192}, {17, 18}},  // rising over two levels
      {0x1280, 0x1080, {64, 192}, {18, 17}},  // falling
      {0x1000, 0x1100, {256}, {17}},          // reaching a level at the far end
      {0x1100, 0x1000, {0}, {17}},            // leaving a level at the near end
      {0x1010, 0x10F0, {}, {}},               // the same band
      {kNoLevel, 0x1280, {}, {}},
      {0x1080, kNoLevel, {}, {}},
  };
  for (const Case& c : cases) {
    std::vector<ContourCrossing> x;
    ContourCrossings(c.a, c.b, Point{0, 10}, Point{256, 10}, &x);
    ASSERT_EQ(x.size(), c.xs.size()) << std::hex << c.a << " " << c.b;
    for (std::size_t k = 0; k < x.size(); ++k) {
      EXPECT_EQ(x[k].at.x, c.xs[k]);
      EXPECT_EQ(x[k].at.y, 10);
      EXPECT_EQ(x[k].level, c.levels[k]);
    }
  }
  std::vector<ContourCrossing> many;
  ContourCrossings(0x1000, 0xF000, Point{0, 0}, Point{1000, 0}, &many);
  EXPECT_EQ(many.size(), static_cast<std::size_t>(kMaxSquareCrossings));
}

TEST_F(ContourTest, SaddleCutsOffTheFirstAndThirdCorners) {
  // p and r high, q and s low: four crossings of level 17.
  GridCell p = Cell(-0.5, -0.5, 0x1180), q = Cell(-0.5, 0.5, 0x1080);
  GridCell r = Cell(0.5, 0.5, 0x1180), s = Cell(0.5, -0.5, 0x1080);
  DrawContourSquare(ctx_, p, q, r, s, nullptr, kOpaqueBlack, 1);
  std::vector<Segment> seg = Segments();
  ASSERT_EQ(seg.size(), 2u);
  // First the crossings on p-q and s-p, then those on q-r and r-s: each pair beside its
  // high corner.
  auto near = [](double a, double b) { return std::fabs(a - b) < 0.01; };
  EXPECT_TRUE(near(seg[0].x0, -0.5) && near(seg[0].y0, 0)) << seg[0].x0 << "," << seg[0].y0;
  EXPECT_TRUE(near(seg[0].x1, 0) && near(seg[0].y1, -0.5)) << seg[0].x1 << "," << seg[0].y1;
  EXPECT_TRUE(near(seg[1].x0, 0) && near(seg[1].y0, 0.5)) << seg[1].x0 << "," << seg[1].y0;
  EXPECT_TRUE(near(seg[1].x1, 0.5) && near(seg[1].y1, 0)) << seg[1].x1 << "," << seg[1].y1;
  EXPECT_EQ(port_.calls.front().rfind("startDeluxeLine", 0), 0u);
}

TEST_F(ContourTest, UndefinedCornersMakeTrianglesOrNothing) {
  GridCell p = Cell(-0.5, -0.5, kNoLevel), q = Cell(-0.5, 0.5, 0x1080);
  GridCell r = Cell(0.5, 0.5, 0x1180), s = Cell(0.5, -0.5, 0x1080);
  // One undefined corner: the triangle q r s is drawn, its level line crossing q-r and r-s.
  DrawContourSquare(ctx_, p, q, r, s, nullptr, kOpaqueBlack, 1);
  std::vector<Segment> seg = Segments();
  ASSERT_EQ(seg.size(), 1u);
  EXPECT_NEAR(seg[0].x0, 0, 0.01);
  EXPECT_NEAR(seg[0].y0, 0.5, 0.01);
  EXPECT_NEAR(seg[0].x1, 0.5, 0.01);
  EXPECT_NEAR(seg[0].y1, 0, 0.01);
  // Two undefined corners: every edge touches one of them.
  port_.calls.clear();
  GridCell r2 = Cell(0.5, 0.5, kNoLevel);
  DrawContourSquare(ctx_, p, q, r2, s, nullptr, kOpaqueBlack, 1);
  EXPECT_TRUE(Segments().empty());
  // A corner off the screen: nothing.
  GridCell off = r;
  off.point.state |= kCellOutside;
  DrawContourSquare(ctx_, Cell(-0.5, -0.5, 0x1180), q, off, s, nullptr, kOpaqueBlack, 1);
  EXPECT_TRUE(port_.calls.empty());
}

TEST_F(ContourTest, OneLabelPerSquareAndNoneFromLevelHundredOn) {
  ContourLabels labels;
  labels.Clear();
  // Two levels cross the square; only the first segment's level is marked.
  GridCell p = Cell(-0.5, -0.5, 0x1080), q = Cell(-0.5, 0.5, 0x1080);
  GridCell r = Cell(0.5, 0.5, 0x1280), s = Cell(0.5, -0.5, 0x1280);
  EXPECT_EQ(DrawContourSquare(ctx_, p, q, r, s, &labels, kOpaqueBlack, 1), 17);
  EXPECT_EQ(Segments().size(), 2u);
  EXPECT_TRUE(labels.labelled[17]);
  EXPECT_FALSE(labels.labelled[18]);
  // The next square labels the level still free.
  EXPECT_EQ(DrawContourSquare(ctx_, p, q, r, s, &labels, kOpaqueBlack, 1), 18);
  EXPECT_EQ(DrawContourSquare(ctx_, p, q, r, s, &labels, kOpaqueBlack, 1), kNoLevel);
  // Levels of index 100 and above are drawn but never labelled.
  port_.calls.clear();
  GridCell hp = Cell(-0.5, -0.5, 0x6380), hq = Cell(-0.5, 0.5, 0x6380);
  GridCell hr = Cell(0.5, 0.5, 0x6480), hs = Cell(0.5, -0.5, 0x6480);
  EXPECT_EQ(DrawContourSquare(ctx_, hp, hq, hr, hs, &labels, kOpaqueBlack, 1), kNoLevel);
  EXPECT_EQ(Segments().size(), 1u);
}

TEST_F(ContourTest, CirclesOfASumOfSquaresAtTheirLevels) {
  ObjHandle item = Contour("+(^(@u, 2), ^(@v, 2))");
  DrawContourItem(ctx_, item, TickLabelFont{});
  const PlotGridHeader h = *GridHeader(ItemGrid(item));
  EXPECT_EQ(h.rows, 33);
  EXPECT_EQ(h.firstLevel, 0);
  EXPECT_NEAR(h.levelStep, 0.2, 1e-15);
  std::vector<Segment> seg = Segments();
  ASSERT_FALSE(seg.empty());
  std::set<int> levels;
  for (const Segment& s : seg) {
    for (double r2 : {s.x0 * s.x0 + s.y0 * s.y0, s.x1 * s.x1 + s.y1 * s.y1}) {
      const double k = std::round(r2 / 0.2);
      EXPECT_NEAR(r2, k * 0.2, 0.02) << r2;
      levels.insert(static_cast<int>(k));
    }
  }
  for (int k = 1; k <= 9; ++k) EXPECT_TRUE(levels.count(k)) << "level " << k * 0.2;
  // Each level is labelled once, with its value.
  std::vector<std::string> labels = Labels();
  std::set<std::string> distinct(labels.begin(), labels.end());
  EXPECT_EQ(distinct.size(), labels.size());
  EXPECT_GE(labels.size(), 5u);
  for (const std::string& l : labels) {
    const double v = std::stod(l.substr(1));
    EXPECT_NEAR(v, std::round(v / 0.2) * 0.2, 1e-9) << l;
  }
}

TEST_F(ContourTest, ZeroLevelOnlyDrawsTheDiagonalWithoutLabels) {
  ObjHandle item = Contour("+(@u, -(@v))", kSpacingZeroOnly);
  DrawContourItem(ctx_, item, TickLabelFont{});
  std::vector<Segment> seg = Segments();
  ASSERT_GE(seg.size(), 32u);
  for (const Segment& s : seg) {
    EXPECT_NEAR(s.x0, s.y0, 0.01);
    EXPECT_NEAR(s.x1, s.y1, 0.01);
  }
  EXPECT_TRUE(Labels().empty());
}

TEST_F(ContourTest, GivenSpanSetsTheLevelsAndLeavesFarCellsWithoutValue) {
  ObjHandle item = Contour("=(*(3, +(^(@u, 2), ^(@v, 2))), :(0, 1))");
  DrawContourItem(ctx_, item, TickLabelFont{});
  ObjHandle grid = ItemGrid(item);
  EXPECT_NEAR(GridHeader(grid)->levelStep, 0.1, 1e-15);
  EXPECT_EQ(GridHeader(grid)->firstLevel, 0);
  EXPECT_EQ(CellLevelCode(GridCellAt(grid, 0, 0)), kNoLevel);  // 6 > 1 + 16 x 0.1
  EXPECT_EQ(CellLevelCode(GridCellAt(grid, 16, 16)), 4096);
  for (const Segment& s : Segments()) {
    const double f = 3 * (s.x0 * s.x0 + s.y0 * s.y0);
    EXPECT_NEAR(f, std::round(f / 0.1) * 0.1, 0.05) << f;
    EXPECT_LE(f, 2.65);
  }
}

TEST_F(ContourTest, UndefinedSamplesAreSkipped) {
  ObjHandle item = Contour("%(@u)");  // no real value for u < 0
  DrawContourItem(ctx_, item, TickLabelFont{});
  std::vector<Segment> seg = Segments();
  ASSERT_FALSE(seg.empty());
  for (const Segment& s : seg) {
    EXPECT_GE(s.x0, -0.01);
    EXPECT_GE(s.x1, -0.01);
  }
  ObjHandle grid = ItemGrid(item);
  EXPECT_EQ(CellLevelCode(GridCellAt(grid, 0, 5)), kNoLevel);
  EXPECT_NE(CellLevelCode(GridCellAt(grid, 20, 5)), kNoLevel);
}

TEST_F(ContourTest, GridFollowsTheGraphOnlyAtMatchingResolution) {
  ObjHandle item = Contour("@u", kSpacingNormal, 4);
  ContourFollowGraphResolution(item, -1);
  EXPECT_EQ(GridHeader(ItemGrid(item))->rows, 9);
  ContourFollowGraphResolution(item, 1);
  EXPECT_EQ(GridHeader(ItemGrid(item))->cols, 17);
  ContourSettingsOf(item)->resolution = MakeMenuButton(kMenuPlotResolution, 3, 3);
  ContourFollowGraphResolution(item, 1);
  EXPECT_EQ(GridHeader(ItemGrid(item))->rows, 17);
  RescaleContourGrid(item, 1);  // the contour's own resolution button
  EXPECT_EQ(GridHeader(ItemGrid(item))->rows, 33);
}

TEST_F(ContourTest, ThreeDCellsLieJustBeforeTheSurfaceOfTheSamePlace) {
  ObjHandle graph = Graph3D(-1, 1, -1, 1, -1, 1);
  PrepareGraph(graph);
  ObjHandle contour = NewContourPlot(test::BuildTree("m(@u, @v, 0)"), test::BuildTree("=(@u, :(-(1), 1))"),
                                     test::BuildTree("=(@v, :(-(1), 1))"), test::BuildTree("@u"), 2);
  AppendProp(contour, graph);
  ObjHandle surface = NewSurfacePlot(test::BuildTree("m(@u, @v, 0)"), test::BuildTree("=(@u, :(-(1), 1))"),
                                     test::BuildTree("=(@v, :(-(1), 1))"), test::BuildTree("@u"), 2);
  AppendProp(surface, graph);
  ContourDepthSource lines(ctx_, contour, TickLabelFont{});
  SurfaceDepthSource cells(ctx_, surface);
  DepthKeyCollector keys(100);
  lines.CollectKeys(keys);
  cells.CollectKeys(keys);
  ASSERT_EQ(keys.keys().size(), 32u);
  for (int k = 0; k < 16; ++k) {
    EXPECT_EQ(keys.keys()[k].part, keys.keys()[k + 16].part);
    EXPECT_EQ(keys.keys()[k].depth + 2, keys.keys()[k + 16].depth);
  }
  // f = u over -1...1 has levels every 0.2; those from -0.8 to 1 cross each of the four
  // columns of cells, the first level -1 lying on the grid's edge is not crossed.
  for (const DepthKey& key : keys.keys())
    if (key.item == contour) lines.DrawElement(key.part);
  EXPECT_EQ(Segments().size(), 40u);
}

TEST_F(ContourTest, SamplingErrorsPassThroughAndLeaveNoBinding) {
  struct Case {
    const char *point, *range;
    int message;
  } cases[] = {{"m(@u, @v)", "=(@u, 3)", 677}, {"@u", "=(@u, :(0, 1))", 739}};
  for (const Case& c : cases) {
    ObjHandle item = NewContourPlot(test::BuildTree(c.point), test::BuildTree(c.range),
                                    test::BuildTree("=(@v, :(0, 1))"), test::BuildTree("@u"), 2);
    AppendProp(item, graph_);
    EXPECT_EQ(Raised([&] { DrawContourItem(ctx_, item, TickLabelFont{}); }), c.message);
  }
  // The fixture checks that no temporary value is left behind.
}

TEST_F(ContourTest, NewContourDefaults) {
  struct Case {
    int k;
    Rgba colour;
  } cases[] = {{0, {255, 0, 0, 255}}, {1, {0, 255, 0, 255}},   {2, {0, 0, 255, 255}},
               {3, {255, 255, 0, 255}}, {4, {0, 255, 255, 255}}, {5, {255, 128, 0, 255}},
               {6, {0, 85, 0, 255}},  {7, {255, 0, 0, 255}}};
  for (const Case& c : cases) {
    ObjHandle item = NewContourPlot(test::BuildTree("m(@u, @v)"), test::BuildTree("=(@u, :(0, 1))"),
                                    test::BuildTree("=(@v, :(0, 1))"), test::BuildTree("@u"), 5, c.k);
    const ContourSettings s = *ContourSettingsOf(item);
    EXPECT_EQ(s.colourBytes, c.colour) << c.k;
    EXPECT_EQ(s.colour.command, MenuCommand(101, 6 + (3 * c.k) % 7));
    EXPECT_EQ(s.spacing.command, 23044);
    EXPECT_EQ(s.lineStyle.command, 22785);
    EXPECT_EQ(s.resolution.command, 23553);
    EXPECT_EQ(s.labels.command, 23297);
    EXPECT_EQ(GridHeader(ItemGrid(item))->rows, 33);
    ObjHandle copy = DupObj(item);
    EXPECT_NE(ItemGrid(copy), ItemGrid(item));
    EXPECT_EQ(GridHeader(ItemGrid(copy))->cols, 33);
    DisposeObj(copy);
    DisposeObj(item);
  }
}

}  // namespace
}  // namespace calvora
