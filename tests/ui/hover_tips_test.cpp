#include "ui/hover_tips.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "core/text/resstrings.h"
#include "core/services.h"
#include "platform/windows/application.h"
#include "platform/system/clock.h"
#include "platform/system/product_registry.h"
#include "platform/system/settings.h"
#include "platform/windows/tip_window.h"
#include "support/temp_path.h"
#include "ui/cursors.h"
#include "ui/pane_fixture.h"
#include "ui/ui_services_fake.h"
#include "ui/window.h"

namespace calvora {
namespace {

using testing::RecordingPane;

constexpr int kHelpWithText = 414;
constexpr int kHelpWithoutText = 99999;

class HoverTips : public ::testing::Test {
 protected:
  void SetUp() override {
    // The program's settings store of the test's own, empty until a test writes to it.
    std::filesystem::create_directories(settingsFolder);
    platform::SetSettingsFoldersForTest(settingsFolder, settingsFolder);
    Windows() = WindowState{};
    InitHoverTips();
    clock.setTicks(100000);
    notebook = Make("notebook", kWindowDocument);
    palette = Make("palette", kWindowFloating);
    SetFocusWindow(notebook->windowPane());
  }
  void TearDown() override {
    platform::SetPointerForTest(false, nullptr, Point{});
    FreeHoverTips();
    for (AppWindow* w : WindowSetSnapshot()) delete dynamic_cast<oWindow*>(w);
    platform::ProcessPendingEvents();
    platform::SetSettingsFoldersForTest("", "");
    std::error_code ec;
    std::filesystem::remove_all(settingsFolder, ec);
  }
  const std::string settingsFolder = test::UniqueTempPath("hover_tips", "");
  RecordingPane* Make(const char* name, int kind) {
    auto* pane = new RecordingPane(name);
    Zone z{100, 100, 400, 300, 0, 0};
    pane->makeWindow(name, &z, kind);
    pane->helpId = kHelpWithText;
    pane->hoverZone = Zone{0, 0, 100, 100, 0, 0};
    pane->windowPane()->shown = true;
    return pane;
  }
  // The mouse comes to rest at (x, y) of the pane's window.
  void RestOn(RecordingPane* pane, int x, int y) {
    platform::SetPointerForTest(true, pane->windowPane()->native(), Point{x, y});
    HandleMouseMove(pane->windowPane(), x, y);
  }
  void Wait(std::uint32_t ms) {
    clock.advance(ms);
    TimeHoverTips();
  }

  testing::FakeUiServices shell;
  ScopedServices<UiServices> useShell{shell};
  platform::FakeClock clock;
  platform::ScopedClock useClock{&clock};
  RecordingPane* notebook = nullptr;
  RecordingPane* palette = nullptr;
};

TEST_F(HoverTips, WithTheSwitchesAbsentThePaletteShowsTipsAndNotebooksDoNot) {
  EXPECT_FALSE(Tips().notebookTips);
  EXPECT_TRUE(Tips().paletteTips);
  RestOn(notebook, 20, 20);
  Wait(5000);
  EXPECT_FALSE(platform::TipWindowShown());
  RestOn(palette, 20, 20);
  Wait(5000);
  EXPECT_TRUE(platform::TipWindowShown());
  EXPECT_EQ(platform::TipWindowText(), GetResString(kHelpWithText));
}

TEST_F(HoverTips, TheProgramsSwitchesTurnTipsOnAndOff) {
  const struct {
    const char* notebookValue;
    const char* paletteValue;
    bool notebook, palette;
  } cases[] = {{"Yes", "off", true, false}, {"TRUE", "", true, false}, {"no", "whatever", false, true},
               {"on", "No", true, false}};
  for (const auto& c : cases) {
    for (const auto& [name, value] : {std::pair{"NotebookTips", c.notebookValue}, {"PaletteTips", c.paletteValue}})
      ASSERT_TRUE(platform::WriteSetting(platform::SettingsScope::kUser, ProductRegistryKey(), name, value));
    InitHoverTips();
    EXPECT_EQ(Tips().notebookTips, c.notebook) << c.notebookValue;
    EXPECT_EQ(Tips().paletteTips, c.palette) << c.paletteValue;
  }
}

TEST_F(HoverTips, TheFirstTipInAWindowWaitsTwoSecondsAfterTheMouseCameIn) {
  RestOn(palette, 20, 20);
  Wait(1999);
  EXPECT_FALSE(platform::TipWindowShown());
  Wait(2);
  EXPECT_TRUE(platform::TipWindowShown());
  EXPECT_EQ(Tips().delay, kTipDelayShown);
  // Into another window: the tip goes and the next one waits two seconds again.
  RestOn(notebook, 30, 30);
  EXPECT_FALSE(platform::TipWindowShown());
  EXPECT_EQ(Tips().delay, kTipDelayNewWindow);
}

TEST_F(HoverTips, NoTipShowsWhileAClickIsHeld) {
  oWindow* w = palette->windowPane();
  palette->onClick = [&](Point) {
    for (int i = 0; i < 10; ++i) Wait(1000);
    EXPECT_FALSE(platform::TipWindowShown());
  };
  RestOn(palette, 20, 20);
  platform::SimulateMouse(*w->native(), platform::SimulatedMouse::kLeftDown, 20, 20);
  EXPECT_EQ(Tips().held, nullptr) << "released with the click";
  EXPECT_EQ(Tips().delay, kTipDelayAfterHide);
}

TEST_F(HoverTips, AHelpTextThatIsEmptyShowsNothing) {
  palette->helpId = kHelpWithoutText;
  RestOn(palette, 20, 20);
  Wait(5000);
  EXPECT_FALSE(platform::TipWindowShown());
  palette->helpId = 0;
  RestOn(palette, 21, 21);
  Wait(5000);
  EXPECT_FALSE(platform::TipWindowShown());
}

TEST_F(HoverTips, ATipNearTheRightEdgeEndsAtThePanesRightEdge) {
  oWindow* w = palette->windowPane();
  palette->hoverZone = w->frame;
  const int x = w->frame.right - 3;
  RestOn(palette, x, 20);
  Wait(5000);
  ASSERT_TRUE(platform::TipWindowShown());
  Zone tip = platform::TipWindowZone();
  EXPECT_EQ(tip.right, w->native()->contentToScreen(Point{w->frame.right, 0}).x);
  EXPECT_EQ(tip.top, w->native()->contentToScreen(Point{0, 20 + 16}).y);
  EXPECT_LE(tip.right - tip.left, w->native()->contentWidth() / 2 + 4);
}

TEST_F(HoverTips, TheCursorIsTheOneThePaneUnderTheMouseWants) {
  palette->cursorKind = 2;
  RestOn(palette, 20, 20);
  EXPECT_EQ(CurrentCursorKind(), 2);
  EXPECT_EQ(palette->windowPane()->native()->cursorShape(), 7);
  EXPECT_EQ(CursorShapeOfKind(99), 0);
}


}  // namespace
}  // namespace calvora
