// Rendering graphs into ports: the curve pass, the border with its strip and corners, the
// error box in the graph's place, the quick-to-render flag and the 3-D progress bar.
#include "graphs/drawing/graph_draw.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/knowledge/build_knowledge.h"
#include "core/knowledge/knowledge_state.h"
#include "core/nodes/constructors.h"
#include "core/errors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "core/text/resstrings.h"
#include "display/items/text_items.h"
#include "display/objects/expr.h"
#include "graphs/axes/graph_axes.h"
#include "graphs/axes/graph_grid.h"
#include "graphs/axes/graph_tag.h"
#include "graphs/drawing/graph_draw_strip.h"
#include "graphs/graph_draw_context.h"
#include "graphs/graph_draw_fixture.h"
#include "graphs/graphs_services.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/graph_transform.h"
#include "graphs/motion/spin_state.h"
#include "graphs/plots/curve_item.h"
#include "graphs/plots/scatter_item.h"
#include "graphs/sampling/plot_points.h"
#include "notebook/notebook.h"
#include "support/core_doubles.h"
#include "support/test_ports.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using graphs_test::GraphDrawTest;
using testing::RecordingPort;

bool Has(const RecordingPort& port, const std::string& prefix) {
  for (const std::string& c : port.calls)
    if (c.rfind(prefix, 0) == 0) return true;
  return false;
}

TEST_F(GraphDrawTest, RenderDrawsTheCurveThenTheBorderAndClearsTheRequest) {
  ObjHandle g = SquareGraph();
  AddDiagonal(g);
  RecordingPort port(Zone{0, 0, 400, 400, 0, 0});
  ASSERT_TRUE(GraphFlags(g) & kGraphRenderRequested);
  RenderGraph(MakeGraphDrawContext(port), g);
  EXPECT_FALSE(GraphFlags(g) & kGraphRenderRequested);
  EXPECT_FALSE(RenderingGraph());
  // The curve runs from the bottom left to the top right of the plot.
  EXPECT_TRUE(Has(port, "lineTo 200 0")) << ::testing::PrintToString(port.calls);
  int lastLine = 0, border = -1;
  for (int i = 0; i < static_cast<int>(port.calls.size()); ++i) {
    if (port.calls[i].rfind("lineTo", 0) == 0) lastLine = i;
    if (port.calls[i].rfind("frameZone 0,0,200,200", 0) == 0) border = i;
  }
  EXPECT_GT(border, lastLine);
  // The plot is clipped to the frame less the pad; the port's clip is as it was at the end.
  EXPECT_TRUE(Has(port, "clipToZone 1,1,199,199"));
  EXPECT_EQ(testing::ZoneText(port.clip), "0,0,400,400");
}

// A graph drawn inside a clipped drawing (a printed page's zone) clips its plot to that
// zone too and leaves the zone's clip in force for what is drawn after it.
TEST_F(GraphDrawTest, RenderKeepsTheClipOfTheDrawingAroundIt) {
  ObjHandle g = SquareGraph();
  AddDiagonal(g);
  RecordingPort port(Zone{0, 0, 400, 400, 0, 0});
  const Zone page{0, 0, 400, 120, 0, 0};
  port.clipToZone(&page);
  RenderGraph(MakeGraphDrawContext(port, page, true), g);
  EXPECT_TRUE(Has(port, "clipToZone 1,1,199,120"));
  EXPECT_EQ(testing::ZoneText(port.clip), "0,0,400,120");
}

TEST_F(GraphDrawTest, BorderShowsStripAndCornersByFlagsKindAndIconDisplay) {
  struct Case {
    bool is3D;
    std::uint8_t flags;
    bool copy;
    std::vector<int> images;
  } cases[] = {
      {false, 0, false, {8250, 8251, 8252, 8253, 8248, 8217}},
      {false, kGraphScalpel | kGraphShowDetails, false, {8254, 8251, 8252, 8255, 8248, 8217}},
      {true, 0, false, {8250, 8251, 8252, 8253, 8248, 8219, -1}},
      {false, 0, true, {}},
  };
  for (const Case& c : cases) {
    ObjHandle g = c.is3D ? Graph3D(-1, 1, -1, 1, -1, 1) : SquareGraph();
    SetGraphFlags(g, c.flags, 0);
    RecordingPort port(Zone{0, 0, 400, 400, 0, 0});
    DrawGraphBorder(MakeGraphDrawContext(port, Zone{}, c.copy), g, GraphFrameZone(g));
    std::vector<int> ids;
    for (const std::string& call : port.calls)
      if (call.rfind("drawImage ", 0) == 0) ids.push_back(std::stoi(call.substr(10)));
    if (c.is3D && ids.size() == 7) ids.back() = -1;  // the view direction: any of the six
    EXPECT_EQ(ids, c.images) << c.is3D << " " << int(c.flags) << " " << c.copy;
    EXPECT_TRUE(Has(port, "frameZone"));
  }
}

TEST_F(GraphDrawTest, StripGeometryFollowsTheSizeStep) {
  const Zone frame{0, 0, 300, 300, 0, 0};
  Zone b0 = StripButtonZone(frame, 0, 0);
  EXPECT_EQ((std::vector<int>{b0.left, b0.top, b0.right, b0.bottom}),
            (std::vector<int>{292, 1, 299, 12}));
  Zone b3 = StripButtonZone(frame, 2, 3);
  EXPECT_EQ((std::vector<int>{b3.left, b3.top, b3.right, b3.bottom}),
            (std::vector<int>{269, 163, 299, 211}));
  Zone up = StripUpperHalf(frame, 0), down = StripLowerHalf(frame, 0);
  EXPECT_EQ(up.top, 29);
  EXPECT_EQ(up.bottom, 29 + 11 - 6 - 1);
  EXPECT_EQ(down.top, 29 + 6 + 1);
  Zone strip = StripZone(frame, 0);
  EXPECT_EQ((std::vector<int>{strip.left, strip.top, strip.right, strip.bottom}),
            (std::vector<int>{300 - 7 - 3 - 1, 0, 300, 57}));
  GraphMetrics m = MetricsForScale(16);
  EXPECT_TRUE(StripShown(Zone{0, 0, 100, 59, 0, 0}, m));
  EXPECT_FALSE(StripShown(Zone{0, 0, 100, 58, 0, 0}, m));
}

TEST_F(GraphDrawTest, RenderingErrorShowsTheBoxInTheGraphsPlace) {
  struct Case {
    const char* what;
    int message;
  } cases[] = {{"range", 679}, {"escape", 613}};
  for (const Case& c : cases) {
    ObjHandle g = SquareGraph();
    AddDiagonal(g);
    if (c.message == 679) SetChild(g, kGraph2DHorizontalSlot, MakeInteger(3));
    std::unique_ptr<test::AbortPoll> escape;
    if (c.message == 613) escape = std::make_unique<test::AbortPoll>([] { RaiseError(613); });
    // A spinning graph shows the pause that follows the error.
    StartSpin(SpinRecord{g, Point{}, Point{1, 0}});
    ClearKnowledgeStale(notebook_);
    RecordingPort port(Zone{0, 0, 400, 400, 0, 0});
    RenderGraph(MakeGraphDrawContext(port), g);
    escape.reset();
    EXPECT_TRUE(Has(port, "frameZone 0,0,200,200 3 32,0,207,255")) << c.what;
    std::string text;
    for (const std::string& call : port.calls)
      if (call.rfind("drawDeluxeString", 0) == 0) text += call;
    EXPECT_NE(text.find("Calvora Graph Alert:"), std::string::npos) << c.what;
    EXPECT_FALSE(IsSpinning()) << c.what;
    EXPECT_TRUE(KnowledgeStale(notebook_)) << c.what;
    EXPECT_EQ(PendingError(), 0) << c.what;
    EXPECT_FALSE(RenderingGraph());
    // The border is drawn over the box, and the text colour is black again.
    EXPECT_TRUE(Has(port, "frameZone 0,0,200,200 1 0,0,0,255")) << c.what;
    EXPECT_EQ(port.foreColor, kOpaqueBlack);
  }
}

TEST_F(GraphDrawTest, QuickToRenderKeepsItsHysteresis) {
  struct Case {
    bool wasQuick;
    std::uint32_t elapsed;
    bool pending;
    bool quick;
  } cases[] = {{false, 500, false, true},   {false, 1500, false, false},
               {true, 1500, false, true},   {true, 2500, false, false},
               {false, 500, true, false},   {true, 2500, true, true}};
  for (const Case& c : cases) {
    ObjHandle g = SquareGraph();
    SetGraphFlags(g, c.wasQuick ? kGraphQuickToRender : 0, c.wasQuick ? 0 : kGraphQuickToRender);
    env_.step = c.elapsed;
    env_.inputPending = c.pending;
    RecordingPort port(Zone{0, 0, 400, 400, 0, 0});
    PrepareGraph(g);
    DrawGraphItems(MakeGraphDrawContext(port), g);
    EXPECT_EQ(bool(GraphFlags(g) & kGraphQuickToRender), c.quick)
        << c.wasQuick << " " << c.elapsed << " " << c.pending;
  }
}

// Each kind of item is seen by what it draws: grid lines by their strokes, axes by their
// typeset name reaching the port, tags by a probe in their text item that the display draws.
class DrawOrder : public graphs_test::FakeDrawEnv {
 public:
  void Note(char kind) {
    if (order.empty() || order.back() != kind) order.push_back(kind);
  }
  std::string order;
};

class OrderProbe : public eExpr {
 public:
  explicit OrderProbe(DrawOrder& seen) : seen_(seen) {}
  std::unique_ptr<eExpr> cloneNode() const override { return std::make_unique<OrderProbe>(seen_); }
  // One unit square, so that the display draws it.
  void measure(ExprDisplayState&) override {
    box = ExprBox{0, 0, 1, 1, 0, 0};
    setValid();
  }
  void draw(ExprDisplayState&) override { seen_.Note('Y'); }

 private:
  DrawOrder& seen_;
};

TEST_F(GraphDrawTest, TwoDPassesDrawGridLinesThenAxesThenTheRestGroupsEntered) {
  DrawOrder seen;
  ScopedServices<GraphsServices> scoped(seen);
  ObjHandle g = SquareGraph();
  ObjHandle tag = NewGraphTag(test::BuildTree("m(0.5, 0.5)"), test::BuildTree("?"), 5);
  InsertChild(g, ChildCount(g), tag);
  InsertSubProp(NewTextItem(std::make_unique<OrderProbe>(seen), 'c'), tag);
  InsertChild(g, ChildCount(g),
              NewGraphAxes(test::BuildTree("m(@t, 0)"), test::BuildTree("=(@t, :(0, 1))"),
                           test::BuildTree("@t"), 5));
  ObjHandle group = NewCaseTheory();
  InsertChild(g, ChildCount(g), group);
  InsertChild(group, ChildCount(group),
              NewGridLines(test::BuildTree("m(@t, @k)"), test::BuildTree("=(@t, :(0, 1))"),
                           test::BuildTree("=(@k, :(0, 1))"), test::BuildTree("0.5")));
  BuildKnowledgeQuiet(notebook_->root);
  struct NamePort : RecordingPort {
    explicit NamePort(DrawOrder& seen) : RecordingPort(Zone{0, 0, 400, 400, 0, 0}), seen(seen) {}
    void drawDeluxeString(std::string_view text, int font, int x, int y, const Rgba& colour,
                          int mode) override {
      if (text == "t") seen.Note('X');  // the axis name
      RecordingPort::drawDeluxeString(text, font, x, y, colour, mode);
    }
    void startSmoothLine(int width, const Rgba& colour, int style, int mode) override {
      seen.Note('R');  // a plot stroke: here only the grid lines draw them
      RecordingPort::startSmoothLine(width, colour, style, mode);
    }
    DrawOrder& seen;
  } port(seen);
  RenderGraph(MakeGraphDrawContext(port), g);
  EXPECT_EQ(seen.order, "RXY");
}

TEST_F(GraphDrawTest, ThreeDGraphsDrawDepthSortedWithABarInTheViewsUnlessQuick) {
  ShowViews(1);
  for (bool quick : {false, true}) {
    ObjHandle g = Graph3D(-1, 1, -1, 1, -1, 1);
    SetGraphFlags(g, quick ? kGraphQuickToRender : 0, quick ? 0 : kGraphQuickToRender);
    InsertChild(g, ChildCount(g),
                NewScatterPlot(test::BuildTree("m(0, k, 0)"), test::BuildTree("=(k, :(-(1), 1))"),
                               test::BuildTree("10"), 2));
    BuildKnowledgeQuiet(notebook_->root);
    RecordingPort port(Zone{0, 0, 400, 400, 0, 0});
    env_.step = 1;  // stays quick
    RenderGraph(MakeGraphDrawContext(port), g);
    EXPECT_FALSE(Has(port, "frameZone 1,1,208,208 3 32,0,207,255"));
    bool bar = false;
    for (const std::string& call : Calls(0, "paintZone"))
      bar |= call.find("255,180,180,255") != std::string::npos;
    EXPECT_EQ(bar, !quick);
    views_[0].port.calls.clear();
    // The frame is erased between the sorting and the drawing of the elements.
    EXPECT_TRUE(Has(port, "eraseZone 1,1,208,208"));
  }
}

// Grid lines, an axis, a curve and a scatter plot: every kind that draws lines and markers.
void AddEveryLineKind(ObjHandle g, bool threeD) {
  const char* curve = threeD ? "m(t, t, t)" : "m(t, t)";
  const char* axis = threeD ? "m(@t, 0, 0)" : "m(@t, 0)";
  const char* grid = threeD ? "m(@t, @k, 0)" : "m(@t, @k)";
  const char* points = threeD ? "m(0, k, 0)" : "m(0.5, k)";
  InsertChild(g, ChildCount(g),
              NewGridLines(test::BuildTree(grid), test::BuildTree("=(@t, :(0, 1))"),
                           test::BuildTree("=(@k, :(0, 1))"), test::BuildTree("0.5")));
  InsertChild(g, ChildCount(g),
              NewGraphAxes(test::BuildTree(axis), test::BuildTree("=(@t, :(0, 1))"),
                           test::BuildTree("@t"), 5));
  InsertChild(g, ChildCount(g),
              NewCurvePlot(test::BuildTree(curve), test::BuildTree("=(t, :(0, 1))"), 5));
  InsertChild(g, ChildCount(g),
              NewScatterPlot(test::BuildTree(points), test::BuildTree("=(k, :(0, 1))"),
                             test::BuildTree("10"), 2));
}

int CountOf(const RecordingPort& port, const std::string& prefix) {
  int n = 0;
  for (const std::string& c : port.calls) n += c.rfind(prefix, 0) == 0;
  return n;
}

TEST_F(GraphDrawTest, EveryItemDrawsOnThePortOfItsContextWithThatContextsPens) {
  for (bool threeD : {false, true}) {
    ObjHandle g = threeD ? Graph3D(-1, 1, -1, 1, -1, 1) : SquareGraph();
    SetGraphFlags(g, kGraphQuickToRender, 0);  // no progress bar on the views
    AddEveryLineKind(g, threeD);
    BuildKnowledgeQuiet(notebook_->root);
    PrepareGraph(g);
    RecordingPort thin(Zone{0, 0, 400, 400, 0, 0}), wide(Zone{0, 0, 400, 400, 0, 0});
    DrawGraphItems(MakeGraphDrawContext(thin, 2), g);
    ASSERT_GT(CountOf(thin, "lineTo"), 0) << threeD;
    EXPECT_TRUE(wide.calls.empty()) << threeD;
    const std::vector<std::string> onThin = thin.calls;
    DrawGraphItems(MakeGraphDrawContext(wide, 8), g);
    // The second drawing left the first port alone and drew the same lines on its own.
    EXPECT_EQ(thin.calls, onThin) << threeD;
    EXPECT_EQ(CountOf(wide, "lineTo"), CountOf(thin, "lineTo")) << threeD;
    EXPECT_EQ(CountOf(wide, "paintCircle"), CountOf(thin, "paintCircle")) << threeD;
    // The curve's normal pen is half the context's dot unit wide.
    EXPECT_GT(CountOf(thin, "startDeluxeLine 1 0,0,0,255 0 1"), 0) << threeD;
    EXPECT_EQ(CountOf(thin, "startDeluxeLine 4 "), 0) << threeD;
    EXPECT_GT(CountOf(wide, "startDeluxeLine 4 0,0,0,255 0 1"), 0) << threeD;
    EXPECT_TRUE(views_[0].port.calls.empty());
  }
}

TEST_F(GraphDrawTest, MessagesCentreOrSitAtTheBottomLeft) {
  ObjHandle g = SquareGraph();
  PrepareGraph(g);
  RecordingPort port(Zone{0, 0, 400, 400, 0, 0});
  DrawGraphMessage(MakeGraphDrawContext(port), "abcd", 'c');  // 32 x 13 with the fixed metrics
  EXPECT_TRUE(Has(port, "eraseZone 83,92,117,107"));
  EXPECT_TRUE(Has(port, "drawDeluxeString \"abcd\" 0 84 103"));
  DrawGraphMessage(MakeGraphDrawContext(port), "abcd", 'b');
  EXPECT_TRUE(Has(port, "eraseZone 2,183,36,198"));
  DrawGraphMessage(MakeGraphDrawContext(port), "abcd", 'x');
  ASSERT_EQ(checks_.size(), 1u);
  EXPECT_EQ(checks_[0], "DrawGraphMessage");
  checks_.clear();
}

TEST_F(GraphDrawTest, ResetSamplesSpreadsCurvesAgainInsideGroups) {
  ObjHandle g = SquareGraph();
  ObjHandle group = NewCaseTheory();
  InsertChild(g, ChildCount(g), group);
  ObjHandle curve = AddDiagonal(group);
  RecordingPort port(Zone{0, 0, 400, 400, 0, 0});
  RenderGraph(MakeGraphDrawContext(port), g);
  ASSERT_NE(PointArrayKind(ItemPointArray(curve)), kPointsFresh);
  ResetGraphSamples(g);
  EXPECT_EQ(PointArrayKind(ItemPointArray(curve)), kPointsFresh);
}

}  // namespace
}  // namespace calvora

namespace calvora {
namespace {

using graphs_test::MeasuringOn;
using graphs_test::TypesetStack;
using graphs_test::TypesetUnderFrame;

std::string FrameCall(const Zone& z) { return "frameZone " + testing::ZoneText(z) + " 1 0,0,0,255 0 1"; }

// A square graph whose sentence and details are typeset on a recording port standing in for
// the measuring port: its metrics are fixed, and its log of measures shows whether a draw
// pass measured again.
class GraphTypesetTest : public GraphDrawTest {
 protected:
  static constexpr std::uint8_t kBoth = kGraphShowSentence | kGraphShowDetails;
  ObjHandle Shown(std::uint8_t parts) {
    ObjHandle g = SquareGraph();
    SetGraphFlags(g, parts, kBoth);
    return g;
  }
  // What the typesetting gives the graph's parts under its 200 x 200 frame.
  TypesetStack Typeset(ObjHandle g) {
    const std::uint8_t parts = GraphFlags(g);
    return TypesetUnderFrame(g, 200, 200, parts & kGraphShowSentence, parts & kGraphShowDetails);
  }
  // The baselines of the texts drawn on the port ("drawDeluxeString text font x y colour mode").
  static std::vector<int> TextBaselines(const RecordingPort& port) {
    std::vector<int> out;
    for (const std::string& c : port.calls) {
      if (c.rfind("drawDeluxeString", 0) != 0) continue;
      std::size_t end = c.rfind(' ');
      end = c.rfind(' ', end - 1);
      const std::size_t start = c.rfind(' ', end - 1) + 1;
      out.push_back(std::stoi(c.substr(start, end - start)));
    }
    return out;
  }
  bool Painted(const RecordingPort& port, const std::string& call) const {
    for (const std::string& c : port.calls)
      if (c == call) return true;
    return false;
  }
  // The sentence's frame on the port: from under the plot to above the first range line
  // (to the item's bottom when the details are hidden), across the item.
  Zone SentenceFrame(ObjHandle g, int itemWidth, int itemBottom) const {
    const int bottom = (GraphFlags(g) & kGraphShowDetails) ? ObjPtr(GraphRange(g, 0))->box.top - m_.margin - m_.pad
                                                          : itemBottom;
    return Zone{m_.pad, 200 + 2 * m_.pad, itemWidth - m_.pad, bottom - m_.pad, 0, 0};
  }

  RecordingPort measure_;
  MeasuringOn measuring_{measure_};
  const GraphMetrics m_ = MetricsForScale(16);
};

TEST_F(GraphTypesetTest, LayoutStacksFrameSentenceAndDetails) {
  const std::uint8_t cases[] = {0, kGraphShowSentence, kGraphShowDetails, kBoth};
  for (std::uint8_t parts : cases) {
    ObjHandle g = Shown(parts);
    const TypesetStack t = Typeset(g);
    int width = 200 + m_.pad, height = 200 + m_.pad;
    if (parts & kGraphShowSentence) {
      EXPECT_GT(t.sentence.bottom - t.sentence.top, 0) << "the sentence is typeset";
      width = std::max(width, t.sentence.right);
      height = t.sentence.bottom + m_.lineGap;
    }
    if (parts & kGraphShowDetails) {
      EXPECT_GT(t.details.bottom, height) << "the details are typeset";
      width = std::max(width, t.details.width);
      height = t.details.bottom + m_.margin;
    }
    const GraphSize size = SizeGraph(g);
    EXPECT_EQ(size.width, width) << int(parts);
    EXPECT_EQ(size.height, height) << int(parts);
    // Hidden from the notebook's layout, unless the graph's own typesetting shows them.
    EXPECT_EQ(bool(ObjPtr(GraphRange(g, 0))->flags & kFlagHidden), !(parts & kGraphShowDetails));
    EXPECT_EQ(bool(ObjPtr(GraphAnimation(g, kAnimSentence))->flags & kFlagHidden),
              !(parts & kGraphShowSentence));
  }
}

TEST_F(GraphTypesetTest, PaintingFramesTheSentenceAndTheDetailsUnderThePlot) {
  ObjHandle g = Shown(kBoth);
  AddDiagonal(g);
  const TypesetStack t = Typeset(g);
  ASSERT_GE(t.details.firstItemTop, 0);
  const GraphSize size = SizeGraph(g);
  PlaceItem(g, Zone{0, 0, 500, size.height, 0, 0});
  RecordingPort port(Zone{0, 0, 600, 400, 0, 0});
  DrawGraphFrame(MakeGraphDrawContext(port), g);
  const Zone sentence = SentenceFrame(g, size.width, size.height);
  EXPECT_TRUE(Painted(port, "eraseZone " + testing::ZoneText(Zone{0, 201, size.width, sentence.bottom + 1, 0, 0})))
      << ::testing::PrintToString(port.calls);
  EXPECT_TRUE(Painted(port, FrameCall(sentence)));
  EXPECT_TRUE(Painted(port, "eraseZone " + testing::ZoneText(Zone{0, sentence.bottom + 1, size.width, size.height, 0, 0})));
  // The details' frame, with the rule between the range lines and the items.
  const Zone details{1, sentence.bottom + 2, size.width - 1, size.height - 1, 0, 0};
  const int rule = t.details.firstItemTop - m_.margin;
  EXPECT_TRUE(Painted(port, "paintZone " + testing::ZoneText(Zone{1, rule, size.width - 1, rule + 1, 0, 0}) +
                                " 0,0,0,255"));
  EXPECT_TRUE(Painted(port, FrameCall(details)));
  // The typeset texts are drawn inside their frames.
  auto textsIn = [&](const Zone& z) {
    int n = 0;
    for (int y : TextBaselines(port)) n += y > z.top && y < z.bottom;
    return n;
  };
  EXPECT_GT(textsIn(sentence), 0);
  EXPECT_GT(textsIn(details), 0);
  // The strip right of the frame, the item being wider.
  EXPECT_TRUE(Painted(port, "eraseZone 201,0,500,202"));
}

TEST_F(GraphTypesetTest, TheDrawPassPaintsWithTheMeasuredLayoutAndMeasuresNothingAgain) {
  ObjHandle g = Shown(kBoth);
  PlaceItem(g, Zone{0, 0, 500, 400, 0, 0});
  RecordingPort port(Zone{0, 0, 600, 500, 0, 0});
  const GraphDrawContext ctx = MakeGraphDrawContext(port);
  const GraphSize size = SizeGraph(g);
  const Zone kept = SentenceFrame(g, size.width, size.height);
  const int laidOut = GraphTypesetCount();
  measure_.measures.clear();
  DrawGraphFrame(ctx, g);
  DrawGraphFrame(ctx, g);
  EXPECT_EQ(GraphTypesetCount(), laidOut);
  EXPECT_TRUE(measure_.measures.empty()) << ::testing::PrintToString(measure_.measures);
  EXPECT_TRUE(Painted(port, FrameCall(kept)));
  // The next measure pass lays the sentence and the details out again.
  SizeGraph(g);
  EXPECT_EQ(GraphTypesetCount(), laidOut + 2);
  // A part switched off since the measure pass: the kept layout is not the graph's any more
  // and the draw pass lays the item out itself.
  port.calls.clear();
  SetGraphFlags(g, 0, kGraphShowDetails);
  DrawGraphFrame(ctx, g);
  EXPECT_EQ(GraphTypesetCount(), laidOut + 3);
  const GraphSize alone = SizeGraph(g);
  EXPECT_TRUE(Painted(port, FrameCall(SentenceFrame(g, alone.width, 400))));
}

}  // namespace
}  // namespace calvora
