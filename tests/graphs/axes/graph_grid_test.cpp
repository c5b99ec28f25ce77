// Grid lines: the item and its line table, copies that own their lines, the ticks that give
// the lines, major and minor pens, and the lines of 3-D graphs in the depth sort.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/obj_tree.h"
#include "graphs/axes/graph_grid.h"
#include "graphs/axes/graph_grid_depth.h"
#include "graphs/axes/graph_grid_draw.h"
#include "graphs/graphs_services.h"
#include "graphs/model/plot_menus.h"
#include "graphs/plot_test_fixture.h"
#include "graphs/render/depth_drawing.h"
#include "graphs/render/depth_key.h"
#include "graphs/sampling/plot_points.h"
#include "graphs/scales/tick_range.h"
#include "notebook/notebook.h"
#include "ports/ports/graphics_init.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using graphs_test::PlotTest;

class GridLines : public PlotTest {
 protected:
  void SetUp() override {
    PlotTest::SetUp();
    InstallGridLineHandlers();
  }
  // Horizontal lines y = v for v over the stepped range, traced over x = 0...1.
  ObjHandle Grid(ObjHandle graph, const std::string& stepped, const std::string& spacing,
                 const std::string& traced = "=(@x, :(0, 1))") {
    ObjHandle item = NewGridLines(test::BuildTree("m(@x, @y)"), test::BuildTree(traced),
                                  test::BuildTree(stepped), test::BuildTree(spacing));
    return graph ? InGraph(graph, item) : item;
  }
  // Each startDeluxeLine's width, colour and pattern, in order.
  std::vector<std::string> Pens() const {
    std::vector<std::string> pens;
    for (const std::string& c : Calls("startDeluxeLine")) {
      std::istringstream in(c);
      std::string name, width, colour, pattern;
      in >> name >> width >> colour >> pattern;
      pens.push_back(width + " " + colour + " " + pattern);
    }
    return pens;
  }
  static int Filled(ObjHandle item) {
    int n = 0;
    for (int i = 0; i < GridLineCount(item); ++i) n += GridLineArray(item, i) ? 1 : 0;
    return n;
  }
};

TEST_F(GridLines, NewItemHasTwentyEmptyLinesAndTheNotebookColour) {
  notebook_->settings.newGraphColour[0] = 255;
  notebook_->settings.newGraphColour[1] = 0;
  notebook_->settings.newGraphColour[2] = 0;
  ObjHandle item = Grid(kNoObj, "=(@y, :(0, 1))", "0");
  EXPECT_EQ(TypeOf(item), kObjGridLines);
  EXPECT_EQ(ChildCount(item), 5);
  EXPECT_EQ(GridLineCount(item), kFreshGridLineEntries);
  EXPECT_EQ(Filled(item), 0);
  const GridLinesStyle* s = GridStyle(item);
  EXPECT_EQ(s->lineStyle.command, 22785);
  EXPECT_EQ(s->colourBytes, (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(s->colour.command, MenuCommand(101, 6)) << "red is item 6 of the colour menu";
  EXPECT_EQ(s->colour.value, 0xFF0000);
  DisposeObj(item);
}

TEST_F(GridLines, GrowingTheTable) {
  ObjHandle item = Grid(kNoObj, "=(@y, :(0, 1))", "0");
  GrowGridLines(item, 5);  // below the count: unchanged
  EXPECT_EQ(GridLineCount(item), 20);
  GrowGridLines(item, 20);
  EXPECT_EQ(GridLineCount(item), 40);
  EXPECT_EQ(Filled(item), 0);
  EXPECT_EQ(Raised([&] { GrowGridLines(item, 501); }), kMsgTooManyGridLines);
  EXPECT_EQ(GridLineCount(item), 40);
  DisposeObj(item);
}

TEST_F(GridLines, DrawingTwentyFiveLinesGrowsTheTableToTwentySix) {
  ObjHandle g = Plot2D(0, 1, 0, 24);
  ObjHandle item = Grid(g, "=(@y, :(0, 24))", "1");
  NoRaise([&] { DrawGridLines(ctx_, item); });
  EXPECT_EQ(Calls("startDeluxeLine").size(), 25u);
  EXPECT_EQ(GridLineCount(item), 26);
  EXPECT_EQ(Filled(item), 25);
  std::set<int> ys;
  for (const Segment& s : Segments()) ys.insert(s.from.y);
  EXPECT_EQ(ys.size(), 25u);
  EXPECT_EQ(*ys.begin(), 0);
  EXPECT_EQ(*ys.rbegin(), 600);
}

TEST_F(GridLines, TooManyLinesRaiseBeforeAnythingIsDrawn) {
  ObjHandle g = Plot2D(0, 1, 0, 100);
  ObjHandle item = Grid(g, "=(@y, :(0, 100))", "0.1");
  EXPECT_EQ(Raised([&] { DrawGridLines(ctx_, item); }), kMsgTooManyGridLines);
  EXPECT_TRUE(port_.calls.empty());
  EXPECT_EQ(Filled(item), 0);
}

TEST_F(GridLines, UnfinishedItemsDrawNothing) {
  ObjHandle g = Plot2D(0, 1, 0, 1);
  const char* cases[][3] = {
      {"=(@y, :(0, 1))", "0", "?"},               // traced range still undefined
      {"=(@y, :(?, 1))", "0", "=(@x, :(0, 1))"},  // stepped range unfinished
      {"=(@y, :(0, 1))", "?", "=(@x, :(0, 1))"},  // spacing undefined
      {"=(@y, :(0, 1))", "0", ":(0, 1)"},         // traced range not an equation
  };
  for (const auto& c : cases) {
    ObjHandle item = Grid(g, c[0], c[1], c[2]);
    NoRaise([&] { DrawGridLines(ctx_, item); });
    EXPECT_TRUE(port_.calls.empty()) << c[0] << " " << c[1] << " " << c[2];
    EXPECT_EQ(GridLineCount(item), kFreshGridLineEntries);
  }
}

TEST_F(GridLines, EveryTenthStepAndWholeDecadesAreMajor) {
  struct Case {
    double t, step;
    int kind;
    bool minor;
  } cases[] = {
      {0, 0.5, kTicksLinear, false},   {5, 0.5, kTicksLinear, false},
      {0.5, 0.5, kTicksLinear, true},  {2.5, 0.5, kTicksLinear, true},
      {-5, 0.5, kTicksLinear, false},  {30, 1, kTicksLinear, false},
      {1000, 1, kTicksLogDecades, true}, {1e10, 1, kTicksLogDecades, false},
      {100, 2, kTicksLogDecades, true}, {1e20, 2, kTicksLogDecades, false},
      {10, 1, kTicksMantissa0, false}, {20, 1, kTicksMantissa0, true},
      {0.01, 1, kTicksMantissa1, false}, {5, 1, kTicksMantissa2, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsMinorGridLine(c.t, c.step, c.kind), c.minor) << c.t << " step " << c.step;
}

TEST_F(GridLines, MinorLinesAreLighterOnThinPensAndHairlinesOnWideOnes) {
  ObjHandle g = Plot2D(0, 1, 0, 5);
  ObjHandle item = Grid(g, "=(@y, :(0, 5))", "0.5");
  SetGridColour(item, MakeMenuButton(101, 12, 0x0000FF));
  const GraphDrawContext thin = MakeGraphDrawContext(port_, 2);  // line width 1
  const GraphDrawContext wide = MakeGraphDrawContext(port_, 8);  // line width 4, hairline 2
  NoRaise([&] { DrawGridLines(thin, item); });
  std::vector<std::string> pens = Pens();
  ASSERT_EQ(pens.size(), 11u);
  EXPECT_EQ(pens.front(), "1 0,0,255,255 0");
  EXPECT_EQ(pens.back(), "1 0,0,255,255 0");
  for (std::size_t i = 1; i + 1 < pens.size(); ++i) EXPECT_EQ(pens[i], "1 128,128,255,255 0");

  port_.calls.clear();
  NoRaise([&] { DrawGridLines(wide, item); });
  pens = Pens();
  ASSERT_EQ(pens.size(), 11u);
  EXPECT_EQ(pens.front(), "4 0,0,255,255 0");
  EXPECT_EQ(pens[1], "2 0,0,255,255 0");

  // A style other than normal is kept for the minor lines.
  port_.calls.clear();
  MenuButton dashed = DefaultLineStyleButton();
  dashed.value = kLineDashed;
  SetGridLineStyle(item, dashed);
  NoRaise([&] { DrawGridLines(wide, item); });
  EXPECT_EQ(Pens()[1], "4 0,0,255,255 2");
}

TEST_F(GridLines, OneBitScreensDrawInTheForegroundUnlessAPictureIsMade) {
  GridLinesStyle style;
  style.colourBytes = Rgba{0, 0, 255, 255};
  style.lineStyle = DefaultLineStyleButton();
  struct OneBitScreen {
    int saved = Display().bitsPerPixel;
    OneBitScreen() { Display().bitsPerPixel = 1; }
    ~OneBitScreen() { Display().bitsPerPixel = saved; }
  } screen;
  ctx_.copyMode = false;
  GridLinePen major = GridPenFor(ctx_, style, false), minor = GridPenFor(ctx_, style, true);
  EXPECT_EQ(major.colour, kOpaqueBlack);
  EXPECT_EQ(major.style, 6);
  EXPECT_EQ(minor.style, 5);
  ctx_.copyMode = true;
  EXPECT_EQ(GridPenFor(ctx_, style, false).colour, style.colourBytes);
  EXPECT_EQ(GridPenFor(ctx_, style, false).style, kLineNormal);
}

TEST_F(GridLines, FewerLinesFreeTheArraysBeyondThem) {
  ObjHandle g = Plot2D(0, 1, 0, 10);
  ObjHandle item = Grid(g, "=(@y, :(0, 10))", "1");
  NoRaise([&] { DrawGridLines(ctx_, item); });
  EXPECT_EQ(Filled(item), 11);
  ObjHandle eighth = GridLineArray(item, 8);
  SetChild(item, kGridSpacingSlot, test::BuildTree("5"));
  NoRaise([&] { DrawGridLines(ctx_, item); });
  EXPECT_EQ(Filled(item), 3);
  EXPECT_FALSE(IsLiveHandle(eighth));
}

TEST_F(GridLines, ACopyDrawsItsOwnLines) {
  ObjHandle g = Plot2D(0, 1, 0, 2);
  ObjHandle item = Grid(g, "=(@y, :(0, 2))", "1");
  NoRaise([&] { DrawGridLines(ctx_, item); });
  ObjHandle first = GridLineArray(item, 0);
  std::vector<Point> before = ScreenPoints(first);
  ObjHandle copy = InGraph(g, DupObj(item));
  EXPECT_EQ(GridLineCount(copy), GridLineCount(item));
  EXPECT_EQ(Filled(copy), 0) << "a copy shares no point array";
  NoRaise([&] { DrawGridLines(ctx_, copy); });
  EXPECT_EQ(Filled(copy), 3);
  for (int i = 0; i < 3; ++i) EXPECT_NE(GridLineArray(copy, i), GridLineArray(item, i));
  EXPECT_EQ(GridLineArray(item, 0), first);
  EXPECT_EQ(ScreenPoints(first).size(), before.size());
  ObjHandle copied = GridLineArray(copy, 1);
  DisposeObj(copy);
  EXPECT_FALSE(IsLiveHandle(copied));
  EXPECT_TRUE(IsLiveHandle(first));
}

TEST_F(GridLines, ResetLaysEveryLineOutAgainAndThinningHalvesThem) {
  ObjHandle g = Plot2D(0, 1, 0, 1);
  ObjHandle item = Grid(g, "=(@y, :(0, 1))", "1", "=(@x, :(0, 1))");
  // Bent lines keep many samples: y + x^2.
  SetChild(item, kGridPointSlot, test::BuildTree("m(@x, +(@y, ^(@x, 2)))"));
  NoRaise([&] { DrawGridLines(ctx_, item); });
  ObjHandle line = GridLineArray(item, 0);
  int sampled = PointCount(line);
  ASSERT_GT(sampled, 4);
  ThinGridLineSamples(item, -1);
  EXPECT_EQ(PointCount(GridLineArray(item, 0)), 2 + (sampled - 2 + 1) / 2);
  ResetGridLineSamples(item);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(PointCount(GridLineArray(item, i)), kGridLineSamples);
    EXPECT_EQ(PointArrayKind(GridLineArray(item, i)), kPointsFresh);
  }
}

TEST_F(GridLines, DroppedTableIsMadeAgainWhenDrawn) {
  ObjHandle g = Plot2D(0, 1, 0, 1);
  ObjHandle item = Grid(g, "=(@y, :(0, 1))", "1");
  NoRaise([&] { DrawGridLines(ctx_, item); });
  DisposeGridLines(item);
  EXPECT_EQ(GridLineCount(item), 0);
  NoRaise([&] { DrawGridLines(ctx_, item); });
  EXPECT_EQ(Filled(item), 2);
  EXPECT_EQ(GridLineCount(item), 3);
}

TEST_F(GridLines, ThreeDimensionalLinesSortTheirSegments) {
  ObjHandle g = Plot3D(0, 1, 0, 1, 0, 1);
  ObjHandle item = InGraph(g, NewGridLines(test::BuildTree("m(@x, @y, 0)"),
                                           test::BuildTree("=(@x, :(0, 1))"),
                                           test::BuildTree("=(@y, :(0, 1))"),
                                           test::BuildTree("0.5")));
  GridDepthSource source(ctx_, item);
  EXPECT_EQ(source.EstimateElements(), 4 * kFreshGridLineEntries);
  DepthKeyCollector keys(1000);
  NoRaise([&] { source.CollectKeys(keys); });
  std::set<int> lines;
  for (const DepthKey& k : keys.keys()) {
    EXPECT_EQ(k.item, item);
    lines.insert(PartHigh(k.part));
  }
  EXPECT_EQ(lines, (std::set<int>{0, 1, 2}));
  EXPECT_EQ(Filled(item), 3);
  port_.calls.clear();
  source.DrawElement(keys.keys().front().part);
  EXPECT_EQ(Calls("startDeluxeLine").size(), 1u);
  EXPECT_EQ(Calls("lineTo").size(), 1u);
  std::size_t drawn = 0;
  DepthElementSource* sources[] = {&source};
  port_.calls.clear();
  NoRaise([&] { drawn = DrawDepthSorted(sources, nullptr, [] {}); });
  EXPECT_EQ(drawn, Calls("lineTo").size());
  EXPECT_GT(drawn, 2u);
}

}  // namespace
}  // namespace calvora
