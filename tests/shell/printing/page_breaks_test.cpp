// The page marks of a notebook window, through the File menu and the keys a user holds.
#include <gtest/gtest.h>

#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/placement.h"
#include "notebook/notebook.h"
#include "notebook/notebook_display.h"
#include "platform/surfaces/bitmap.h"
#include "platform/windows/key_event.h"
#include "platform/surfaces/painter_pool.h"
#include "shell/printing/page_breaks.h"
#include "shell/startup/real_window_fixture.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

class PageBreakMarksTest : public test::RealWindowTest {
 protected:
  void SetUp() override {
    test::RealWindowTest::SetUp();
    ObjHandle root = Nb().root;
    AppendProp(NewProp(test::BuildTree("=(+(1, 2), 3)")), root);
    pageBreak_ = NewObj('B', 0);
    AppendProp(pageBreak_, root);
    AppendProp(NewProp(test::BuildTree("=(+(2, 2), 4)")), root);
    MarkNotebookDirty();
    InvalCurrentNotebook();
  }
  void TearDown() override {
    HoldAltCtrl(false);
    test::RealWindowTest::TearDown();
  }
  void HoldAltCtrl(bool down) {
    if (!view_) return;
    platform::SimulateKeyHold(Native(), platform::kVkControl, down ? platform::kModCtrl : 0, down);
    platform::SimulateKeyHold(Native(), platform::kVkMenu,
                              down ? platform::kModCtrl | platform::kModAlt : 0, down);
    platform::ProcessPendingEvents();
  }
  // How many of the pixels of the row, from the left edge of the notebook to the right edge
  // of the window, are black (the window drawn first).
  int BlackInRow(int y) {
    PaintNow();
    const platform::Bitmap* image = platform::WindowImage(view_->windowPane()->id());
    int black = 0;
    for (int x = 40; x < 680; ++x) {
      const platform::Rgba p = image->pixel(x, y);
      if (p.r < 60 && p.g < 60 && p.b < 60) ++black;
    }
    return black;
  }
  // The most black pixels of a row near the bottom of the page break.
  int BreakLine() {
    const Zone box = WindowBox(pageBreak_);
    int most = 0;
    for (int y = box.bottom - 3; y <= box.bottom + 1; ++y) most = std::max(most, BlackInRow(y));
    return most;
  }

  ObjHandle pageBreak_ = kNoObj;
};

TEST_F(PageBreakMarksTest, TheBreakLineShowsWhileAltAndCtrlAreHeldWithShowPageBreaksOn) {
  HoldAltCtrl(true);
  EXPECT_LT(BreakLine(), 100) << "page breaks not shown yet";
  HoldAltCtrl(false);

  ASSERT_TRUE(ChooseMenu("Show Page Breaks"));
  EXPECT_EQ(Nb().settings.showPageBreaks, 1);
  EXPECT_LT(BreakLine(), 100) << "the keys are not held";
  HoldAltCtrl(true);
  EXPECT_GT(BreakLine(), 500);
  EXPECT_FALSE(PageBreaksStale());
  HoldAltCtrl(false);
  EXPECT_LT(BreakLine(), 100) << "the line goes with the keys";

  ASSERT_TRUE(ChooseMenu("Show Page Breaks"));
  EXPECT_EQ(Nb().settings.showPageBreaks, 0);
  HoldAltCtrl(true);
  EXPECT_LT(BreakLine(), 100);
}

TEST_F(PageBreakMarksTest, AnEditMakesThePagesAgainAndTheNotebookKeepsItsItems) {
  ASSERT_TRUE(ChooseMenu("Show Page Breaks"));
  HoldAltCtrl(true);
  const int children = ChildCount(Nb().root);
  EXPECT_GT(BreakLine(), 500);
  EXPECT_EQ(ChildCount(Nb().root), children);  // the screen's pagination puts nothing in
  HoldAltCtrl(false);
  Type("5+5=10\n");
  EXPECT_TRUE(PageBreaksStale());
  HoldAltCtrl(true);
  EXPECT_GT(BreakLine(), 500);
  EXPECT_FALSE(PageBreaksStale());
}

}  // namespace
}  // namespace calvora
