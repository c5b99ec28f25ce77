// Tags: the item and its menus, the text item that must follow it, the leader's samples,
// where the text box is placed, and drawing in 2-D and through the 3-D depth sort.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "display/display_settings.h"
#include "display/items/text_items.h"
#include "graphs/axes/graph_tag.h"
#include "graphs/axes/graph_tag_draw.h"
#include "graphs/graphs_services.h"
#include "graphs/model/graph_node.h"
#include "graphs/plot_test_fixture.h"
#include "graphs/render/depth_drawing.h"
#include "graphs/sampling/plot_points.h"
#include "ports/ports/port.h"
#include "support/test_ports.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using graphs_test::kHidden;
using graphs_test::PlotTest;

class GraphTag : public PlotTest {
 protected:
  void SetUp() override {
    PlotTest::SetUp();
    Ports().measurePort = &measure_;  // the fixture puts its own back
  }
  // A tag at the position with its text item one level deeper right after it.
  ObjHandle Tag(ObjHandle graph, const std::string& position, const std::string& pointer = "?",
                bool withText = true) {
    ObjHandle tag = InGraph(graph, NewGraphTag(test::BuildTree(position), test::BuildTree(pointer),
                                               SamplingExponent(graph)));
    if (withText) InsertSubProp(NewTextItemFromString("tag", 0, 'c'), tag);
    return tag;
  }
  void SetAlignment(ObjHandle tag, int item) { TagStyleOf(tag)->alignment = TagAlignmentButton(item); }
  void ShowLeader(ObjHandle tag) { TagStyleOf(tag)->leader = TagLeaderButton(1); }

  // The text item's size measured on the fixed-metric port, as the tag lays it out.
  TypesetSize TextSize(ObjHandle tag) {
    ObjHandle text = GetTextComment1(tag);
    DisplayContext ctx(measure_, CurrentDisplaySettings());
    RelayoutTextItem(text);
    const LayoutSize size = SizeTextItem(ctx, text);
    return TypesetSize{size.width, size.height};
  }

  // The top-left corner of the text item's first drawing: the top of the erase of its text
  // area and the area's right edge less the text's width; kHidden when nothing was erased.
  Point TextOrigin(const TypesetSize& size) const {
    for (const std::string& call : Calls("eraseZone")) {
      int l = 0, t = 0, r = 0, b = 0;
      if (std::sscanf(call.c_str(), "eraseZone %d,%d,%d,%d", &l, &t, &r, &b) == 4)
        return Point{r - size.width, t};
    }
    return kHidden;
  }
  // The index of the first recorded call of the text's drawing.
  std::size_t FirstTextCall() const {
    for (std::size_t i = 0; i < port_.calls.size(); ++i)
      if (port_.calls[i].rfind("eraseZone", 0) == 0) return i ? i - 1 : 0;  // its setColors
    return port_.calls.size();
  }

  static std::vector<int> Corners(const Zone& z) { return {z.left, z.top, z.right, z.bottom}; }
  // The strokes in the tag's colour among the first n recorded calls.
  std::size_t LeaderStrokes(std::size_t n) const {
    std::size_t strokes = 0;
    for (std::size_t i = 0; i < n && i < port_.calls.size(); ++i)
      if (port_.calls[i].rfind("startDeluxeLine 1 128,64,128,255", 0) == 0) ++strokes;
    return strokes;
  }

  testing::FixedMetricsPort measure_;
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
  ObjHandle g = Plot2D(0, 1, 0, 1);
  ObjHandle tag = Tag(g, "m(0.5, 0.5)");
  const TypesetSize size = TextSize(tag);
  ASSERT_GT(size.width, 0);
  ASSERT_GT(size.height, 0);
  const int w = size.width, h = size.height;
  struct Case {
    int item;
    Point origin;
  } cases[] = {{1, {300, 300}},
               {6, {300 - w / 2, 300 - h / 2}},
               {11, {300 - w, 300 - h}},
               {3, {300 - w, 300}},
               {9, {300, 300 - h}}};
  for (const Case& c : cases) {
    port_.calls.clear();
    SetAlignment(tag, c.item);
    NoRaise([&] { DrawTag(ctx_, tag); });
    const Point at = TextOrigin(size);
    EXPECT_EQ(at.x, c.origin.x) << "item " << c.item;
    EXPECT_EQ(at.y, c.origin.y) << "item " << c.item;
  }
  // A value none of the nine centres the text.
  TagStyleOf(tag)->alignment.value = 40;
  port_.calls.clear();
  NoRaise([&] { DrawTag(ctx_, tag); });
  EXPECT_EQ(TextOrigin(size).x, 300 - w / 2);
}

TEST_F(GraphTag, DrawingPutsBackTheTextItemsOwnLayout) {
  ObjHandle g = Plot2D(0, 1, 0, 1);
  ObjHandle tag = Tag(g, "m(0.5, 0.5)");
  ObjHandle text = GetTextComment1(tag);
  Obj* o = ObjPtr(text);
  o->box = Zone{1, 2, 3, 4, 0, 0};
  o->flags = static_cast<std::uint8_t>(o->flags & ~kFlagSizeCached);
  NoRaise([&] { DrawTag(ctx_, tag); });
  ASSERT_FALSE(Calls("eraseZone").empty()) << "the text was drawn";
  EXPECT_EQ(Corners(ObjPtr(text)->box), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(ObjPtr(text)->flags & kFlagSizeCached, 0);
  ObjPtr(text)->flags = static_cast<std::uint8_t>(ObjPtr(text)->flags | kFlagSizeCached);
  NoRaise([&] { DrawTag(ctx_, tag); });
  EXPECT_EQ(Corners(ObjPtr(text)->box), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_NE(ObjPtr(text)->flags & kFlagSizeCached, 0);
}

TEST_F(GraphTag, APositionFarOutsideDrawsNoText) {
  ObjHandle g = Plot2D(0, 1, 0, 1);
  ObjHandle tag = Tag(g, "m(100, 100)", "m(0, 0)");
  ShowLeader(tag);
  NoRaise([&] { DrawTag(ctx_, tag); });
  EXPECT_TRUE(port_.calls.empty()) << "neither the text nor the leader";
}

TEST_F(GraphTag, TheLeaderIsDrawnFirstAndRunsToThePointer) {
  ObjHandle g = Plot2D(0, 1, 0, 1);
  ObjHandle tag = Tag(g, "m(0.5, 0.5)", "m(0, 0)");
  ShowLeader(tag);
  NoRaise([&] { DrawTag(ctx_, tag); });
  const std::size_t textStart = FirstTextCall();
  ASSERT_LT(textStart, port_.calls.size()) << "the text is drawn";
  std::vector<Segment> segments = Segments();
  ASSERT_GE(segments.size(), 31u);
  segments.resize(31);  // the text's own rules come after the leader
  EXPECT_EQ(LeaderStrokes(textStart), 31u) << "the text lies over its leader";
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
  EXPECT_NE(TextOrigin(TextSize(tag)).x, kHidden.x) << "the text is drawn";
  EXPECT_EQ(LeaderStrokes(port_.calls.size()), 31u);
}

}  // namespace
}  // namespace calvora
