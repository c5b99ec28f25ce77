// Graphs made in a real notebook window through the program's own start-up wiring, as a user
// makes them: a statement typed, selected, and the graph key pressed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/placement.h"
#include "graphs/drawing/graph_image.h"
#include "graphs/model/graph_lookup.h"
#include "graphs/model/graph_node.h"
#include "platform/surfaces/bitmap.h"
#include "platform/windows/key_event.h"
#include "../startup/real_window_fixture.h"

namespace calvora {
namespace {

class GraphsInWindow : public test::RealWindowTest {
 protected:
  // Types the statement (keys as in Type; '>' is the Right arrow), selects it whole and
  // presses Ctrl+G; the new graph, or none.
  ObjHandle GraphOfTyped(const std::string& keys) {
    for (char c : keys) {
      if (c == '>') Press(platform::kVkRight);
      else Type(std::string(1, c), true);
    }
    Press('A', platform::kModCtrl);
    Press('G', platform::kModCtrl);
    PaintNow();
    return FirstGraphIn(Nb().root);
  }
};

TEST_F(GraphsInWindow, ANewGraphIsDrawnInItsPlaceBelowItsStatement) {
  dialogAnswer_ = 1;
  platform::SimulateResize(Native(), 550, 300);
  PaintNow();
  ObjHandle graph = GraphOfTyped("y=x^3>-x");
  for (int i = 0; i < 5; ++i) PaintNow();
  ASSERT_TRUE(graph);
  ObjHandle statement = GetChild(Nb().root, IndexInParent(graph) - 1);
  const Zone g = GraphItemAbsoluteBox(graph);
  const Zone s = GraphItemAbsoluteBox(statement);
  EXPECT_GE(g.top, s.bottom);
}

// A subscripted name defined by the typed equation is graphed through its definition: a
// curve, and no box saying the value is not a real number.
TEST_F(GraphsInWindow, TheGraphOfASubscriptedNameFollowsItsDefinition) {
  dialogAnswer_ = 1;
  ObjHandle graph = GraphOfTyped("y_1>=x^2>-3");
  ASSERT_TRUE(graph);
  EXPECT_FALSE(GraphItemsOfKind(graph, kObjCurve).empty());
  EXPECT_TRUE(boxes_.empty()) << ::testing::PrintToString(boxes_);
}

// Resizing the window while a graph is on the screen: once the timer has rendered it again,
// the graph is whole, with nothing left in its frame of what the window showed there before.
TEST_F(GraphsInWindow, AGraphIsWholeAgainAfterTheWindowIsResized) {
  dialogAnswer_ = 1;
  ObjHandle graph = GraphOfTyped("y=x^3>-x");
  ASSERT_TRUE(graph);
  // A click on the last declaration's name: the graph is not selected (drawn inverted) any more.
  ObjHandle root = Nb().root;
  ClickOn(GetChild(GetChild(root, IndexInParent(graph) - 2), 0));
  for (const auto& [w, h] : {std::pair{400, 260}, std::pair{760, 520}, std::pair{560, 380}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    platform::SimulateResize(Native(), w, h);
    PaintNow();
    for (int i = 0; i < 50 && view_->tick(); ++i) {
    }
    PaintNow();
    EXPECT_TRUE(FindCachedPixmap(graph)) << "the graph has its picture";
    const Zone z = WindowBox(graph);
    const auto* image = platform::WindowImage(Native().id());
    int black = 0, seen = 0;
    for (int y = std::max(z.top, 0); y < std::min(z.bottom, h); ++y)
      for (int x = std::max(z.left, 0); x < std::min(z.right, w); ++x) {
        const platform::Rgba p = image->pixel(x, y);
        black += p.r == 0 && p.g == 0 && p.b == 0;
        ++seen;
      }
    EXPECT_GT(seen, 0);
    EXPECT_LT(black, seen / 20) << "a curve, axes and labels: little black ink";
  }
}

// Make Table (Ctrl+T, the dialog answered OK) on a typed square: the window's own repaint, with
// no paint of the whole window asked for, shows the notebook as a full paint does.
TEST_F(GraphsInWindow, AfterMakeTableTheWindowRepaintsAllThatChanged) {
  // The dialog's own OK button, as the user clicks it.
  onDialog_ = [](platform::DialogHandle dialog, int) { platform::SimulateButton(dialog, 1); };
  platform::SimulateResize(Native(), 550, 250);
  PaintNow();
  Type("x^2", true);
  Ctrl('A');
  PaintNow();
  Ctrl('T');
  platform::ProcessPendingEvents();
  Native().updateNow();
  platform::ProcessPendingEvents();
  ASSERT_FALSE(dialogs_.empty()) << "the new-table dialog was shown";
  const auto* image = platform::WindowImage(Native().id());
  const int w = Native().contentWidth(), h = Native().contentHeight();
  std::vector<platform::Rgba> own;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) own.push_back(image->pixel(x, y));
  PaintNow();
  int differ = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const platform::Rgba a = own[static_cast<std::size_t>(y * w + x)], b = image->pixel(x, y);
      differ += a.r != b.r || a.g != b.g || a.b != b.b;
    }
  EXPECT_EQ(differ, 0);
  ObjHandle table = kNoObj;
  for (int i = FirstProp(Nb().root); i < ChildCount(Nb().root); ++i)
    if (TypeOf(GetChild(Nb().root, i)) == 'N') table = GetChild(Nb().root, i);
  ASSERT_TRUE(table) << "a table was made";
  const Zone box = WindowBox(table);
  EXPECT_LT(box.top, h) << "the window shows the new table";
  EXPECT_GT(box.bottom, 0);
}

// Make Table while the window system draws the notebook behind the new-table dialog (as it
// does when the dialog covers the window and goes away): the table still gets its place in
// the layout, the window's scrolling extent grows to hold it, and the window scrolls to it.
TEST_F(GraphsInWindow, AfterMakeTableOverAWindowDrawnBehindItsDialogTheTableIsShown) {
  onDialog_ = [this](platform::DialogHandle dialog, int) {
    view_->invalidate();
    Native().updateNow();
    platform::SimulateButton(dialog, 1);
  };
  platform::SimulateResize(Native(), 550, 250);
  PaintNow();
  Type("x^2", true);
  Ctrl('A');
  PaintNow();
  Ctrl('T');
  platform::ProcessPendingEvents();
  Native().updateNow();
  platform::ProcessPendingEvents();
  ASSERT_EQ(dialogs_.size(), 1u) << "the new-table dialog was shown";
  ObjHandle table = kNoObj;
  for (int i = FirstProp(Nb().root); i < ChildCount(Nb().root); ++i)
    if (TypeOf(GetChild(Nb().root, i)) == kObjTableFunction) table = GetChild(Nb().root, i);
  ASSERT_TRUE(table) << "a table was made";
  Zone box;
  ASSERT_TRUE(GetObjAbsBox(table, &box)) << "the table is laid out";
  EXPECT_GT(box.bottom, box.top);
  EXPECT_GE(view_->panoramaHeight, box.bottom) << "the window can scroll to the table's end";
  const Zone visible = view_->visibleZone();
  EXPECT_LT(box.top, visible.bottom) << "the table is below the window";
  EXPECT_GT(box.bottom, visible.top) << "the table is above the window";
}

}  // namespace
}  // namespace calvora
