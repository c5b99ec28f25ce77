#include "ui/window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scoped_value.h"
#include "core/app_flags.h"
#include "core/errors.h"
#include "core/services.h"
#include "platform/windows/application.h"
#include "platform/dialog_host/message_box.h"
#include "ports/ports/dc_pool.h"
#include "ports/ports/portdc.h"
#include "ui/event_routing.h"
#include "ui/modal_state.h"
#include "ui/pane_fixture.h"
#include "ui/ui_services_fake.h"

namespace calvora {
namespace {

using testing::PaneLog;
using testing::RecordingPane;

class TopWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    PaneLog().clear();
    Windows() = WindowState{};
    GetModalState() = ModalState{};
  }
  void TearDown() override {
    for (AppWindow* w : WindowSetSnapshot()) delete dynamic_cast<oWindow*>(w);
    platform::ProcessPendingEvents();
  }
  // A window of the kind with a recording content pane over all of it.
  RecordingPane* Make(const char* name, int kind, const Zone* zone = nullptr) {
    auto* pane = new RecordingPane(name);
    pane->makeWindow(name, zone, kind);
    return pane;
  }
  testing::FakeUiServices shell;
  ScopedServices<UiServices> useShell{shell};
};

TEST_F(TopWindows, ADocumentWindowIsAFrameWithAMenuBarAndAStatusBarSlot) {
  Zone z{50, 60, 450, 360, 0, 0};
  RecordingPane* pane = Make("doc", kWindowDocument, &z);
  oWindow* w = pane->windowPane();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->content, pane);
  EXPECT_NE(w->native()->menuBarSlot(), nullptr);
  EXPECT_NE(w->native()->statusBarSlot(), nullptr);
  EXPECT_EQ(Windows().documentWindowCount, 1);
  EXPECT_TRUE(InWindowSet(w));
  EXPECT_EQ(WindowOfHandle(w->id()), w);
  EXPECT_EQ(pane->width, w->native()->contentWidth());
  EXPECT_EQ(w->width, pane->width + 1);
  EXPECT_EQ(pane->portdc, w->portdc) << "the content shares the window's descriptor";
  EXPECT_EQ(pane->portdc->window, w->id());
}

TEST_F(TopWindows, ActivatingASecondDocumentWindowDeactivatesTheFirstBeforeActivatingIt) {
  oWindow* first = Make("one", kWindowDocument)->windowPane();
  oWindow* second = Make("two", kWindowDocument)->windowPane();
  OnActivate(first, true, true);
  EXPECT_EQ(FocusPane(), first);
  PaneLog().clear();
  OnActivate(second, true, true);
  EXPECT_EQ(PaneLog(), (std::vector<std::string>{"one:deactivate", "two:activate"}));
  EXPECT_EQ(FocusPane(), second);
  EXPECT_EQ(Windows().lastDocument, second);
  EXPECT_EQ(Windows().commandTarget, second);
}

TEST_F(TopWindows, TheWindowSystemsActivationMakesTheFocusWindow) {
  oWindow* first = Make("one", kWindowDocument)->windowPane();
  oWindow* second = Make("two", kWindowDocument)->windowPane();
  first->show();
  second->show();
  first->native()->activate();
  platform::ProcessPendingEvents();
  second->native()->activate();
  platform::ProcessPendingEvents();
  platform::ProcessPendingEvents();
  EXPECT_EQ(FocusPane(), second);
  EXPECT_EQ(Windows().lastDocument, second);
  EXPECT_EQ(Windows().mainFrame, second);
}

TEST_F(TopWindows, ClosingTheLastDocumentWindowEndsTheProgramAndAFloaterNeverDoes) {
  oWindow* doc = Make("doc", kWindowDocument)->windowPane();
  oWindow* palette = Make("palette", kWindowFloating)->windowPane();
  EXPECT_FALSE(palette->isDocumentWindow());
  EXPECT_TRUE(palette->close());
  EXPECT_TRUE(shell.lastWindowCodes.empty()) << "a floating window never ends the program";
  oWindow* doc2 = Make("doc2", kWindowDocument)->windowPane();
  EXPECT_TRUE(doc->close());
  EXPECT_TRUE(shell.lastWindowCodes.empty()) << "another document window is left";
  Windows().quitCode = 5;
  EXPECT_TRUE(doc2->close());
  EXPECT_EQ(shell.lastWindowCodes, std::vector<int>{5}) << "with the window state's exit status";
  EXPECT_EQ(Windows().documentWindowCount, 0);
}

TEST_F(TopWindows, KeysInThePaletteAreTranslatedForTheFocusWindowsContent) {
  struct Typist : RecordingPane {
    using RecordingPane::RecordingPane;
    bool keystroke(int code) override { codes.push_back(code); return true; }
    std::vector<int> codes;
  };
  auto* doc = new Typist("doc");
  doc->makeWindow("doc", nullptr, kWindowDocument);
  oWindow* palette = Make("palette", kWindowFloating)->windowPane();
  OnActivate(doc->windowPane(), true, true);
  platform::SimulateKey(*palette->native(), 'A', "a");
  EXPECT_EQ(shell.keysDown, std::vector<int>{'A'});
  EXPECT_EQ(doc->codes, (std::vector<int>{'A'}));
}

TEST_F(TopWindows, ShowingADocumentWindowTellsTheShellAndAnEmbeddedProgramShowsNone) {
  oWindow* doc = Make("doc", kWindowDocument)->windowPane();
  doc->show();
  EXPECT_EQ(shell.documentWindowsShown, 1);
  EXPECT_TRUE(doc->native()->isVisible());
  ScopedValue<bool> embedded(GetAppFlags().embedded, true);
  oWindow* served = Make("served", kWindowDocument)->windowPane();
  served->show();
  EXPECT_EQ(shell.documentWindowsShown, 1);
  EXPECT_FALSE(served->native()->isVisible());
  EXPECT_NE(Windows().commandTarget, served) << "an embedded window is no command target";
}

TEST_F(TopWindows, AWindowWhosePaneRefusesStaysOpen) {
  RecordingPane* pane = Make("doc", kWindowDocument);
  pane->mayClose = false;
  oWindow* w = pane->windowPane();
  platform::SimulateCloseButton(*w->native());
  EXPECT_TRUE(InWindowSet(w));
  pane->mayClose = true;
  platform::SimulateCloseButton(*w->native());
  EXPECT_FALSE(InWindowSet(w));
}


TEST_F(TopWindows, SwitchingToAnotherProgramHidesThePaletteAndComingBackShowsItWithoutActivating) {
  oWindow* doc = Make("doc", kWindowDocument)->windowPane();
  oWindow* palette = Make("palette", kWindowFloating)->windowPane();
  doc->show();
  palette->show();
  OnActivate(doc, true, true);
  ASSERT_TRUE(palette->native()->isVisible());
  OnActivate(doc, false, false);
  EXPECT_FALSE(palette->native()->isVisible());
  EXPECT_EQ(FocusPane(), nullptr);
  EXPECT_TRUE(Windows().floatingPending);
  OnActivate(doc, true, true);
  EXPECT_TRUE(palette->native()->isVisible());
  EXPECT_EQ(FocusPane(), doc) << "the document, not the palette, has the keyboard";
  EXPECT_FALSE(Windows().floatingPending);
}

TEST_F(TopWindows, AFloatingWindowCreatedBesideAFrameMovesTheFrameClearOfIt) {
  Zone screen = platform::ScreenAvailableZone();
  Zone docZone{screen.left + 10, screen.top + 10, screen.left + 500, screen.top + 400, 0, 0};
  oWindow* doc = Make("doc", kWindowDocument, &docZone)->windowPane();
  Windows().mainFrame = doc;
  Zone palZone{screen.left, screen.top, screen.left + 120, screen.bottom - 40, 0, 0};
  Make("palette", kWindowFloating, &palZone);
  Zone frame = doc->native()->frameZone(), bar = FirstFloatingWindow()->native()->frameZone(), common;
  EXPECT_FALSE(IntersectZones(frame, bar, common))
      << "frame " << frame.left << "," << frame.top << " bar right " << bar.right;
}

TEST_F(TopWindows, TheOwnerOfBoxesIsNullWithNoFrameAndNoDialogWhenNoActiveWindowIsWanted) {
  EXPECT_TRUE(GetOwnerWindow(true).none());
  oWindow* doc = Make("doc", kWindowDocument)->windowPane();
  OnActivate(doc, true, true);
  EXPECT_EQ(GetOwnerWindow(true).window, doc->native());
}

TEST_F(TopWindows, KeysAndIdleGoToTheContentAndTicksStopAtTheFirstChildWithWork) {
  struct Busy : RecordingPane {
    using RecordingPane::RecordingPane;
    bool keystroke(int code) override { return code == 65; }
    bool tick() override { ++ticks; return true; }
    int ticks = 0;
  };
  auto* pane = new Busy("busy");
  pane->makeWindow("w", nullptr, kWindowDocument);
  oWindow* w = pane->windowPane();
  EXPECT_TRUE(w->keystroke(65));
  EXPECT_FALSE(w->keystroke(66));
  EXPECT_TRUE(w->tick());
  EXPECT_EQ(pane->ticks, 1);
}


// ---- painting

TEST_F(TopWindows, APaintWithAnEmptyRegionDrawsNothingAndLeavesNoRegionBehind) {
  RecordingPane* pane = Make("doc", kWindowDocument);
  oWindow* w = pane->windowPane();
  DispatchPaint(w, platform::Region());
  EXPECT_EQ(pane->draws, 0);
  EXPECT_EQ(PaintRegionFor(w->id()), nullptr);
  EXPECT_FALSE(IsPainting());
  EXPECT_EQ(CurrentPaintPane(), nullptr);
  DispatchPaint(w, platform::Region(Zone{0, 0, 10, 10, 0, 0}));
  EXPECT_EQ(pane->draws, 1);
}

TEST_F(TopWindows, AnErrorRaisedWhileDrawingShowsNoBoxAndLaterPaintsWork) {
  RecordingPane* pane = Make("doc", kWindowDocument);
  oWindow* w = pane->windowPane();
  pane->onDraw = [] { RaiseError(613); };
  DispatchPaint(w, platform::Region(Zone{0, 0, 10, 10, 0, 0}));
  EXPECT_TRUE(shell.errors.empty());
  EXPECT_FALSE(IsPainting());
  pane->onDraw = nullptr;
  DispatchPaint(w, platform::Region(Zone{0, 0, 10, 10, 0, 0}));
  EXPECT_EQ(pane->draws, 2);
}

TEST_F(TopWindows, OnlyChildrenInTheUpdateRegionDraw) {
  RecordingPane* pane = Make("doc", kWindowDocument);
  auto* left = new RecordingPane("left");
  auto* right = new RecordingPane("right");
  left->attach(pane, Zone{0, 0, 50, 50, 0, 0}, Point{0, 0});
  right->attach(pane, Zone{100, 0, 150, 50, 0, 0}, Point{0, 0});
  DispatchPaint(pane->windowPane(), platform::Region(Zone{110, 10, 120, 20, 0, 0}));
  EXPECT_EQ(left->draws, 0);
  EXPECT_EQ(right->draws, 1);
}

TEST_F(TopWindows, ClicksReachTheChildUnderThePointAndASecondMouseDownMeanwhileIsDropped) {
  RecordingPane* pane = Make("doc", kWindowDocument);
  auto* child = new RecordingPane("child");
  child->attach(pane, Zone{100, 50, 200, 150, 0, 0}, Point{0, 0});
  oWindow* w = pane->windowPane();
  int nested = 0;
  child->onClick = [&](Point) {
    ++nested;
    if (nested == 1) platform::SimulateMouse(*w->native(), platform::SimulatedMouse::kLeftDown, 120, 60);
  };
  platform::SimulateMouse(*w->native(), platform::SimulatedMouse::kLeftDown, 130, 70);
  EXPECT_EQ(nested, 1);
  EXPECT_EQ(PaneLog(), (std::vector<std::string>{"child:click(30,20)"}));
  EXPECT_FALSE(Routing().mouseBusy);
  EXPECT_EQ(pane->heldUses(), 0) << "the click's device use is given back";
}

TEST_F(TopWindows, AClickThatClosesItsWindowAndAnErrorOfAClickAreHandled) {
  RecordingPane* pane = Make("doc", kWindowDocument);
  oWindow* w = pane->windowPane();
  SetFocusWindow(w);
  Make("other", kWindowDocument);
  pane->onClick = [](Point) { RaiseError(613); };
  platform::SimulateMouse(*w->native(), platform::SimulatedMouse::kLeftDown, 10, 10);
  EXPECT_EQ(shell.errors, std::vector<int>{613}) << "a click's error is shown";
  pane->onClick = [w](Point) { w->close(); };
  platform::SimulateMouse(*w->native(), platform::SimulatedMouse::kLeftDown, 10, 10);
  EXPECT_FALSE(InWindowSet(w));
  EXPECT_FALSE(Routing().mouseBusy);
}

TEST_F(TopWindows, AnchoredChildrenFollowAResizeOfTheWindow) {
  Zone z{0, 0, 300, 200, 0, 0};
  RecordingPane* pane = Make("doc", kWindowDocument, &z);
  oWindow* w = pane->windowPane();
  auto* corner = new RecordingPane("corner");
  corner->attach(pane, Zone{250, 150, 290, 190, 0, 0}, Point{0, 0});
  corner->anchors = kAnchorTop | kAnchorLeft | kAnchorBottom | kAnchorRight;
  int before = pane->width;
  platform::SimulateResize(*w->native(), before + 100, pane->height + 50);
  int grown = w->native()->contentWidth() - before;
  EXPECT_GE(grown, 90);
  EXPECT_EQ(pane->width, before + grown);
  EXPECT_EQ(corner->zoneInParent.left, 250 + grown);
  EXPECT_EQ(corner->width, 40);
  platform::SimulateMouse(*w->native(), platform::SimulatedMouse::kLeftDown, corner->zoneInParent.left + 10,
                          corner->zoneInParent.top + 5);
  EXPECT_EQ(PaneLog().back(), "corner:click(10,5)");
}

TEST_F(TopWindows, ADragThatNeverMovesCallsOnEndOnceAndOnMoveNever) {
  RecordingPane* pane = Make("doc", kWindowDocument);
  oWindow* w = pane->windowPane();
  platform::PostTask([w] { platform::SimulateMouse(*w->native(), platform::SimulatedMouse::kLeftUp, 40, 30); });
  int moves = 0, ends = 0;
  Point endAt;
  pane->trackMouse([&](Point) { ++moves; }, [&](Point p) { ++ends; endAt = p; return 5; });
  EXPECT_EQ(moves, 0);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(endAt.x, 40);
  EXPECT_FALSE(GetModalState().abortPollSuspended);
}

TEST_F(TopWindows, ADragCallsOnMoveForEachNewPointInTheWidgetsCoordinates) {
  RecordingPane* pane = Make("doc", kWindowDocument);
  auto* child = new RecordingPane("child");
  child->attach(pane, Zone{100, 50, 200, 150, 0, 0}, Point{0, 0});
  oWindow* w = pane->windowPane();
  for (int x : {110, 110, 130})
    platform::PostTask([w, x] { platform::SimulateMouse(*w->native(), platform::SimulatedMouse::kMove, x, 60); });
  platform::PostTask([w] { platform::SimulateMouse(*w->native(), platform::SimulatedMouse::kLeftUp, 130, 60); });
  std::vector<int> xs;
  bool suspended = false;
  child->trackMouse([&](Point p) { xs.push_back(p.x); suspended = GetModalState().abortPollSuspended; },
                    [&](Point) { return 0; });
  EXPECT_EQ(xs, (std::vector<int>{10, 30}));
  EXPECT_TRUE(suspended) << "the abort poll stands still during the drag";
}

TEST_F(TopWindows, MinimisingTheOnlyDocumentWindowHidesThePaletteAndRestoringShowsIt) {
  oWindow* doc = Make("doc", kWindowDocument)->windowPane();
  oWindow* palette = Make("palette", kWindowFloating)->windowPane();
  doc->show();
  palette->show();
  ASSERT_TRUE(palette->native()->isVisible());
  doc->native()->minimise();
  platform::ProcessPendingEvents();
  EXPECT_FALSE(palette->native()->isVisible());
  EXPECT_TRUE(Windows().windowsHidden);
  doc->native()->restore();
  platform::ProcessPendingEvents();
  EXPECT_TRUE(palette->native()->isVisible());
}

TEST_F(TopWindows, AnAreaIsVisibleOnlyWhenItIsOnTheScreenInTheWindowAndNotUnderThePalette) {
  Zone screen = platform::ScreenAvailableZone();
  Zone z{screen.left + 200, screen.top + 100, screen.left + 600, screen.top + 400, 0, 0};
  RecordingPane* pane = Make("doc", kWindowDocument, &z);
  oWindow* w = pane->windowPane();
  w->show();
  platform::ProcessPendingEvents();
  EXPECT_TRUE(pane->isAreaVisible(10, 10, 50, 50));
  EXPECT_FALSE(pane->isAreaVisible(pane->width - 20, 10, 50, 50)) << "beyond the pane";
  EXPECT_FALSE(pane->isAreaVisible(-10, 10, 50, 50));
  Point corner = w->native()->contentToScreen(Point{0, 0});
  Zone under{corner.x + 100, corner.y + 100, corner.x + 200, corner.y + 200, 0, 0};
  oWindow* palette = Make("palette", kWindowFloating, &under)->windowPane();
  palette->show();
  platform::ProcessPendingEvents();
  Point at = w->native()->screenToContent(Point{palette->native()->frameZone().left + 5,
                                                palette->native()->frameZone().top + 5});
  EXPECT_FALSE(pane->isAreaVisible(at.x, at.y, 20, 20)) << "under the palette";
  EXPECT_TRUE(pane->isAreaVisible(10, 10, 20, 20));
}


}  // namespace
}  // namespace calvora
