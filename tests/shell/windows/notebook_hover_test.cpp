// Hover help in a notebook window on the program's own start-up wiring, on the offscreen
// platform with the clock stood in for: the tip shows the help of what the pointer rests on,
// once the pointer has rested there long enough.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/placement.h"
#include "core/text/resstrings.h"
#include "editing/clicks/cursor_rules.h"
#include "notebook/notebook.h"
#include "notebook/notebook_display.h"
#include "notebook/views/notebook_files.h"
#include "platform/windows/application.h"
#include "platform/system/clock.h"
#include "platform/system/single_instance.h"
#include "platform/windows/tip_window.h"
#include "platform/windows/window.h"
#include "ports/ports/graphics_init.h"
#include "shell/startup/hand_off.h"
#include "shell/startup/install_hooks.h"
#include "shell/startup/startup_test_support.h"
#include "shell/windows/notebook_window.h"
#include "support/tree_builder.h"
#include "ui/hover_tips.h"
#include "ui/window.h"
#include "ui/window_set.h"

namespace calvora {
namespace {

class NotebookHover : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetSingleInstanceNameForTest(instanceFolder_.path() + "/instance");
    InitGraphics();
    InstallSubsystemHooks();
    InitHoverTips();
    Tips().notebookTips = true;
    clock_.setTicks(100000);
  }
  void TearDown() override {
    platform::SetPointerForTest(false, nullptr, Point{});
    FreeHoverTips();
    if (view_) view_->destroyWithoutAsking();
    platform::ProcessPendingEvents();
    StopHandOffListening();
    platform::SetSingleInstanceNameForTest("");
    ShutdownGraphics();
  }

  // A shown window of a notebook holding one given; the window painted, so laid out.
  ObjHandle OpenWithGiven(const char* tree) {
    auto nb = std::make_unique<Notebook>();
    ObjHandle given = NewProp(test::BuildTree(tree));
    AppendProp(given, nb->root);
    const Zone rect{40, 40, 640, 440, 0, 0};
    view_ = NewNotebookDocument(std::move(nb), "", &rect, true);
    window_ = dynamic_cast<NotebookWindow*>(view_);
    view_->showWindow();
    SetFocusWindow(window_->windowPane());
    window_->drawWhole();
    platform::ProcessPendingEvents();
    return given;
  }
  // The pointer comes to rest at a point of the notebook view.
  void RestOn(Point p) {
    oWindow* w = window_->windowPane();
    const Point content{p.x + window_->originX, p.y + window_->originY};
    platform::SetPointerForTest(true, w->native(), content);
    HandleMouseMove(w, content.x, content.y);
  }
  void Wait(std::uint32_t ms) {
    clock_.advance(ms);
    TimeHoverTips();
  }
  static Point Centre(const Zone& z) { return Point{(z.left + z.right) / 2, (z.top + z.bottom) / 2}; }

  testing::TempFolder instanceFolder_;
  platform::FakeClock clock_;
  platform::ScopedClock useClock_{&clock_};
  DocumentView* view_ = nullptr;
  NotebookWindow* window_ = nullptr;
};

TEST_F(NotebookHover, TheTipOfAStatementShowsAfterTheDelayAndTheNextOneSooner) {
  ObjHandle given = OpenWithGiven("=(y, 1)");
  ObjHandle equation = GetChild(given, 0);
  const Zone eq = NodeAbsBox(equation), y = NodeAbsBox(GetChild(equation, 0));
  const Zone one = NodeAbsBox(GetChild(equation, 1));
  ASSERT_LT(eq.left, eq.right) << "the notebook was laid out";
  ASSERT_LT(y.right, one.left);

  RestOn(Point{(y.right + one.left) / 2, eq.top + eq.baseline});
  Wait(1900);
  EXPECT_FALSE(platform::TipWindowShown()) << "a new window waits 2000 ms";
  Wait(200);
  ASSERT_TRUE(platform::TipWindowShown());
  EXPECT_EQ(platform::TipWindowText(), GetResString(kHelpEquation));

  RestOn(Centre(one));
  EXPECT_FALSE(platform::TipWindowShown()) << "leaving the zone takes the tip away";
  Wait(100);
  EXPECT_FALSE(platform::TipWindowShown());
  Wait(100);
  ASSERT_TRUE(platform::TipWindowShown()) << "from one tip to the next takes 150 ms";
  EXPECT_EQ(platform::TipWindowText(), GetResString(kHelpNumber));
}

TEST_F(NotebookHover, WithNotebookTipsOffNoTipShows) {
  ObjHandle given = OpenWithGiven("=(y, 1)");
  Tips().notebookTips = false;
  RestOn(Centre(NodeAbsBox(GetChild(GetChild(given, 0), 1))));
  Wait(5000);
  EXPECT_FALSE(platform::TipWindowShown());
  EXPECT_EQ(Hover().helpId, kHelpNumber) << "the view was still asked";
}

}  // namespace
}  // namespace calvora
