// Clicks on graphs: the strip buttons, the pan drag, zooming, resizing, the range setters
// and the scalpel, with the view's tracking loop scripted as a list of mouse positions.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calc/evaluator/calculator.h"
#include "core/nodes/constructors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_types.h"
#include "core/nodes/placement.h"
#include "core/user_services.h"
#include "graphs/drawing/graph_draw_strip.h"
#include "graphs/graph_test_fixture.h"
#include "graphs/graphs_services.h"
#include "graphs/interaction/graph_click.h"
#include "graphs/interaction/graph_click_ui.h"
#include "graphs/interaction/graph_scalpel.h"
#include "graphs/interaction/graph_zoom.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/graph_transform.h"
#include "graphs/model/projection.h"
#include "graphs/plots/surface_item.h"
#include "graphs/sampling/plot_grid.h"
#include "graphs/scales/graph_ranges.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using graphs_test::GraphTest;

// Scripts the drag (moves, release and the clock at release) and records the feedback.
class FakeClickUi : public graphs_test::FixtureServices, public UserServices {
 public:
  // No move and no cancel: the drag ends where it began.
  void TrackMouse(const MoveFn& move, const EndFn& end) override {
    for (Point p : moves) move(p);
    now = releaseTime;
    if (!moves.empty()) end(moves.back(), !cancel);
  }
  bool TrackButtonPress(const Zone&) override { return releasedInside; }
  bool DoubleClick() override { return doubleClick; }
  HeldKeys HeldModifiers() override { return HeldKeys{false, altCtrl, altCtrl}; }
  std::uint32_t Ticks() override { return static_cast<std::uint32_t>(now); }
  void ShowError(int m) override { errors.push_back(m); }
  void Beep() override { ++beeps; }
  void XorFrame(const Zone& z) override { frames.push_back(z); }
  void XorPolygon(int, const Point*) override { ++polygons; }
  void XorText(std::string_view t, int, int, bool) override { texts.emplace_back(t); }
  void InvertZone(const Zone& z) override { inverted.push_back(z); }
  void ScrollZone(const Zone&, int dx, int dy) override { scrolled.push_back({dx, dy}); }
  void ShowPreview(std::string_view t, const Zone&) override { preview = std::string(t); }

  std::vector<Point> moves;
  long long releaseTime = 0, now = 0;
  bool cancel = false, releasedInside = true, doubleClick = false, altCtrl = false;
  std::vector<int> errors;
  int beeps = 0, polygons = 0;
  std::vector<Zone> frames, inverted;
  std::vector<std::string> texts;
  std::vector<Point> scrolled;
  std::string preview;
  ScopedServices<UserServices> userScope_{*this};  // the user's side, while the double lives
};

class GraphClick : public GraphTest {
 protected:
  void SetUp() override {
    GraphTest::SetUp();
    ResetScalpelMissCount();
  }
  // 0...10 by 0...10 over a plot zone of 300 x 100 port units at (41, 11).
  ObjHandle Even2D() {
    ObjHandle g = Graph2D(0, 10, 0, 10);
    SetGraphFrame(g, Zone{1, 1, 361, 136, 0, 0});
    PrepareGraph(g);
    const Zone& p = CurrentGraphTransform().plot;
    EXPECT_EQ(p.left, 41);
    EXPECT_EQ(p.top, 11);
    EXPECT_EQ(p.right - p.left, 300);
    EXPECT_EQ(p.bottom - p.top, 100);
    return g;
  }
  static double Bound(ObjHandle g, int axis, int end) {
    return CalcReal(GetChild(GraphRange(g, axis), end));
  }
  static void ExpectRanges(ObjHandle g, double x0, double x1, double y0, double y1) {
    EXPECT_NEAR(Bound(g, 0, 0), x0, 1e-12);
    EXPECT_NEAR(Bound(g, 0, 1), x1, 1e-12);
    EXPECT_NEAR(Bound(g, 1, 0), y0, 1e-12);
    EXPECT_NEAR(Bound(g, 1, 1), y1, 1e-12);
  }
  Zone Button(ObjHandle g, int k) {
    const Zone frame = GraphFrameZoneOf(g);
    const GraphMetrics m = MetricsForScale(GraphMeasureScale());
    EXPECT_TRUE(StripShown(frame, m));
    return StripButtonZone(frame, m.sizeStep, k);
  }
  static Point Centre(const Zone& z) { return Point{(z.left + z.right) / 2, (z.top + z.bottom) / 2}; }

  FakeClickUi ui_;
  ScopedServices<GraphsServices> scopedUi_{ui_};
};

TEST_F(GraphClick, RangeSettersRoundPlainBoundsToANiceStep) {
  struct Case {
    double lo, hi, roundedLo, roundedHi;
  } cases[] = {
      {0, 10, 0, 10},          {-5, 15, -5, 15},           {2.5, 7.5, 2.5, 7.5},
      {0.123, 0.987, 0.12, 0.98}, {-3.337, 3.337, -3.4, 3.4}, {5, 5, 4.9, 5.1},
  };
  ObjHandle g = Graph2D(0, 1, 0, 1);
  for (const Case& c : cases) {
    SetGraphRanges2D(g, MakeReal(c.lo), MakeReal(c.hi), MakeReal(-c.hi), MakeReal(-c.lo));
    ExpectRanges(g, c.roundedLo, c.roundedHi, -c.roundedHi, -c.roundedLo);
  }
}

TEST_F(GraphClick, RangeSettersKeepWhatIsNoPlainNumber) {
  ObjHandle g = Graph2D(0, 1, 0, 1);
  // An undeclared name cannot be evaluated: both bounds stay unrounded.
  SetGraphRanges2D(g, test::BuildTree("a"), MakeReal(1.03), MakeReal(0), MakeReal(1));
  EXPECT_EQ(test::TreeText(GraphRange(g, 0)), ":(a, 1.03)");
  // A sum is rounded term by term.
  ObjHandle low = MakeSum(test::BuildTree("b"), MakeReal(0.337));
  ObjHandle high = MakeSum(test::BuildTree("b"), MakeReal(3));
  SetGraphRanges2D(g, low, high, MakeReal(0), MakeReal(1));
  EXPECT_NE(test::TreeText(GraphRange(g, 0)).find("b"), std::string::npos);
}

TEST_F(GraphClick, RoundBoundToStepRoundsSumsTermByTerm) {
  ObjHandle sum = RoundBoundToStep(MakeSum(test::BuildTree("b"), MakeReal(0.337)), 0.05);
  EXPECT_EQ(test::TreeText(sum), "+(b, 0.35)");
  DisposeObj(sum);
  ObjHandle negated = RoundBoundToStep(MakeUnary(kObjNegate, MakeReal(2.26)), 0.5);
  EXPECT_EQ(CalcReal(negated), -2.5);
  DisposeObj(negated);
}

TEST_F(GraphClick, ZoomOutDoublesAndZoomInHalvesEachSpan) {
  ObjHandle g = Graph2D(0, 10, 0, 10);
  ZoomGraphRanges(g, false);
  ExpectRanges(g, -5, 15, -5, 15);
  SetGraphRanges2D(g, MakeReal(0), MakeReal(10), MakeReal(0), MakeReal(10));
  ZoomGraphRanges(g, true);
  ExpectRanges(g, 2.5, 7.5, 2.5, 7.5);
}

TEST_F(GraphClick, ZoomButtonSavesUndoShowsFeedbackAndZoomsIn) {
  ObjHandle g = Even2D();
  ui_.altCtrl = true;
  EXPECT_TRUE(ClickGraph(g, Centre(Button(g, 1))));
  ExpectRanges(g, 2.5, 7.5, 2.5, 7.5);
  ASSERT_EQ(UndoSavedNodes(), std::vector<ObjHandle>{g});
  // Six rectangles growing from the quarter-inset zone to the inner zone, then again.
  ASSERT_EQ(ui_.frames.size(), 12u);
  const Zone inner = CurrentGraphTransform().inner;
  EXPECT_EQ(ui_.frames[5].left, inner.left);
  EXPECT_EQ(ui_.frames[0].left, inner.left + (inner.right - inner.left) / 4);
}

TEST_F(GraphClick, ZoomOutFeedbackStartsAQuarterOutside) {
  const Zone z{100, 100, 200, 140, 0, 0};
  const Zone first = ZoomFeedbackZone(z, 0, false);
  EXPECT_EQ(first.left, 75);
  EXPECT_EQ(first.right, 225);
  EXPECT_EQ(first.top, 90);
  EXPECT_EQ(first.bottom, 150);
  EXPECT_EQ(ZoomFeedbackZone(z, 5, false).left, 100);
}

TEST_F(GraphClick, ZoomOfTouchingBoundsUsesTheTransformsBounds) {
  ObjHandle g = Graph2D(3, 3, 0, 10);
  EXPECT_EQ(Raised([&] { ZoomGraph(g); }), 0);
  EXPECT_LT(Bound(g, 0, 0), 3);
  EXPECT_GT(Bound(g, 0, 1), 3);
}

TEST_F(GraphClick, ScrollingPanShiftsTheRangesByTheWholeDrag) {
  ObjHandle g = Even2D();
  ui_.moves = {Point{110, 60}, Point{160, 80}};
  EXPECT_TRUE(ClickGraph(g, Point{100, 60}));
  // 60 units right is 2 in x, 20 units down is 2 in y: the content follows the mouse.
  ExpectRanges(g, -2, 8, 2, 12);
  ASSERT_EQ(ui_.scrolled.size(), 2u);
  EXPECT_EQ(ui_.scrolled[1].x, 50);
  EXPECT_EQ(UndoSavedNodes(), std::vector<ObjHandle>{g});
}

TEST_F(GraphClick, LivePanFollowsEachMove) {
  ObjHandle g = Even2D();
  SetGraphFlags(g, kGraphQuickToRender, 0);
  ui_.moves = {Point{130, 60}, Point{160, 80}};
  EXPECT_TRUE(ClickGraph(g, Point{100, 60}));
  ExpectRanges(g, -2, 8, 2, 12);
  EXPECT_TRUE(ui_.scrolled.empty());
}

TEST_F(GraphClick, SmallQuickMovesAreNoPan) {
  ObjHandle g = Even2D();
  ui_.moves = {Point{103, 62}};
  EXPECT_TRUE(ClickGraph(g, Point{100, 60}));
  ExpectRanges(g, 0, 10, 0, 10);
  EXPECT_TRUE(ui_.scrolled.empty());
}

TEST_F(GraphClick, ClickOutsideTheFrameIsNotUsed) {
  ObjHandle g = Even2D();
  EXPECT_FALSE(ClickGraph(g, Point{400, 60}));
  EXPECT_TRUE(UndoSavedNodes().empty());
}

TEST_F(GraphClick, ScalpelButtonArmsOneShotAndStickyByDoubleClick) {
  ObjHandle g = Even2D();
  const Zone b = Button(g, 0);
  EXPECT_TRUE(ClickGraph(g, Centre(b)));
  EXPECT_EQ(GraphFlags(g) & (kGraphScalpel | kGraphScalpelUndoSaved), kGraphScalpel);
  EXPECT_EQ(ui_.inverted.size(), 1u);
  EXPECT_TRUE(ClickGraph(g, Centre(b)));
  EXPECT_EQ(GraphFlags(g) & kGraphScalpel, 0);
  EXPECT_TRUE(UndoSavedNodes().empty());  // arming once and disarming save nothing
  ui_.doubleClick = true;
  EXPECT_TRUE(ClickGraph(g, Centre(b)));
  EXPECT_EQ(GraphFlags(g) & (kGraphScalpel | kGraphScalpelUndoSaved),
            kGraphScalpel | kGraphScalpelUndoSaved);
  EXPECT_EQ(UndoSavedNodes(), std::vector<ObjHandle>{g});
  EXPECT_EQ(ui_.inverted.size(), 3u);
  // Double-clicking an armed scalpel makes it sticky without inverting it back.
  EXPECT_TRUE(ClickGraph(g, Centre(b)));
  EXPECT_EQ(ui_.inverted.size(), 3u);
}

TEST_F(GraphClick, ButtonReleasedOutsideDoesNothingButIsSwallowed) {
  ObjHandle g = Even2D();
  ui_.releasedInside = false;
  EXPECT_TRUE(ClickGraph(g, Centre(Button(g, 1))));
  EXPECT_TRUE(ClickGraph(g, Centre(Button(g, 3))));
  ExpectRanges(g, 0, 10, 0, 10);
  EXPECT_EQ(GraphFlags(g) & kGraphShowDetails, 0);
  EXPECT_TRUE(UndoSavedNodes().empty());
}

TEST_F(GraphClick, DetailsButtonTogglesTheDetails) {
  ObjHandle g = Even2D();
  const std::uint8_t before = GraphFlags(g) & kGraphShowDetails;
  EXPECT_TRUE(ClickGraph(g, Centre(Button(g, 3))));
  EXPECT_NE(GraphFlags(g) & kGraphShowDetails, before);
  EXPECT_EQ(ui_.inverted.size(), 1u);
}

TEST_F(GraphClick, ResolutionButtonStepsTheExponentWithinZeroToTen) {
  ObjHandle g = Even2D();
  const Zone frame = GraphFrameZoneOf(g);
  const int step = MetricsForScale(GraphMeasureScale()).sizeStep;
  const Point up = Centre(StripUpperHalf(frame, step));
  const Point down = Centre(StripLowerHalf(frame, step));
  struct Case {
    int from;
    Point at;
    int to;
  } cases[] = {{5, up, 6}, {5, down, 4}, {10, up, 10}, {0, down, 0}};
  for (const Case& c : cases) {
    SetSamplingExponent(g, c.from);
    EXPECT_TRUE(ClickGraph(g, c.at));
    EXPECT_EQ(SamplingExponent(g), c.to) << c.from;
  }
  SetSamplingExponent(g, 5);
  ClickGraph(g, up);
  EXPECT_EQ(ui_.preview, "   32  -> 64");
}

TEST_F(GraphClick, ResizeStopsWhenTheInnerZoneWouldBeUnderTenUnits) {
  ObjHandle g = Even2D();
  const Zone frame = GraphFrameZoneOf(g);
  const Zone inner = CurrentGraphTransform().inner;
  ui_.moves = {Point{200, 100}, Point{5, 5}};
  EXPECT_TRUE(ClickGraph(g, Point{frame.right - 2, frame.bottom - 2}));
  ASSERT_EQ(UndoSavedNodes(), std::vector<ObjHandle>{g});
  const Zone slots = GraphFrame(g);
  EXPECT_EQ(slots.right, inner.left + (frame.right - inner.right) + 10);
  EXPECT_EQ(slots.bottom, inner.top + (frame.bottom - inner.bottom) + 10);
  EXPECT_NE(GraphFlags(g) & kGraphRenderRequested, 0);
  // Every outline drawn was erased again.
  EXPECT_EQ(ui_.frames.size() % 2, 0u);
}

TEST_F(GraphClick, CancelledResizeKeepsTheFrame) {
  ObjHandle g = Even2D();
  const Zone frame = GraphFrameZoneOf(g);
  ui_.moves = {Point{200, 100}};
  ui_.cancel = true;
  ClickGraph(g, Point{frame.right - 2, frame.bottom - 2});
  EXPECT_EQ(GraphFrame(g).right, 361);
}

TEST_F(GraphClick, ResizeTextGivesPointsInchesAndMillimetres) {
  char text[64];
  ResizeSizeText(360, 16, text, sizeof text);
  EXPECT_STREQ(text, "360pt  5.00in  126mm");
  ResizeSizeText(720, 32, text, sizeof text);
  EXPECT_STREQ(text, "360pt  5.00in  126mm");
}

TEST_F(GraphClick, ScalpelRectangleSetsTheRangesAndDisarms) {
  ObjHandle g = Even2D();
  SetGraphFlags(g, kGraphScalpel, 0);
  ui_.moves = {Point{100, 40}, Point{131, 61}};
  EXPECT_TRUE(ClickGraph(g, Point{71, 21}));
  ExpectRanges(g, 1, 3, 5, 9);
  EXPECT_EQ(GraphFlags(g) & kGraphScalpel, 0);
  EXPECT_EQ(UndoSavedNodes(), std::vector<ObjHandle>{g});
  // Each rectangle drawn is drawn again to erase it.
  EXPECT_EQ(ui_.frames.size(), 4u);
}

TEST_F(GraphClick, TinyScalpelRectangleDoesNothingButDisarms) {
  ObjHandle g = Even2D();
  SetGraphFlags(g, kGraphScalpel, 0);
  ui_.moves = {Point{75, 25}};
  EXPECT_TRUE(ClickGraph(g, Point{71, 21}));
  ExpectRanges(g, 0, 10, 0, 10);
  EXPECT_EQ(GraphFlags(g) & kGraphScalpel, 0);
  EXPECT_EQ(ui_.inverted.size(), 1u);
}

TEST_F(GraphClick, StickyScalpelStaysArmedWithoutSavingAgain) {
  ObjHandle g = Even2D();
  SetGraphFlags(g, kGraphScalpel | kGraphScalpelUndoSaved, 0);
  ui_.moves = {Point{131, 61}};
  EXPECT_TRUE(ClickGraph(g, Point{71, 21}));
  ExpectRanges(g, 1, 3, 5, 9);
  EXPECT_NE(GraphFlags(g) & kGraphScalpel, 0);
  EXPECT_TRUE(UndoSavedNodes().empty());
}

TEST_F(GraphClick, ThreeDScalpelMissesBeepAndShowTheHintOnce) {
  ObjHandle g = Graph3D(0, 1, 0, 1, 0, 1);
  for (int i = 0; i < 40; ++i) StartScalpel3D(Point{100, 100}, g);
  EXPECT_EQ(ui_.beeps, 5);  // misses 7, 15, 23, 31 and 39
  ASSERT_EQ(ui_.errors.size(), 1u);
  EXPECT_EQ(ui_.errors[0], kMsgScalpelHowTo3D);
  EXPECT_EQ(ScalpelMissCount(), 40);
}

TEST_F(GraphClick, ScalpelStepAndFlatBounds) {
  EXPECT_EQ(ScalpelStep(33, 33), 2);
  EXPECT_EQ(ScalpelStep(17, 17), 1);
  double lo = 0, hi = 0;
  ScalpelAxisBounds(0, 2, 2048, 2048, &lo, &hi);  // flat at 0.25, above 0
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 0.25);
  ScalpelAxisBounds(0, 2, -2048, -2048, &lo, &hi);
  EXPECT_EQ(lo, -0.25);
  EXPECT_EQ(hi, 0);
  ScalpelAxisBounds(0, 2, 0, 0, &lo, &hi);
  EXPECT_EQ(lo, -1);
  EXPECT_EQ(hi, 1);
  ScalpelAxisBounds(5, 0.5, -4096, 4096, &lo, &hi);
  EXPECT_EQ(lo, 3);
  EXPECT_EQ(hi, 7);
}

// A flat surface at z = 0.5 over -1...1 by -1...1, sampled on a 33 x 33 grid (step 2).
class Scalpel3D : public GraphClick {
 protected:
  void SetUp() override {
    GraphClick::SetUp();
    graph_ = Graph3D(-1, 1, -1, 1, -1, 1);
    surface_ = NewSurfacePlot(test::BuildTree("m(@u, @v, 0.5)"), test::BuildTree("=(@u, :(-(1), 1))"),
                              test::BuildTree("=(@v, :(-(1), 1))"), test::BuildTree("@u"), 1);
    AppendProp(surface_, graph_);
    // Looking straight down the z axis, so that the flat surface faces the viewer.
    const float identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    SetGraphRotation(graph_, identity);
    PrepareGraph(graph_);
    ObjHandle grid = NewPlotGrid(33, 33);
    for (int i = 0; i < 33; ++i)
      for (int j = 0; j < 33; ++j)
        ProjectToFixed(-1 + j / 16.0, -1 + i / 16.0, 0.5, &GridCellAt(grid, i, j).point);
    ReplaceItemGrid(surface_, grid);
  }
  // The screen centre of the step-2 cell at (i, j).
  Point CellCentre(int i, int j) {
    ObjHandle grid = ItemGrid(surface_);
    const int r[4] = {i, i, i + 2, i + 2}, c[4] = {j, j + 2, j + 2, j};
    Point sum;
    for (int k = 0; k < 4; ++k) {
      Point s;
      EXPECT_TRUE(FixedToScreen(GridCellAt(grid, r[k], c[k]).point, k, &s));
      sum.x += s.x;
      sum.y += s.y;
    }
    return Point{sum.x / 4, sum.y / 4};
  }
  ObjHandle graph_, surface_;
};

TEST_F(Scalpel3D, SelectedCellsSetTheRangesAndAFlatZGoesDownToZero) {
  ui_.moves = {CellCentre(14, 14), CellCentre(20, 24)};
  StartScalpel3D(CellCentre(8, 8), graph_);
  EXPECT_NEAR(Bound(graph_, 0, 0), -0.5, 0.03);
  EXPECT_NEAR(Bound(graph_, 0, 1), 0.625, 0.03);
  EXPECT_NEAR(Bound(graph_, 1, 0), -0.5, 0.03);
  EXPECT_NEAR(Bound(graph_, 1, 1), 0.375, 0.03);
  EXPECT_NEAR(Bound(graph_, 2, 0), 0, 1e-12);
  EXPECT_NEAR(Bound(graph_, 2, 1), 0.5, 1e-12);
  // Every cell drawn was drawn again: the picture ends empty.
  EXPECT_EQ(ui_.polygons % 2, 0);
  EXPECT_GT(ui_.polygons, 0);
}

TEST_F(Scalpel3D, DraggingBackToTheAnchorLeavesOneStepAndNothingHappens) {
  ui_.moves = {CellCentre(20, 24), CellCentre(8, 8)};
  StartScalpel3D(CellCentre(8, 8), graph_);
  EXPECT_EQ(Bound(graph_, 0, 0), -1);
  EXPECT_EQ(Bound(graph_, 2, 1), 1);
  // 4 cells of the anchor, 18 x 14 - 4 more and back, 4 erased at the end.
  EXPECT_EQ(ui_.polygons, 4 + 2 * (18 * 14 - 4) + 4);
  EXPECT_EQ(ScalpelMissCount(), 0);
}

}  // namespace
}  // namespace calvora
