// Laying a notebook out in its views, scrolling to a part of it, and painting it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/knowledge/build_knowledge.h"
#include "core/nodes/constructors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_tree.h"
#include "display/layout/obj_layout.h"
#include "notebook/current_notebook.h"
#include "notebook/notebook.h"
#include "notebook/notebook_layout.h"
#include "notebook_fakes.h"
#include "support/test_ports.h"

namespace calvora {
namespace {

// A view showing the document area {0, 0, 200, 100}; records the scrollable areas asked for.
class ScrollingView : public test::FakeView {
 public:
  using FakeView::FakeView;
  bool isFramed() const override { return framed; }
  Zone visibleZone() const override { return Zone{0, 0, 200, 100, 0, 0}; }
  void setPanorama(int width, int height, const Point* origin, bool) override {
    panoramas.push_back(std::to_string(width) + "x" + std::to_string(height) +
                        (origin ? " at " + std::to_string(origin->x) + "," +
                                      std::to_string(origin->y)
                                : ""));
  }
  void clipToZone(const Zone* zone) override { clips.push_back(zone != nullptr); }
  bool framed = true;
  std::vector<std::string> panoramas;
  std::vector<bool> clips;
};

// A view that draws on a recording port.
class DrawingView : public ScrollingView {
 public:
  using ScrollingView::ScrollingView;
  oGraphPort* drawPort() override { return &port; }
  calvora::testing::RecordingPort port;
};

class TurningGraphs : public test::FakeNotebookServices {
 public:
  void SetTurningGraph(ObjHandle graph) override { turns.push_back(graph ? "turn" : "stop"); }
  void PrepareGraph(ObjHandle) override {
    turns.push_back("prepare");
    RaiseError(626);
  }
  void AnimateGraph(ObjHandle) override { turns.push_back("animate"); }
  std::vector<std::string> turns;
};

class LayoutTest : public ::testing::Test {
 protected:
  LayoutTest() : view_(&nb_), other_(&nb_) {
    nb_.addView(&view_);
    nb_.addView(&other_);
    SetCurrentNotebook(&nb_, &view_);
    SetCurrentFileView(&view_);
    item_ = NewProp(MakeName("x"));
    InsertChild(nb_.root, ChildCount(nb_.root), item_);
  }
  // The root's size after its layout, as the panorama shows it (half a scale unit of margin
  // on each side).
  std::string RootPanorama() const {
    const Zone& box = ObjPtr(nb_.root)->box;
    return std::to_string(box.right + 8) + "x" + std::to_string(box.bottom + 8);
  }
  test::NotebookFakes fakes_;
  Notebook nb_;
  DrawingView view_;
  ScrollingView other_;
  ObjHandle item_;
};

TEST_F(LayoutTest, TheActiveViewScrollsOnlyToWhatIsOutOfSight) {
  // Zones relative to the root, which stands at (8, 8).
  const struct {
    Zone zone;
    const char* at;
  } cases[] = {
      {Zone{2, 2, 42, 22, 0, 0}, ""},                  // in sight: no scrolling
      // Below: the rectangle whole near the top left corner, an eighth of the view's height
      // from it (the left edge stops at the panorama's).
      {Zone{2, 292, 42, 312, 0, 0}, " at 0,288"},
      {Zone{2, 292, 392, 312, 0, 0}, " at 10,288"},    // wider than the view: its left
      {Zone{2, 292, 2, 312, 0, 0}, " at 0,288"},       // a caret: a line of no width
      {Zone{2, 292, 2, 292, 0, 0}, ""},                // a point: nothing to show
  };
  for (const auto& c : cases) {
    view_.panoramas.clear();
    other_.panoramas.clear();
    LayoutViews(nb_.root, kSelWhole, &c.zone);
    EXPECT_EQ(view_.panoramas, (std::vector<std::string>{RootPanorama() + c.at}));
    EXPECT_EQ(other_.panoramas, (std::vector<std::string>{RootPanorama()}));  // lays out only
  }
  // The root was put half a scale unit from the corner, and stays there at a second layout.
  EXPECT_EQ(ObjPtr(nb_.root)->box.left, 8);
  EXPECT_EQ(ObjPtr(nb_.root)->box.top, 8);
  EXPECT_GT(ObjPtr(nb_.root)->box.right, 8);  // the statement was laid out
}

TEST_F(LayoutTest, AGraphAlwaysScrollsToItsCorner) {
  ObjHandle graph = NewObj(kObjGraph2D, 0);
  InsertChild(nb_.root, ChildCount(nb_.root), graph);
  const Zone zone{2, 2, 40, 20, 0, 0};
  LayoutViews(graph, kSelWhole, &zone);
  Zone box;
  ASSERT_TRUE(GetObjAbsBox(graph, &box));
  const std::string at = " at " + std::to_string(box.left + 2) + "," + std::to_string(box.top + 2);
  EXPECT_EQ(view_.panoramas, (std::vector<std::string>{RootPanorama() + at}));
}

TEST_F(LayoutTest, AViewThatIsNotFramedIsOnlyLaidOut) {
  view_.framed = false;
  UpdateViews(item_, kSelWhole);
  EXPECT_TRUE(view_.panoramas.empty());
  EXPECT_EQ(view_.invalidations, 1);
  EXPECT_EQ(other_.invalidations, 1);
  SetCurrentFileView(nullptr);
  LayoutViews(item_, kSelWhole, nullptr);
  EXPECT_EQ(test::NotebookFakes::Checks(), (std::vector<std::string>{"0"}));
}

TEST_F(LayoutTest, NothingIsDrawnBeforeTheKnowledgeIsBuiltThenTheStatementIs) {
  Zone zone{0, 0, 100, 100, 0, 0};
  nb_.draw(zone, &view_);
  EXPECT_TRUE(view_.port.calls.empty());
  BuildKnowledgeQuiet(nb_.root);
  nb_.draw(zone, &view_);
  // The statement reaches the view's port as the picture of its item, copied at the margin
  // where the root stands.
  const auto& calls = view_.port.calls;
  EXPECT_NE(std::find(calls.begin(), calls.end(), "restorePix 8 8"), calls.end())
      << ::testing::PrintToString(calls);
  EXPECT_EQ(ObjPtr(nb_.root)->box.left, 8);
  EXPECT_EQ(view_.clips, (std::vector<bool>{true, false}));
}

TEST_F(LayoutTest, AGraphThatFailsToTurnAfterThePaintStopsTurning) {
  TurningGraphs graphs;
  ScopedServices<NotebookServices> scopedGraphs(graphs);
  BuildKnowledgeQuiet(nb_.root);
  ObjHandle graph = NewObj(kObjGraph3D, 0);
  InsertChild(nb_.root, ChildCount(nb_.root), graph);
  nb_.pendingTurn = graph;
  nb_.pendingAnimation = graph;
  nb_.draw(Zone{0, 0, 10, 10, 0, 0}, &view_);
  EXPECT_EQ(graphs.turns, (std::vector<std::string>{"animate", "turn", "prepare", "stop"}));
  EXPECT_FALSE(nb_.pendingTurn);
  EXPECT_FALSE(nb_.pendingAnimation);
  EXPECT_EQ(PendingError(), 0);
}

}  // namespace
}  // namespace calvora
