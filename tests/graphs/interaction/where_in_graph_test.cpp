// Which part of a graph item hover help finds under the pointer: a 2-D graph's frame at
// (101, 51)-(461, 186) of the view, inside an item box from (100, 50) to (500, 300).
#include "graphs/interaction/where_in_graph.h"

#include <gtest/gtest.h>

#include <string>

#include "core/nodes/obj_tree.h"
#include "graphs/drawing/graph_draw_strip.h"
#include "graphs/graph_metrics.h"
#include "graphs/graph_test_fixture.h"
#include "graphs/interaction/graph_click.h"
#include "graphs/model/graph_node.h"
#include "graphs/plots/curve_item.h"
#include "support/test_ports.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using graphs_test::GraphTest;

constexpr int kItemHelp = 412;

struct Where {
  int kind = -1;
  int help = kItemHelp;
  Zone zone;
};

std::string EdgesOf(const Zone& z) {
  return std::to_string(z.left) + "," + std::to_string(z.top) + "," + std::to_string(z.right) +
         "," + std::to_string(z.bottom);
}

Point Centre(const Zone& z) { return Point{(z.left + z.right) / 2, (z.top + z.bottom) / 2}; }

class WhereInGraphTest : public GraphTest {
 protected:
  ObjHandle Framed(ObjHandle g) {
    PlaceItem(g, Zone{100, 50, 500, 300, 0, 0});
    SetGraphFrame(g, Zone{1, 1, 361, 136, 0, 0});
    frame_ = GraphFrameZoneOf(g);
    EXPECT_EQ(EdgesOf(frame_), "101,51,461,186");
    return g;
  }
  static Where At(ObjHandle g, Point p) {
    Where w;
    WhereInGraph(g, p, &w.kind, &w.help, &w.zone);
    return w;
  }
  Zone Square(int left, int top) const { return Zone{left, top, left + u_, top + u_, 0, 0}; }

  testing::FixedMetricsPort measure_;
  graphs_test::MeasuringOn measuring_{measure_};
  const GraphMetrics m_ = MetricsForScale(16);
  const int u_ = m_.cornerSize;
  Zone frame_;
};

TEST_F(WhereInGraphTest, TheControlsOfTheFrameAnswerInTheirOwnZones) {
  ObjHandle g = Framed(Graph2D(0, 1, 0, 1));
  const Zone& f = frame_;
  ASSERT_TRUE(StripShown(f, m_));
  const struct {
    const char* what;
    Point p;
    int help;
    Zone zone;
  } cases[] = {
      {"resize corner", {f.right - 2, f.bottom - 2}, 418, Square(f.right - u_, f.bottom - u_)},
      {"scalpel", Centre(StripButtonZone(f, m_.sizeStep, 0)), 414, StripButtonZone(f, m_.sizeStep, 0)},
      {"zoom", Centre(StripButtonZone(f, m_.sizeStep, 1)), 415, StripButtonZone(f, m_.sizeStep, 1)},
      {"resolution", Centre(StripButtonZone(f, m_.sizeStep, 2)), 416, StripButtonZone(f, m_.sizeStep, 2)},
      {"details", Centre(StripButtonZone(f, m_.sizeStep, 3)), 417, StripButtonZone(f, m_.sizeStep, 3)},
      {"item icon", {f.left + 1, f.top + 1}, 391, Square(f.left, f.top)},
      {"bottom left of a 2-D graph", {f.left + 1, f.bottom - 2}, kItemHelp,
       Zone{f.left, f.top + u_, f.left + u_, f.bottom, 0, 0}},
  };
  for (const auto& c : cases) {
    const Where w = At(g, c.p);
    EXPECT_EQ(w.help, c.help) << c.what;
    EXPECT_EQ(EdgesOf(w.zone), EdgesOf(c.zone)) << c.what;
  }
  const Where strip = At(g, Point{f.right - 1, StripButtonZone(f, m_.sizeStep, 3).bottom + 1});
  EXPECT_EQ(strip.help, kItemHelp) << "between the buttons of the strip";
  EXPECT_EQ(strip.kind, 0);
  EXPECT_EQ(EdgesOf(strip.zone), EdgesOf(StripZone(f, m_.sizeStep)));
}

TEST_F(WhereInGraphTest, ThePlotAreaShowsWhatADragThereDoes) {
  ObjHandle g = Framed(Graph2D(0, 1, 0, 1));
  const Point mid = Centre(frame_);
  const Where plain = At(g, mid);
  EXPECT_EQ(plain.kind, kGraphCursorPlot);
  EXPECT_EQ(plain.help, kItemHelp);
  EXPECT_EQ(EdgesOf(plain.zone),
            EdgesOf(Zone{frame_.left + u_, frame_.top, frame_.right - u_, frame_.bottom, 0, 0}));

  SetGraphFlags(g, kGraphScalpel, 0);
  const Where armed = At(g, mid);
  EXPECT_EQ(armed.kind, kGraphCursorScalpel);
  EXPECT_EQ(armed.help, kHelpGraphScalpel);

  SetGraphFlags(g, kGraphScalpelUndoSaved, 0);
  EXPECT_EQ(At(g, mid).kind, kGraphCursorScalpelSticky);
}

TEST_F(WhereInGraphTest, ThreeDimensionalGraphsShowTheirOrientationAtTheBottomLeft) {
  ObjHandle g = Framed(Graph3D(0, 1, 0, 1, 0, 1));
  const Where w = At(g, Point{frame_.left + 1, frame_.bottom - 2});
  EXPECT_EQ(w.help, kHelpGraphOrientation);
  EXPECT_EQ(EdgesOf(w.zone), EdgesOf(Square(frame_.left, frame_.bottom - u_)));
  const Where strip = At(g, Point{frame_.left + 1, frame_.top + u_ + 1});
  EXPECT_EQ(strip.zone.bottom, frame_.bottom - u_) << "the left strip stops above the icon";
}

TEST_F(WhereInGraphTest, TheSectionsBelowTheFrame) {
  ObjHandle g = Framed(Graph2D(0, 1, 0, 1));
  const int below = frame_.bottom + 5;
  const Where bounds = At(g, Point{150, below});
  EXPECT_EQ(bounds.kind, 0);
  EXPECT_EQ(bounds.help, kHelpGraphBounds);
  EXPECT_EQ(EdgesOf(bounds.zone), EdgesOf(Zone{100, frame_.bottom, 500, 300, 0, 0}));

  const Where beside = At(g, Point{frame_.right + 5, frame_.top + 5});
  EXPECT_EQ(beside.help, 0);
  EXPECT_EQ(EdgesOf(beside.zone), EdgesOf(Zone{100, 50, 500, frame_.bottom, 0, 0}));

  SetGraphFlags(g, kGraphShowSentence | kGraphShowDetails, 0);
  InsertChild(g, ChildCount(g), NewCurvePlot(test::BuildTree("m(t, t)"), test::BuildTree("=(t, :(0, 1))"), 5));
  // The frame's bottom, relative to the item, is 136.
  const graphs_test::TypesetStack t = graphs_test::TypesetUnderFrame(g, 136, 360, true, true);
  ASSERT_GE(t.details.firstItemTop, 0);
  const int sentenceBottom = 50 + t.sentence.bottom;
  const int firstItem = 50 + t.details.firstItemTop;
  ASSERT_LT(frame_.bottom, sentenceBottom);
  ASSERT_LT(sentenceBottom, firstItem - 1);
  const struct {
    int y;
    int help;
    int top, bottom;
  } cases[] = {
      {50 + t.sentence.top, kHelpGraphAnimation, frame_.bottom, sentenceBottom},
      {sentenceBottom, kHelpGraphBounds, sentenceBottom, firstItem},
      {firstItem - 1, kHelpGraphBounds, sentenceBottom, firstItem},
      {firstItem, kHelpGraphPlots, firstItem, 300},
  };
  for (const auto& c : cases) {
    const Where w = At(g, Point{150, c.y});
    EXPECT_EQ(w.help, c.help) << c.y;
    EXPECT_EQ(w.zone.top, c.top) << c.y;
    EXPECT_EQ(w.zone.bottom, c.bottom) << c.y;
  }
}

}  // namespace
}  // namespace calvora
