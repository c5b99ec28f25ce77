// Tags: the item and its menus, the text item that must follow it, the leader's samples,
// where the text box is placed, and drawing in 2-D and through the 3-D depth sort.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "graphs/axes/graph_tag.h"
#include "graphs/axes/graph_tag_draw.h"
#include "graphs/graphs_services.h"
#include "graphs/model/graph_node.h"
#include "graphs/plot_test_fixture.h"
#include "graphs/render/depth_drawing.h"
#include "graphs/sampling/plot_points.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using graphs_test::PlotTest;

// A display that measures every text as 40 by 20 and records where it draws.
class FakeTagText : public graphs_test::FixtureServices {
 public:
  TypesetSize BeginTagText(ObjHandle text) override {
    ++open;
    texts.push_back(text);
    return TypesetSize{40, 20};
  }
  void DrawTagTextAt(oGraphPort*, ObjHandle, int x, int y) override {
    drawn.push_back(Point{x, y});
    callsBefore.push_back(port->calls.size());
  }
  void EndTagText(ObjHandle) override { --open; }

  int open = 0;
  std::vector<ObjHandle> texts;
  std::vector<Point> drawn;
  std::vector<std::size_t> callsBefore;
  testing::RecordingPort* port = nullptr;
};

class GraphTag : public PlotTest {
 protected:
  void SetUp() override {
    PlotTest::SetUp();
    text_.port = &port_;
  }
  void TearDown() override {
    EXPECT_EQ(text_.open, 0) << "every layout is put back";
    PlotTest::TearDown();
  }
  // A tag at the position with its text item one level deeper right after it.
  ObjHandle Tag(ObjHandle graph, const std::string& position, const std::string& pointer = "?",
                bool withText = true) {
    ObjHandle tag = InGraph(graph, NewGraphTag(test::BuildTree(position), test::BuildTree(pointer),
                                               SamplingExponent(graph)));
    if (withText) InsertSubProp(NewTextItemNode(nullptr), tag);
    return tag;
  }
  void SetAlignment(ObjHandle tag, int item) { TagStyleOf(tag)->alignment = TagAlignmentButton(item); }
  void ShowLeader(ObjHandle tag) { TagStyleOf(tag)->leader = TagLeaderButton(1); }

  FakeTagText text_;
  ScopedServices<GraphsServices> scopedText_{text_};
};

TEST_F(GraphTag, NewTagIsCentredWithoutLeader) {
  ObjHandle tag = NewGraphTag(test::BuildTree("m(0, 0)"), test::BuildTree("m(1, 1)"), 5);
  EXPECT_EQ(TypeOf(tag), kObjTag);
  EXPECT_EQ(ChildCount(tag), 3);
  EXPECT_EQ(PointCount(ItemPointArray(tag)), 96);
  const TagStyle* s = TagStyleOf(tag);
  EXPECT_EQ(s->alignment.command, 21510);
  EXPECT_EQ(s->alignment.value, 22);
  EXPECT_EQ(s->leader.command, 21762);
  EXPECT_EQ(s->leader.value, 0);
  EXPECT_EQ(s->colourBytes, (Rgba{128, 64, 128, 255}));
  EXPECT_FALSE(TagLeaderShown(tag));
  DisposeObj(tag);
}

TEST_F(GraphTag, MenuValuesAreRowAndColumn) {
  const int values[] = {11, 12, 13, 0, 21, 22, 23, 0, 31, 32, 33, 0};
  for (int item = 1; item <= 12; ++item) EXPECT_EQ(TagAlignmentValue(item), values[item - 1]);
  EXPECT_EQ(TagLeaderValue(1), kTagLeaderShown);
  EXPECT_EQ(TagLeaderValue(2), kTagNoLeader);
}

TEST_F(GraphTag, TheTextItemMustFollowOneLevelDeeper) {
  ObjHandle g = Plot2D(0, 1, 0, 1);
  ObjHandle good = Tag(g, "m(0.5, 0.5)");
  EXPECT_EQ(GetTextComment1(good), GetChild(g, IndexInParent(good) + 1));

  ObjHandle flat = Tag(g, "m(0.5, 0.5)", "?", false);
  AppendProp(NewTextItemNode(nullptr), g);  // same level, not indented
  EXPECT_EQ(Raised([&] { GetTextComment1(flat); }), kMsgTagNeedsComment);

  ObjHandle beforeStatement = Tag(g, "m(0.5, 0.5)", "?", false);
  InsertSubProp(NewProp(test::BuildTree("=(@x, 1)")), beforeStatement);
  EXPECT_EQ(Raised([&] { GetTextComment1(beforeStatement); }), kMsgTagNeedsComment);

  ObjHandle last = Tag(g, "m(0.5, 0.5)", "?", false);
  EXPECT_EQ(Raised([&] { DrawTag(ctx_, last); }), kMsgTagNeedsComment);

  ObjHandle loose = NewGraphTag(test::BuildTree("m(0, 0)"), test::BuildTree("?"), 5);
  EXPECT_EQ(Raised([&] { GetTextComment1(loose); }), kMsgTagNeedsComment);
  ASSERT_EQ(checks_.size(), 1u);
  EXPECT_EQ(checks_[0], "GetTextComment1");
  checks_.clear();
  DisposeObj(loose);
}

TEST_F(GraphTag, LeaderRecordsFollowTheSwitchAndTheResolution) {
  ObjHandle g = Plot2D(0, 1, 0, 1);
  ObjHandle tag = Tag(g, "m(0.5, 0.5)", "m(0, 0)");
  ResizeTagSamples(tag);
  EXPECT_EQ(PointCount(ItemPointArray(tag)), 1);
  ShowLeader(tag);
  ResizeTagSamples(tag);
  EXPECT_EQ(PointCount(ItemPointArray(tag)), 32);
  SetSamplingExponent(g, 3);
  ReplaceItemPointArray(tag, kNoObj);  // a dropped sample store is made again
  ResizeTagSamples(tag);
  EXPECT_EQ(PointCount(ItemPointArray(tag)), 8);
}

TEST_F(GraphTag, AlignmentPutsThatPointOfTheBoxOnThePosition) {
  struct Case {
    int item;
    Point origin;
  } cases[] = {{1, {300, 300}}, {6, {280, 290}}, {11, {260, 280}}, {3, {260, 300}},
               {9, {300, 280}}};
  ObjHandle g = Plot2D(0, 1, 0, 1);
  ObjHandle tag = Tag(g, "m(0.5, 0.5)");
  for (const Case& c : cases) {
    text_.drawn.clear();
    SetAlignment(tag, c.item);
    NoRaise([&] { DrawTag(ctx_, tag); });
    ASSERT_EQ(text_.drawn.size(), 1u);
    EXPECT_EQ(text_.drawn[0].x, c.origin.x) << "item " << c.item;
    EXPECT_EQ(text_.drawn[0].y, c.origin.y) << "item " << c.item;
  }
  EXPECT_EQ(text_.texts.back(), GetTextComment1(tag));
  // A value none of the nine centres the text.
  TagStyleOf(tag)->alignment.value = 40;
  text_.drawn.clear();
  NoRaise([&] { DrawTag(ctx_, tag); });
  EXPECT_EQ(text_.drawn[0].x, 280);
}

TEST_F(GraphTag, APositionFarOutsideDrawsNoText) {
  ObjHandle g = Plot2D(0, 1, 0, 1);
  ObjHandle tag = Tag(g, "m(100, 100)", "m(0, 0)");
  ShowLeader(tag);
  NoRaise([&] { DrawTag(ctx_, tag); });
  EXPECT_TRUE(text_.drawn.empty());
  EXPECT_TRUE(port_.calls.empty()) << "the leader goes with it";
}

TEST_F(GraphTag, TheLeaderIsDrawnFirstAndRunsToThePointer) {
  ObjHandle g = Plot2D(0, 1, 0, 1);
  ObjHandle tag = Tag(g, "m(0.5, 0.5)", "m(0, 0)");
  ShowLeader(tag);
  NoRaise([&] { DrawTag(ctx_, tag); });
  std::vector<Segment> segments = Segments();
  ASSERT_EQ(segments.size(), 31u);
  ASSERT_EQ(text_.drawn.size(), 1u);
  EXPECT_EQ(text_.callsBefore[0], port_.calls.size()) << "the text lies over its leader";
  Point lo{600, 0}, hi{0, 600};
  for (const Segment& s : segments) {
    lo = Point{std::min({lo.x, s.from.x, s.to.x}), std::max({lo.y, s.from.y, s.to.y})};
    hi = Point{std::max({hi.x, s.from.x, s.to.x}), std::min({hi.y, s.from.y, s.to.y})};
  }
  EXPECT_EQ(lo.x, 0);
  EXPECT_EQ(lo.y, 600);
  EXPECT_EQ(hi.x, 300);
  EXPECT_EQ(hi.y, 300);
  EXPECT_EQ(Calls("startDeluxeLine").front(), "startDeluxeLine 1 128,64,128,255 0 1");
}

TEST_F(GraphTag, ThreeDimensionalGraphHoldingOnlyATag) {
  ObjHandle g = Plot3D(0, 1, 0, 1, 0, 1);
  ObjHandle tag = Tag(g, "m(0.5, 0.5, 0.5)", "m(0, 0, 0)");
  ShowLeader(tag);
  TagDepthSource source(ctx_, tag);
  DepthElementSource* sources[] = {&source};
  std::size_t drawn = 0;
  NoRaise([&] { drawn = DrawDepthSorted(sources, nullptr, [] {}); });
  EXPECT_EQ(drawn, 32u);
  EXPECT_EQ(text_.drawn.size(), 1u);
  EXPECT_EQ(Calls("lineTo").size(), 31u);
}

}  // namespace
}  // namespace calvora
