// Surface plots and their grid: resampling and resetting the grid, the phase colour wheel,
// sampling and drawing surfaces on 2-D graphs, and the cells of 3-D surfaces in the depth
// sort.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "calc/evaluator/calculator.h"
#include "core/nodes/menu_button.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/placement.h"
#include "graphs/graph_draw_context.h"
#include "graphs/graph_test_fixture.h"
#include "graphs/model/colour_ramps.h"
#include "graphs/model/face_shading.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/graph_settings.h"
#include "graphs/model/graph_transform.h"
#include "graphs/plots/phase_colour.h"
#include "graphs/plots/surface_draw.h"
#include "graphs/plots/surface_item.h"
#include "graphs/render/depth_key.h"
#include "graphs/sampling/plot_grid.h"
#include "ports/image_port.h"
#include "support/test_ports.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using graphs_test::GraphTest;
using testing::RecordingPort;

// Marks cell (i, j) of a grid as computed with a colour that names it.
void Stamp(ObjHandle grid) {
  const PlotGridHeader h = *GridHeader(grid);
  for (int i = 0; i < h.rows; ++i)
    for (int j = 0; j < h.cols; ++j) {
      GridCell& c = GridCellAt(grid, i, j);
      c.colour = Rgba{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(j), 7, 255};
      c.point.state = kCellProjected | kCellColoured;
      c.point.x = static_cast<Fixed>(100 * i + j);
    }
}

bool Computed(const GridCell& c) { return (c.point.state & (kCellProjected | kCellColoured)) != 0; }

TEST(PlotGridTest, LoweringKeepsTheEvenCellsOfAnOddGrid) {
  ObjHandle grid = NewPlotGrid(5, 5);
  Stamp(grid);
  ObjHandle low = ResampledGrid(grid, -1);
  ASSERT_EQ(GridHeader(low)->rows, 3);
  ASSERT_EQ(GridHeader(low)->cols, 3);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      const GridCell& c = GridCellAt(low, i, j);
      if (i % 2 == 0 && j % 2 == 0) {
        EXPECT_EQ(c.colour, (Rgba{static_cast<std::uint8_t>(2 * i), static_cast<std::uint8_t>(2 * j), 7, 255}));
        EXPECT_EQ(c.point.x, 100 * 2 * i + 2 * j);
        EXPECT_EQ(c.point.state, kCellProjected | kCellColoured);
      } else {
        EXPECT_FALSE(Computed(c)) << i << "," << j;
        EXPECT_EQ(c.point.x, kFixedInvalid);
      }
    }
  // Even counts cannot be halved onto the old points: everything starts again.
  ObjHandle even = NewPlotGrid(4, 6);
  Stamp(even);
  ObjHandle evenLow = ResampledGrid(even, -1);
  EXPECT_EQ(GridHeader(evenLow)->rows, 3);
  EXPECT_EQ(GridHeader(evenLow)->cols, 4);
  EXPECT_FALSE(Computed(GridCellAt(evenLow, 0, 0)));
  for (ObjHandle g : {grid, low, even, evenLow}) DisposeObjHandle(g);
}

TEST(PlotGridTest, RaisingPutsTheOldCellsOnEvenPlaces) {
  ObjHandle grid = NewPlotGrid(5, 5);
  Stamp(grid);
  GridHeader(grid)->levelStep = 0.5;
  ObjHandle high = ResampledGrid(grid, 1);
  ASSERT_EQ(GridHeader(high)->rows, 9);
  ASSERT_EQ(GridHeader(high)->cols, 9);
  EXPECT_EQ(GridHeader(high)->levelStep, 0);  // levels are computed again
  for (int i = 0; i < 9; ++i)
    for (int j = 0; j < 9; ++j) {
      const GridCell& c = GridCellAt(high, i, j);
      if (i % 2 == 0 && j % 2 == 0) {
        EXPECT_EQ(c.point.x, 100 * (i / 2) + j / 2);
        EXPECT_TRUE(Computed(c));
      } else {
        EXPECT_FALSE(Computed(c)) << i << "," << j;
      }
    }
  DisposeObjHandle(grid);
  DisposeObjHandle(high);
}

TEST(PlotGridTest, ResetForgetsProjectionsAndColours) {
  ObjHandle grid = NewPlotGrid(2, 3);
  Stamp(grid);
  GridCellAt(grid, 1, 2).point.state |= kCellUndefined;
  ResetPlotGrid(grid);
  for (int k = 0; k < 6; ++k) {
    const GridCell& c = GridCells(grid)[k];
    EXPECT_FALSE(Computed(c));
    EXPECT_EQ(c.point.x, kFixedInvalid);
    EXPECT_EQ(c.point.y, kFixedInvalid);
    EXPECT_EQ(c.point.z, kFixedInvalid);
  }
  DisposeObjHandle(grid);
}

TEST(PhaseColourTest, TheWheelOnTheAxesAndBetween) {
  struct Case {
    double x, y;
    bool soft;
    Rgba colour;
  } cases[] = {
      {1, 0, false, {255, 255, 0, 255}},   {0, 1, false, {255, 0, 127, 255}},
      {-1, 0, false, {0, 0, 255, 255}},    {0, -1, false, {0, 255, 127, 255}},
      {1, 0.5, false, {255, 178, 0, 255}}, {1, 0.5, true, {219, 142, 0, 255}},
      {1, -0.5, false, {178, 255, 0, 255}}, {1, -0.5, true, {142, 219, 0, 255}},
      {-1, 1, false, {153, 0, 255, 255}},  {-1, -1, false, {0, 153, 255, 255}},
      {NAN, 1, false, {0, 0, 0, 255}},     {1, INFINITY, false, {0, 0, 0, 255}},
  };
  for (const Case& c : cases) {
    const Rgba got = ValueToColor(c.x, c.y, c.soft);
    EXPECT_EQ(got, c.colour) << c.x << "," << c.y << (c.soft ? " soft" : "") << " -> "
                             << int(got.r) << "," << int(got.g) << "," << int(got.b);
  }
}

class SurfaceTest : public GraphTest {
 protected:
  void SetUp() override {
    GraphTest::SetUp();
    InitCalculator();
  }

  // A 2-D graph over 0...1 both ways whose plot zone is 0..600.
  void Prepare2D() {
    graph_ = Graph2D(0, 1, 0, 1);
    SetGraphFrame(graph_, Zone{0, 0, 600, 600, 0, 0});
    SetGraphButtonByCommand(graph_, kGraphCroppingSlot, MenuCommand(kMenuCropping, 1));
    PrepareGraph(graph_);
  }

  // A surface over u = 0...1, v = 0...1 on a 5 x 5 grid, coloured by a gradient from black
  // to white.
  ObjHandle Surface(const std::string& point, const std::string& colour) {
    ObjHandle item = NewSurfacePlot(test::BuildTree(point), test::BuildTree("=(@u, :(0, 1))"),
                                    test::BuildTree("=(@v, :(0, 1))"), test::BuildTree(colour), 2);
    SurfaceSettings* s = SurfaceSettingsOf(item);
    s->mapping = MakeMenuButton(kMenuColourMapping, 2, kMappingGradient);
    SetSurfaceColourItem(item, false, 4);
    SetSurfaceColourItem(item, true, 1);
    AppendProp(item, graph_);
    return item;
  }

  // One cell as drawn: its polygon (empty when there is none) and the smooth stroke of its
  // edges ("width colour style mode" and the points, empty when there is none), the stroke
  // taken as the cell's only when it follows the polygon straight away.
  struct DrawnCell {
    std::string polygon;
    std::string edges;
  };
  std::vector<DrawnCell> Cells() const {
    std::vector<DrawnCell> out;
    bool afterPolygon = false;
    for (const std::string& call : port_.calls) {
      std::istringstream in(call);
      std::string name;
      in >> name;
      if (name == "paintPolygon") {
        out.push_back({call, ""});
        afterPolygon = true;
        continue;
      }
      if (name == "startDeluxeLine") {
        if (!afterPolygon) out.push_back({"", ""});
        out.back().edges = call.substr(name.size() + 1) + ":";
      } else if (name == "moveTo" || name == "lineTo") {
        int x, y;
        in >> x >> y;
        out.back().edges += " " + std::to_string(x) + "," + std::to_string(y);
      }
      afterPolygon = false;
    }
    return out;
  }

  std::vector<std::string> Polygons() const {
    std::vector<std::string> out;
    for (const std::string& call : port_.calls)
      if (call.rfind("paintPolygon", 0) == 0) out.push_back(call);
    return out;
  }

  ObjHandle graph_;
  RecordingPort port_{Zone{0, 0, 600, 600, 0, 0}};
  GraphDrawContext ctx_ = MakeGraphDrawContext(port_);
};

std::string Grey(int g) {
  std::ostringstream out;
  out << g << "," << g << "," << g << ",255";
  return out.str();
}

// A closed run of points as Cells() writes the edges' stroke.
std::string Closed(const std::vector<Point>& points) {
  std::string out;
  for (const Point& p : points) out += " " + std::to_string(p.x) + "," + std::to_string(p.y);
  return out + " " + std::to_string(points[0].x) + "," + std::to_string(points[0].y);
}

// The mesh's stroke: one device pixel, opaque black, solid, copy mode.
constexpr char kMeshPen[] = "1 0,0,0,255 0 1:";

TEST_F(SurfaceTest, TwoDCellsTakeTheColourOfTheSquareTheyClose) {
  Prepare2D();
  ObjHandle item = Surface("m(@u, @v)", "@u");
  DrawSurfaceItem(ctx_, item);
  std::vector<std::string> polygons = Polygons();
  const std::vector<DrawnCell> cells = Cells();
  ASSERT_EQ(polygons.size(), 16u);
  ASSERT_EQ(cells.size(), 16u);
  int k = 0;
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j, ++k) {
      const int grey = static_cast<int>((i - 0.4999) / 4 * 255.99);
      const std::vector<Point> corners = {{150 * i, 600 - 150 * j},
                                          {150 * i, 600 - 150 * (j - 1)},
                                          {150 * (i - 1), 600 - 150 * (j - 1)},
                                          {150 * (i - 1), 600 - 150 * j}};
      std::ostringstream expected;
      expected << "paintPolygon 4 ";
      for (int c = 0; c < 4; ++c) expected << (c ? ";" : "") << corners[c].x << "," << corners[c].y;
      // Filled without an outline: the mesh is the smooth stroke right after the fill.
      expected << " " << Grey(grey) << " 0 0";
      EXPECT_EQ(cells[k].polygon, expected.str());
      EXPECT_EQ(cells[k].edges, kMeshPen + Closed(corners)) << i << "," << j;
    }
  ObjHandle grid = ItemGrid(item);
  for (int k2 = 0; k2 < 25; ++k2) {
    EXPECT_TRUE(GridCells(grid)[k2].point.state & kCellProjected);
    EXPECT_TRUE(GridCells(grid)[k2].point.state & kCellColoured);
  }
  // A second drawing reuses every sample: changing the colour setting shows nothing new.
  port_.calls.clear();
  SetSurfaceColourItem(item, true, 6);
  DrawSurfaceItem(ctx_, item);
  EXPECT_EQ(Polygons(), polygons);
}

TEST_F(SurfaceTest, UndefinedColourLeavesTheCellUnfilledButOutlined) {
  Prepare2D();
  ObjHandle item = Surface("m(@u, @v)", "%(+(@u, -(0.5)))");  // undefined for u < 0.5
  DrawSurfaceItem(ctx_, item);
  const std::vector<DrawnCell> cells = Cells();
  ASSERT_EQ(cells.size(), 16u);
  for (int k = 0; k < 16; ++k) {
    const int i = k / 4 + 1, j = k % 4 + 1;
    const std::vector<Point> corners = {{150 * i, 600 - 150 * j},
                                        {150 * i, 600 - 150 * (j - 1)},
                                        {150 * (i - 1), 600 - 150 * (j - 1)},
                                        {150 * (i - 1), 600 - 150 * j}};
    // Filled or not, every cell shows its whole outline, as a smooth stroke.
    EXPECT_EQ(cells[k].edges, kMeshPen + Closed(corners)) << k;
    if (i <= 2) {
      EXPECT_EQ(cells[k].polygon, "") << k;
    } else {
      EXPECT_EQ(cells[k].polygon.rfind("paintPolygon 4 ", 0), 0u) << cells[k].polygon;
      EXPECT_NE(cells[k].polygon.find(" 0 0"), std::string::npos) << cells[k].polygon;
    }
  }
  // Without the mesh an undefined cell draws nothing at all.
  port_.calls.clear();
  ResetItemGrid(item);
  SurfaceSettingsOf(item)->mesh = MakeMenuButton(kMenuSurfaceMesh, 1, kMeshNone);
  DrawSurfaceItem(ctx_, item);
  std::vector<std::string> polygons = Polygons();
  ASSERT_EQ(polygons.size(), 8u);
  for (const std::string& p : polygons) EXPECT_NE(p.find(" 0 0"), std::string::npos) << p;
  EXPECT_EQ(Cells().size(), 8u);  // and no stroke at all
}

TEST_F(SurfaceTest, ThreeDCellsAreSampledColouredAndKeyedOnce) {
  graph_ = Graph3D(0, 1, 0, 1, -1, 1);
  PrepareGraph(graph_);
  ObjHandle item = Surface("m(@u, @v, *(@u, @v))", "@u");
  SurfaceSettingsOf(item)->optics = MakeMenuButton(kMenuSurfaceOptics, 1, kOpticsOpaque);
  SurfaceDepthSource source(ctx_, item);
  EXPECT_EQ(source.EstimateElements(), 25);
  DepthKeyCollector keys(100);
  source.CollectKeys(keys);
  ASSERT_EQ(keys.keys().size(), 16u);
  ObjHandle grid = ItemGrid(item);
  for (int k = 0; k < 25; ++k) EXPECT_TRUE(GridCells(grid)[k].point.state & kCellProjected) << k;
  for (const DepthKey& key : keys.keys()) {
    const int i = PartHigh(key.part), j = PartLow(key.part);
    EXPECT_EQ(key.depth, SurfaceCellDepth(PointDepth(GridCellAt(grid, i, j).point),
                                          PointDepth(GridCellAt(grid, i + 1, j + 1).point)));
    // Coloured at the cell's centre.
    const int grey = static_cast<int>((i + 0.5001) / 4 * 255.99);
    EXPECT_EQ(GridCellAt(grid, i, j).colour, (Rgba{static_cast<std::uint8_t>(grey),
                                                   static_cast<std::uint8_t>(grey),
                                                   static_cast<std::uint8_t>(grey), 255}));
  }
  source.DrawElement(PackPart(1, 2));
  std::vector<std::string> polygons = Polygons();
  ASSERT_EQ(polygons.size(), 1u);
  const int grey = static_cast<int>(1.5001 / 4 * 255.99);
  EXPECT_NE(polygons[0].find(" " + Grey(grey) + " 0 0"), std::string::npos) << polygons[0];
  // The face's edges are stroked right after it, round the same corners.
  ASSERT_EQ(Cells().size(), 1u);
  std::string corners = Cells()[0].polygon.substr(std::string("paintPolygon 4 ").size());
  corners = corners.substr(0, corners.find(' '));
  for (char& ch : corners)
    if (ch == ';') ch = ' ';
  // A cell this small shows its mesh faded toward its fill.
  const std::string edges = Cells()[0].edges;
  EXPECT_EQ(edges.substr(edges.find(':')), ": " + corners + " " + corners.substr(0, corners.find(' ')));
  // With lighting the face is shaded from the diagonals of the cell: not left as it is.
  port_.calls.clear();
  SurfaceSettingsOf(item)->optics = MakeMenuButton(kMenuSurfaceOptics, 3, kOpticsApril);
  source.DrawElement(PackPart(1, 2));
  ASSERT_EQ(Polygons().size(), 1u);
  EXPECT_EQ(Polygons()[0].find(" " + Grey(grey) + " "), std::string::npos) << Polygons()[0];
}

// Drawn into a picture: in copy mode the mesh's slanted edges are blended into the fills
// next to them while every fill keeps its exact colour; by exclusive or nothing is blended and
// a second drawing takes the first away.
TEST_F(SurfaceTest, TheMeshIsSmoothInCopyModeOnly) {
  struct Case {
    int optics;
    bool smooth;
  } cases[] = {{kOpticsOpaque, true}, {2, true}, {1, false}};
  for (const Case& c : cases) {
    Prepare2D();
    // Slanted cells: x = 600 (0.75 u + 0.25 v), y = 600 (1 - v).
    ObjHandle item = Surface("m(+(*(0.75, @u), *(0.25, @v)), @v)", "@u");
    SurfaceSettingsOf(item)->optics = MakeMenuButton(kMenuSurfaceOptics, 1, c.optics);
    testing::ImagePort im(600, 600);
    im.port.paintZone(Zone{0, 0, 600, 600, 0, 0}, kOpaqueWhite);
    GraphDrawContext ctx = MakeGraphDrawContext(im.port);
    DrawSurfaceItem(ctx, item);
    std::vector<Rgba> exact = {kOpaqueWhite, kOpaqueBlack};
    for (int i = 1; i <= 4; ++i) {
      const auto g = static_cast<std::uint8_t>((i - 0.4999) / 4 * 255.99);
      exact.push_back(Rgba{g, g, g, 255});
    }
    if (c.smooth) {
      int blended = 0;
      for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 600; ++x)
          blended += std::find(exact.begin(), exact.end(), im.bitmap.pixel(x, y)) == exact.end();
      EXPECT_GT(blended, 1000) << c.optics;
      for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j) {
          const double u = (i - 0.5) / 4, v = (j - 0.5) / 4;
          const int x = static_cast<int>(600 * (0.75 * u + 0.25 * v));
          const int y = static_cast<int>(600 * (1 - v));
          EXPECT_EQ(im.bitmap.pixel(x, y), exact[i + 1]) << c.optics << ": " << i << "," << j;
        }
    } else {
      // Exact pixels undo themselves; a blended edge would be left behind.
      EXPECT_LT(im.countAll(kOpaqueWhite), 600 * 600) << c.optics;
      DrawSurfaceItem(ctx, item);
      EXPECT_EQ(im.countAll(kOpaqueWhite), 600 * 600) << c.optics;
      // The outline stays part of each polygon, and there is no stroke.
      port_.calls.clear();
      DrawSurfaceItem(ctx_, item);
      const std::vector<DrawnCell> cells = Cells();
      ASSERT_EQ(cells.size(), 16u);
      for (const DrawnCell& cell : cells) {
        EXPECT_EQ(cell.edges, "");
        EXPECT_EQ(cell.polygon.substr(cell.polygon.size() - 4), " 2 1") << cell.polygon;
      }
    }
  }
}

TEST_F(SurfaceTest, NewSurfaceDefaultsAndCopies) {
  ObjHandle item = NewSurfacePlot(test::BuildTree("m(@u, @v, @u)"), test::BuildTree("=(@u, :(0, 1))"),
                                  test::BuildTree("=(@v, :(0, 1))"), test::BuildTree("@u"), 5);
  const SurfaceSettings s = *SurfaceSettingsOf(item);
  EXPECT_EQ(s.optics.command, 19459);
  EXPECT_EQ(s.optics.value, 5);
  EXPECT_EQ(s.mesh.command, 19714);
  EXPECT_EQ(s.mapping.command, 20225);
  EXPECT_EQ(s.first.command, 25857);
  EXPECT_EQ(s.second.command, 25860);
  EXPECT_EQ(s.firstColour, (Rgba{255, 255, 255, 255}));
  EXPECT_EQ(s.secondColour, (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(GridHeader(ItemGrid(item))->rows, 33);
  ObjHandle copy = DupObj(item);
  EXPECT_NE(ItemGrid(copy), ItemGrid(item));
  EXPECT_EQ(SurfaceSettingsOf(copy)->mesh.command, 19714);
  ResampleGrid(copy, -1);
  EXPECT_EQ(GridHeader(ItemGrid(copy))->rows, 17);
  EXPECT_EQ(GridHeader(ItemGrid(item))->rows, 33);
  DisposeObj(copy);
  DisposeObj(item);
}

}  // namespace
}  // namespace calvora
