// The curve item: its defaults, the pens of the line styles, the dotted rule, families of
// curves and the "points only" form.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_storage.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/plot_menus.h"
#include "graphs/plot_test_fixture.h"
#include "graphs/plots/curve_item.h"
#include "graphs/render/curve_line_style.h"
#include "graphs/sampling/plot_points.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using graphs_test::PlotTest;

class CurveItem : public PlotTest {
 protected:
  ObjHandle Curve(ObjHandle graph, const std::string& point, const std::string& spec,
                  int style = kLineNormal) {
    ObjHandle item = InGraph(graph, NewCurvePlot(test::BuildTree(point), test::BuildTree(spec),
                                                 SamplingExponent(graph)));
    MenuButton b = DefaultLineStyleButton();
    b.value = style;
    SetCurveLineStyle(item, b);
    return item;
  }
  // The y of every moveTo.
  std::set<int> MoveYs() const {
    std::set<int> ys;
    for (const std::string& c : Calls("moveTo")) {
      std::istringstream in(c.substr(7));
      int x, y;
      in >> x >> y;
      ys.insert(y);
    }
    return ys;
  }
};

TEST_F(CurveItem, NewCurveHasItsArrayAndTheDefaultButtons) {
  ObjHandle item = NewCurvePlot(Tree("m(@t, @t)"), Tree("=(@t, :(0, 1))"), 5);
  EXPECT_EQ(TypeOf(item), kObjCurve);
  EXPECT_EQ(ChildCount(item), 3);
  EXPECT_EQ(PointCount(ItemPointArray(item)), 96);
  EXPECT_EQ(PointArrayKind(ItemPointArray(item)), kPointsFresh);
  const CurveItemStyle* s = CurveStyle(item);
  EXPECT_EQ(s->lineStyle.command, 22785);
  EXPECT_EQ(s->lineStyle.value, kLineNormal);
  EXPECT_EQ(s->colour.command, 25860);
  EXPECT_EQ(s->colourBytes, (Rgba{0, 0, 0, 255}));
  SetCurveColour(item, MakeMenuButton(kMenuPlotColour, 7, 16744448));  // orange
  EXPECT_EQ(CurveStyle(item)->colourBytes, (Rgba{255, 128, 0, 255}));
  // A copy has an array of its own.
  ObjHandle copy = DupObj(item);
  EXPECT_NE(ItemPointArray(copy), ItemPointArray(item));
  EXPECT_EQ(PointCount(ItemPointArray(copy)), 96);
  ObjHandle array = ItemPointArray(copy);
  DisposeObj(copy);
  EXPECT_FALSE(IsLiveHandle(array));
  DisposeObj(item);
}

TEST_F(CurveItem, LineStylesStartTheirPens) {
  struct Case {
    int unit, style;
    const char* pen;
  } cases[] = {
      {4, kLineNormal, "2 0"},   {4, kLineThick, "4 0"},      {4, kLineDotted, "2 1"},
      {4, kLineDashed, "2 2"},   {4, kLineGridMajor, "1 1"},  {4, kLineGridMinor, "2 0"},
      {4, kLineHairline, "1 0"}, {4, kLineExtraHeavy, "8 0"}, {4, kLinePointsOnly, "4 0"},
      {1, kLineGridMajor, "1 3"}, {1, kLineGridMinor, "1 1"}, {6, kLineGridMajor, "2 1"},
  };
  for (const Case& c : cases) {
    port_.calls.clear();
    EXPECT_TRUE(gStartCurve(MakeGraphDrawContext(port_, c.unit), Rgba{1, 2, 3, 255}, c.style));
    ASSERT_EQ(port_.calls.size(), 1u);
    std::istringstream in(port_.calls[0]);
    std::string name, colour;
    int width, pattern, mode;
    in >> name >> width >> colour >> pattern >> mode;
    EXPECT_EQ(std::to_string(width) + " " + std::to_string(pattern), c.pen)
        << "unit " << c.unit << " style " << c.style;
    EXPECT_EQ(colour, "1,2,3,255");
    EXPECT_EQ(mode, 1);
  }
  port_.calls.clear();
  EXPECT_FALSE(gStartCurve(ctx_, Rgba{}, 10));
  EXPECT_TRUE(port_.calls.empty());
  ASSERT_EQ(checks_.size(), 1u);
  EXPECT_EQ(checks_[0], "gStartCurve");
  checks_.clear();
}

TEST_F(CurveItem, DottedRuleHasADotEveryFivePixels) {
  DrawDottedLine(MakeGraphDrawContext(port_, 2), 7, 10, 12);
  EXPECT_EQ(port_.calls, (std::vector<std::string>{"startDeluxeLine 4 0,0,0,255 0 1",
                                                   "dotAt 10 7", "dotAt 15 7", "dotAt 20 7",
                                                   "endLine"}));
}

TEST_F(CurveItem, FamilyDrawsSixCurvesPerExponentStep) {
  ObjHandle g = Plot2D(0, 1, 0, 1);
  ObjHandle item = Curve(g, "m(@u, @v)", "*(=(@u, :(0, 1)), =(@v, :(0, 1)))");
  NoRaise([&] { DrawCurveItem(ctx_, item); });
  EXPECT_EQ(Calls("startDeluxeLine").size(), 30u);
  std::set<int> ys = MoveYs();
  ASSERT_EQ(ys.size(), 30u);
  EXPECT_EQ(*ys.begin(), 20) << "the last member is v = 29/30; v = 1 is not drawn";
  EXPECT_EQ(*ys.rbegin(), 600);
  EXPECT_EQ(PointArrayKind(ItemPointArray(item)), kPointsFresh) << "laid out afresh";
}

TEST_F(CurveItem, PointsOnlyDrawsSolidSquares) {
  ObjHandle g = Plot2D(0, 1, 0, 1);
  ObjHandle item = Curve(g, "m(@x, @x)", "=(@x, :(0, 1))", kLinePointsOnly);
  NoRaise([&] { DrawCurveItem(ctx_, item); });
  std::vector<std::string> squares = Calls("paintZone");
  ASSERT_EQ(squares.size(), 401u);
  EXPECT_EQ(squares.front(), "paintZone -1,599,1,601 0,0,0,255");
  EXPECT_EQ(squares.back(), "paintZone 599,-1,601,1 0,0,0,255");
  EXPECT_EQ(squares.size(), port_.calls.size()) << "no lines";
}

}  // namespace
}  // namespace calvora
