// The redraw queue: painting queues an image-less graph once, each tick renders one graph
// (the latest queued first), placeholders stand in when graphs are not redrawn by
// themselves, and invalidation and flushing drop the images.
#include "graphs/drawing/redraw_queue.h"
#include "support/core_doubles.h"

#include <gtest/gtest.h>

#include <string>

#include "algebra/commands/steps/conclusions.h"
#include "algebra/record/conclusion.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_tree.h"
#include "core/text/resstrings.h"
#include "core/user_abort.h"
#include "graphs/drawing/graph_draw.h"
#include "graphs/drawing/graph_image.h"
#include "graphs/drawing/graph_image_render.h"
#include "graphs/graph_draw_context.h"
#include "graphs/graph_draw_fixture.h"
#include "graphs/model/graph_node.h"
#include "graphs/motion/animation_state.h"
#include "graphs/sampling/plot_points.h"
#include "notebook/notebook.h"

namespace calvora {
namespace {

using graphs_test::GraphDrawTest;

class RedrawQueue : public GraphDrawTest {
 protected:
  void Paint(ObjHandle g, int view = 0) {
    DrawPlotArea(MakeGraphDrawContext(views_[view].port), g);
  }
  int Queued() {
    int n = 0;
    oStack& q = notebook_->graphQueue;
    std::vector<ObjHandle> held;
    while (!q.isEmpty()) held.push_back(q.pop());
    for (auto it = held.rbegin(); it != held.rend(); ++it) q.push(*it);
    n = static_cast<int>(held.size());
    return n;
  }
};

TEST_F(RedrawQueue, PaintsQueueOnceAndATickRendersOneGraph) {
  ShowViews(1);
  ObjHandle g = SquareGraph();
  AddDiagonal(g);
  Paint(g);
  Paint(g);
  EXPECT_EQ(Queued(), 1);
  EXPECT_TRUE(Drew(0, GetResString(kMsgGraphWaiting)));
  EXPECT_TRUE(ImageQueuedGraph(*notebook_));
  EXPECT_NE(FindCachedPixmap(g), nullptr);
  EXPECT_FALSE(ImageQueuedGraph(*notebook_));
  // The next paint copies the image.
  views_[0].port.calls.clear();
  Paint(g);
  ASSERT_EQ(views_[0].port.calls.size(), 1u);
  EXPECT_EQ(views_[0].port.calls[0], "restorePix 0 0");
  EXPECT_EQ(Queued(), 0);
}

TEST_F(RedrawQueue, TheLatestQueuedGraphIsRenderedFirst) {
  ShowViews(1);
  ObjHandle a = SquareGraph(), b = SquareGraph();
  Paint(a);
  Paint(b);
  ImageQueuedGraph(*notebook_);
  EXPECT_NE(FindCachedPixmap(b), nullptr);
  EXPECT_EQ(FindCachedPixmap(a), nullptr);
  ImageQueuedGraph(*notebook_);
  EXPECT_NE(FindCachedPixmap(a), nullptr);
}

TEST_F(RedrawQueue, PlaceholderStandsInWhenGraphsAreNotRedrawnByThemselves) {
  struct Case {
    bool holdRedraw;
    bool ripple;
    std::uint8_t flags;
    int message;  // 0: queued
  } cases[] = {
      {true, true, 0, kMsgClickToRedraw},
      {true, true, kGraphShowSentence, kMsgClickToAnimate},
      {false, false, 0, kMsgClickToRedraw},
      {true, true, kGraphRenderRequested, 0},
      {false, true, 0, 0},
  };
  ShowViews(1);
  for (const Case& c : cases) {
    notebook_->settings.holdGraphRedraw = c.holdRedraw;
    notebook_->settings.rippleImmediately = c.ripple;
    ObjHandle g = SquareGraph();
    SetGraphFlags(g, c.flags, static_cast<std::uint8_t>(~c.flags));
    views_[0].port.calls.clear();
    Paint(g);
    if (c.message) {
      EXPECT_TRUE(Drew(0, GetResString(c.message))) << c.message;
      EXPECT_FALSE(Calls(0, "lineTo").empty());  // the hatching
      EXPECT_EQ(Queued(), 0);
    } else {
      EXPECT_EQ(Queued(), 1);
      while (!notebook_->graphQueue.isEmpty()) notebook_->graphQueue.pop();
    }
  }
}

TEST_F(RedrawQueue, RedrawChangedGraphsRequestsEveryGraphWithoutImage) {
  ShowViews(1);
  notebook_->settings.holdGraphRedraw = 1;
  ObjHandle drawn = SquareGraph(), waiting = SquareGraph();
  ObjHandle group = NewCaseTheory();
  AddItem(group);
  ObjHandle inGroup = NewGraph2D(Range(0, 1), Range(0, 1));
  InsertChild(group, ChildCount(group), inGroup);
  ImageOneGraph(drawn);
  SetGraphFlags(waiting, 0, kGraphRenderRequested);
  SetGraphFlags(inGroup, 0, kGraphRenderRequested);
  Paint(waiting);
  EXPECT_EQ(Queued(), 0);
  RedrawChangedGraphs();
  EXPECT_TRUE(GraphFlags(waiting) & kGraphRenderRequested);
  EXPECT_TRUE(GraphFlags(inGroup) & kGraphRenderRequested);
  EXPECT_FALSE(GraphFlags(drawn) & kGraphRenderRequested);
  EXPECT_NE(FindCachedPixmap(drawn), nullptr);
  Paint(waiting);
  EXPECT_EQ(Queued(), 1);
  EXPECT_TRUE(ImageQueuedGraph(*notebook_));
  EXPECT_NE(FindCachedPixmap(waiting), nullptr);
}

TEST_F(RedrawQueue, InvalidationDropsImageDependenciesAndSamples) {
  ShowViews(2);
  ObjHandle g = SquareGraph();
  ObjHandle curve = AddDiagonal(g);
  ObjHandle given = AddStatement("=(@a, 1)");
  ImageOneGraph(g);
  ASSERT_NE(FindCachedPixmap(g), nullptr);
  AddConting(g, given);
  ASSERT_EQ(GetContings(g).size(), 1u);
  ASSERT_NE(PointArrayKind(ItemPointArray(curve)), kPointsFresh);
  InvalidateGraph(g, false);
  EXPECT_EQ(FindCachedPixmap(g), nullptr);
  EXPECT_TRUE(GetContings(g).empty());
  EXPECT_EQ(PointArrayKind(ItemPointArray(curve)), kPointsFresh);
  EXPECT_FALSE(GraphFlags(g) & kGraphRenderRequested);
  // Always-redraw is on: both views are invalidated over the frame.
  ASSERT_EQ(env_.invalidated.size(), 2u);
  EXPECT_EQ(env_.invalidated[0].right, 200);
  InvalidateGraph(g, true);
  EXPECT_TRUE(GraphFlags(g) & kGraphRenderRequested);
}

TEST_F(RedrawQueue, AnInvalidationDuringRenderingIsDropped) {
  ShowViews(1);
  static ObjHandle rendering;
  ObjHandle g = SquareGraph();
  rendering = g;
  AddDiagonal(g);
  // The poll for Escape after each item drawn reports a change of the graph.
  {
    test::AbortPoll changes([] { InvalidateGraph(rendering, true); });
    ImageOneGraph(g);
  }
  EXPECT_NE(FindCachedPixmap(g), nullptr);
  EXPECT_FALSE(GraphFlags(g) & kGraphRenderRequested);
  EXPECT_TRUE(env_.invalidated.empty());
}

TEST_F(RedrawQueue, DeDrawWithoutAlwaysRedrawDrawsThePlaceholderAtOnce) {
  ShowViews(1);
  notebook_->settings.holdGraphRedraw = 1;
  ObjHandle g = SquareGraph();
  SetGraphFlags(g, kGraphShowSentence, 0);
  ImageOneGraph(g);
  // The graph's animation is paused with its frames kept.
  AnimationState& a = Animation();
  a.paused = g;
  a.frames.resize(3);
  views_[0].port.calls.clear();
  DeDrawGraph(g, false);
  EXPECT_TRUE(env_.invalidated.empty());
  EXPECT_TRUE(Drew(0, GetResString(kMsgClickToAnimate)));
  EXPECT_EQ(FindCachedPixmap(g), nullptr);
  EXPECT_EQ(a.paused, kNoObj);  // the animation forgot its frames
  EXPECT_TRUE(a.frames.empty());
  DeDrawGraph(g, true);
  EXPECT_EQ(env_.invalidated.size(), 1u);
}

TEST_F(RedrawQueue, FlushForgetsEveryImageAndInvalidatesTheViews) {
  ShowViews(2);
  ObjHandle a = SquareGraph(), b = SquareGraph();
  ImageOneGraph(a);
  ImageOneGraph(b);
  ASSERT_EQ(CachedImageCount(), 2);
  FlushGraphImages(*notebook_);
  EXPECT_EQ(CachedImageCount(), 0);
  EXPECT_EQ(views_[0].invalidations, 1);
  EXPECT_EQ(views_[1].invalidations, 1);
}

TEST_F(RedrawQueue, InvalidateAllReachesGraphsInsideGroups) {
  ShowViews(1);
  ObjHandle top = SquareGraph();
  ObjHandle group = NewCaseTheory();
  AddItem(group);
  ObjHandle inner = NewGraph2D(Range(0, 1), Range(0, 1));
  InsertChild(group, ChildCount(group), inner);
  ImageOneGraph(top);
  ImageOneGraph(inner);
  ASSERT_EQ(CachedImageCount(), 2);
  InvalidateAllGraphs(notebook_->root);
  EXPECT_EQ(CachedImageCount(), 0);
  EXPECT_FALSE(GraphFlags(top) & kGraphRenderRequested);
}

TEST_F(RedrawQueue, GraphsOutsideANotebookReportTheirChecks) {
  ObjHandle loose = NewGraph2D(Range(0, 1), Range(0, 1));
  ImageOneGraph(loose);
  DeDrawGraph(loose, true);
  EXPECT_EQ(checks_, (std::vector<std::string>{"ImageOneGraph", "DeDrawGraph"}));
  checks_.clear();
  DisposeObj(loose);
}

}  // namespace
}  // namespace calvora
