// The parts of a graph item under the mouse: cursor, help text and zone for the resize
// corner, the strip buttons, the left icons, the plot area with and without the scalpel,
// and the sections below the frame.
#include <gtest/gtest.h>

#include "graphs/drawing/graph_draw_strip.h"
#include "graphs/graph_metrics.h"
#include "graphs/graph_test_fixture.h"
#include "graphs/interaction/graph_click.h"
#include "graphs/interaction/graph_hit.h"
#include "graphs/model/graph_node.h"

namespace calvora {
namespace {

using graphs_test::GraphTest;

class GraphHit : public GraphTest {
 protected:
  void SetUp() override {
    GraphTest::SetUp();
    box_ = Zone{0, 0, 400, 300, 0, 0};
  }
  struct Answer {
    int cursor = -1;
    int help = -1;
    Zone zone;
  };
  static Answer At(ObjHandle g, Point p) {
    Answer a;
    WhereInGraph(g, p, &a.cursor, &a.help, &a.zone);
    return a;
  }
};

constexpr int kUnchanged = -1;

TEST_F(GraphHit, EachPartOfTheFrameHasItsCursorAndHelp) {
  ObjHandle g2 = Graph2D(0, 10, 0, 10);
  ObjHandle g3 = Graph3D(0, 1, 0, 1, 0, 1);
  for (ObjHandle g : {g2, g3}) SetGraphFrame(g, Zone{1, 1, 361, 201, 0, 0});
  const Zone f = GraphFrameZoneOf(g2);
  const int u = MetricsForScale(16).cornerSize;
  const int step = MetricsForScale(16).sizeStep;
  ASSERT_TRUE(StripShown(f, MetricsForScale(16)));
  const Zone zoomOut = StripButtonZone(f, step, 1);
  const Zone strip = StripZone(f, step);
  struct Case {
    const char* where;
    ObjHandle graph;
    Point p;
    int cursor, help;
  } cases[] = {
      {"resize corner", g2, {f.right - 2, f.bottom - 2}, 0, kHelpResize},
      {"zoom-out button", g2, {(zoomOut.left + zoomOut.right) / 2, (zoomOut.top + zoomOut.bottom) / 2}, 0, 415},
      {"right strip below the buttons", g2, {f.right - 2, strip.bottom + 5}, kGraphCursorPlot, kUnchanged},
      {"statement icon", g2, {f.left + 2, f.top + 2}, 0, kHelpStatementIcon},
      {"bottom left of a 2-D graph", g2, {f.left + 2, f.bottom - 2}, kGraphCursorPlot, kUnchanged},
      {"orientation icon of a 3-D graph", g3, {f.left + 2, f.bottom - 2}, 0, kHelpOrientation},
      {"plot area", g2, {(f.left + f.right) / 2, (f.top + f.bottom) / 2}, kGraphCursorPlot, kUnchanged},
  };
  for (const Case& c : cases) {
    const Answer a = At(c.graph, c.p);
    EXPECT_EQ(a.cursor, c.cursor) << c.where;
    EXPECT_EQ(a.help, c.help) << c.where;
    EXPECT_TRUE(PtInZone(a.zone, c.p)) << c.where << ": the zone holds the point";
  }
  // The plot area's zone leaves out both strips.
  const Answer plot = At(g2, Point{(f.left + f.right) / 2, (f.top + f.bottom) / 2});
  EXPECT_EQ(plot.zone.left, f.left + u);
  EXPECT_EQ(plot.zone.right, f.right - u);
}

TEST_F(GraphHit, TheArmedScalpelShowsItsCursorAndHelp) {
  ObjHandle g = Graph2D(0, 10, 0, 10);
  SetGraphFrame(g, Zone{1, 1, 361, 201, 0, 0});
  const Point centre{180, 100};
  SetGraphFlags(g, kGraphScalpel, 0);
  Answer a = At(g, centre);
  EXPECT_EQ(a.cursor, kGraphCursorScalpel);
  EXPECT_EQ(a.help, kHelpScalpel);
  SetGraphFlags(g, kGraphScalpelUndoSaved, 0);
  a = At(g, centre);
  EXPECT_EQ(a.cursor, kGraphCursorScalpelSticky);
  EXPECT_EQ(a.help, kHelpScalpel);
}

TEST_F(GraphHit, BelowTheFrameTheBoundsHelpAndBesideItNone) {
  ObjHandle g = Graph2D(0, 10, 0, 10);
  SetGraphFrame(g, Zone{1, 1, 361, 201, 0, 0});
  const Zone f = GraphFrameZoneOf(g);
  Answer below = At(g, Point{20, f.bottom + 10});
  EXPECT_EQ(below.cursor, 0);
  EXPECT_EQ(below.help, kHelpBounds);
  Answer beside = At(g, Point{f.right + 10, f.top + 10});
  EXPECT_EQ(beside.cursor, 0);
  EXPECT_EQ(beside.help, 0);
}

}  // namespace
}  // namespace calvora
