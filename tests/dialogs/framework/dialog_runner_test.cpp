#include "dialogs/framework/dialog_runner.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/errors.h"
#include "dialogs/dialog_fixture.h"
#include "dialogs/framework/dialog_proc.h"
#include "dialogs/framework/dialog_state.h"
#include "platform/windows/application.h"
#include "ui/event_routing.h"
#include "ui/modal_state.h"
#include "ui/window.h"

namespace calvora {
namespace {

using platform::DialogHandle;

// A plain dialog: OK, Cancel and a button that ends it with 5 raise nothing.
struct PlainProc : DialogProc {
  using DialogProc::DialogProc;
  int raiseOn = 0;
  bool ownCommand(int id, int, std::intptr_t) override {
    if (id == raiseOn) RaiseError(827);
    return false;
  }
};

struct DialogRunnerTest : testing::DialogFixture {
  void SetUp() override {
    DialogFixture::SetUp();
    templates[4100] =
        "DIALOG 4100 \"Plain\" 100 50\nCONTROL 1 button \"OK\" 4 30 40 14 default\n"
        "CONTROL 2 button \"Cancel\" 50 30 40 14\nEND\n";
    templates[4101] = "DIALOG 4101 \"Huge\" 800 500\nCONTROL 1 button \"OK\" 4 4 40 14\nEND\n";
  }
  // Runs the dialog, moving it to (x, y) and pressing OK; the frame it opened with.
  Zone RunMovedTo(int id, int x, int y) {
    Zone opened;
    Answer([&](DialogHandle d) {
      opened = platform::DialogFrame(d);
      platform::MoveDialog(d, x, y);
      platform::SimulateButton(d, 1);
    });
    PlainProc proc(id);
    EXPECT_EQ(RunDialog(id, proc), 1);
    return opened;
  }
};

TEST_F(DialogRunnerTest, AFirstRunIsCentredAndALaterOneOpensWhereTheLastClosed) {
  Zone first = RunMovedTo(4100, 40, 50);
  int w = first.right - first.left, h = first.bottom - first.top;
  EXPECT_EQ(first.left, (1024 - w) / 2);
  EXPECT_EQ(first.top, (768 - h) / 2);
  Zone second = RunMovedTo(4100, 10, 10);
  EXPECT_EQ(second.left, 40);
  EXPECT_EQ(second.top, 50);
  EXPECT_EQ(DialogPositionEntry(4100)->x, 10);
}

TEST_F(DialogRunnerTest, NegativePositionsBecomeOne) {
  // Larger than the screen: centring gives negative coordinates.
  Zone huge = RunMovedTo(4101, -30, 20);
  EXPECT_EQ(huge.left, 1);
  EXPECT_EQ(huge.top, 1);
  // Closed partly off the top-left corner of the screen.
  Zone again = RunMovedTo(4101, 0, 0);
  EXPECT_EQ(again.left, 1);
  EXPECT_EQ(again.top, 20);
}

// Closed partly beyond the right and bottom edges: it comes back with its far edges on the
// screen's.
TEST_F(DialogRunnerTest, ADialogBeyondTheRightOrBottomEdgeComesBackOntoTheScreen) {
  Zone first = RunMovedTo(4100, 1000, 760);
  int w = first.right - first.left, h = first.bottom - first.top;
  Zone again = RunMovedTo(4100, 0, 0);
  EXPECT_EQ(again.left, 1024 - w);
  EXPECT_EQ(again.top, 768 - h);
}

TEST_F(DialogRunnerTest, PositionsStartUnknownInEveryEntry) {
  for (int id = kFirstDialogId; id <= kLastDialogId; ++id) {
    ASSERT_NE(DialogPositionEntry(id), nullptr);
    EXPECT_EQ(DialogPositionEntry(id)->x, -1);
    EXPECT_EQ(DialogPositionEntry(id)->y, -1);
  }
  EXPECT_EQ(DialogPositionEntry(kFirstDialogId - 1), nullptr);
  EXPECT_EQ(DialogPositionEntry(kLastDialogId + 1), nullptr);
}

TEST_F(DialogRunnerTest, AMissingTemplateGivesMinusOne) {
  PlainProc proc(4200);
  EXPECT_EQ(RunDialog(4200, proc), -1);
  EXPECT_EQ(Dialogs().result, -1);
}

// A window of the program beside the dialogs (in the window set while it lives).
struct OtherWindow {
  OtherWindow() { window->create("other", nullptr, 0); }
  ~OtherWindow() {
    delete window;
    platform::ProcessPendingEvents();
  }
  bool enabled() const { return window->native()->isEnabled(); }
  oWindow* window = new oWindow;
};

TEST_F(DialogRunnerTest, OtherWindowsAreDisabledAroundTheRunAndTheDoubleClickIsForgotten) {
  OtherWindow other;
  ASSERT_TRUE(other.enabled());
  Routing().doubleClick = true;
  bool seenDoubleClick = true, enabledInside = true;
  platform::DialogHandle seenCurrent = platform::kNoDialog;
  Answer([&](DialogHandle d) {
    seenDoubleClick = Routing().doubleClick;
    seenCurrent = GetModalState().currentDialog;
    enabledInside = other.enabled();
    EXPECT_EQ(seenCurrent, d);
    Routing().doubleClick = true;
    platform::SimulateButton(d, 2);
  });
  PlainProc proc(4100);
  EXPECT_EQ(RunDialog(4100, proc), 0);
  EXPECT_FALSE(seenDoubleClick);
  EXPECT_FALSE(Routing().doubleClick);
  EXPECT_EQ(GetModalState().currentDialog, platform::kNoDialog);
  EXPECT_FALSE(enabledInside);
  EXPECT_TRUE(other.enabled());
}

TEST_F(DialogRunnerTest, TheLastOwnerIsKeptWhileItLives) {
  Answer([](DialogHandle d) { platform::SimulateButton(d, 1); });
  PlainProc proc(4100);
  auto* frame = new OtherWindow;
  Windows().mainFrame = frame->window;
  RunDialog(4100, proc);
  EXPECT_EQ(Dialogs().owner.window, frame->window->native());
  Windows().mainFrame = nullptr;
  RunDialog(4100, proc);
  EXPECT_EQ(Dialogs().owner.window, frame->window->native()) << "no owner found: the old one still exists";
  delete frame;
  RunDialog(4100, proc);
  EXPECT_EQ(Dialogs().owner.window, nullptr);
  EXPECT_EQ(Dialogs().owner.dialog, platform::kNoDialog);
}

TEST_F(DialogRunnerTest, AnErrorInsideTheDialogIsRaisedAfterItEnds) {
  OtherWindow other;
  Answer([](DialogHandle d) { platform::SimulateButton(d, 1); });
  PlainProc proc(4100);
  proc.raiseOn = 1;
  ErrorFrame frame;
  try {
    RunDialog(4100, proc);
    ADD_FAILURE() << "no error";
  } catch (const CalvoraError& e) {
    EXPECT_EQ(e.message(), 827);
  }
  EXPECT_EQ(CurrentDialog(), platform::kNoDialog);
  EXPECT_TRUE(other.enabled()) << "the other windows are enabled again";
  EXPECT_NE(DialogPositionEntry(4100)->x, -1);  // the window was destroyed as usual
}

}  // namespace
}  // namespace calvora

#include "platform/windows/timer.h"

namespace calvora {
namespace {

bool g_shownOnScreen = false;

TEST_F(DialogRunnerTest, ARealRunOnTheScreenEndsWithTheButtonPressed) {
  PlainProc proc(4100);
  g_shownOnScreen = false;
  platform::StartOneShotTimer(20, [] {
    platform::DialogHandle d = CurrentDialog();
    g_shownOnScreen = platform::IsLiveWindow(d);
    platform::SimulateButton(d, 1);
  });
  EXPECT_EQ(RunDialog(4100, proc), 1);
  EXPECT_TRUE(g_shownOnScreen);
  EXPECT_EQ(CurrentDialog(), platform::kNoDialog);
  EXPECT_NE(DialogPositionEntry(4100)->x, -1);
}

}  // namespace
}  // namespace calvora

namespace calvora {
namespace {

TEST_F(DialogRunnerTest, ARaiseInsideNeedsNoFrameOfTheCaller) {
  ASSERT_EQ(ErrorDepth(), 0);
  Answer([](DialogHandle d) { platform::SimulateButton(d, 1); });
  PlainProc proc(4100);
  proc.raiseOn = 1;
  int raised = 0;
  try {
    RunDialog(4100, proc);
  } catch (const CalvoraError& e) {
    raised = e.message();
  }
  EXPECT_EQ(raised, 827);
  EXPECT_EQ(ErrorDepth(), 0);
  ClearErrorFlag();
}

}  // namespace
}  // namespace calvora
