// The windows of the ui library under the shell's own answers: ending the program, key
// translation, the menus of a frame and the program's settings.
#include "shell/startup/ui_services_impl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services.h"
#include "platform/windows/application.h"
#include "platform/system/settings.h"
#include "platform/system/single_instance.h"
#include "core/app_flags.h"
#include "shell/menus/key_translate.h"
#include "shell/menus/menus.h"
#include "platform/system/product_registry.h"
#include "shell/startup/hand_off.h"
#include "shell/startup/message_loop.h"
#include "shell/startup/startup_test_support.h"
#include "ui/hover_tips.h"
#include "ui/pane_fixture.h"
#include "ui/ui_services.h"
#include "ui/window.h"

namespace calvora {
namespace {

using testing::RecordingPane;

class ShellWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    Windows() = WindowState{};
    GetAppFlags() = AppFlags{};
    GetAppFlags().startingUp = false;
    // A document window shown under the shell's answers starts listening for files handed
    // over by a later start of the program: on a name of the test's own, not the user's.
    platform::SetSingleInstanceNameForTest(instanceFolder_.path() + "/instance");
  }
  void TearDown() override {
    for (AppWindow* w : WindowSetSnapshot()) delete dynamic_cast<oWindow*>(w);
    GetAppFlags() = AppFlags{};
    platform::ProcessPendingEvents();
    StopHandOffListening();
    platform::SetSingleInstanceNameForTest("");
  }
  RecordingPane* Make(const char* name, int kind) {
    auto* pane = new RecordingPane(name);
    pane->makeWindow(name, nullptr, kind);
    return pane;
  }
  testing::TempFolder instanceFolder_;
  ScopedServices<UiServices> useShell{ShellUiServices()};
};

TEST_F(ShellWindows, TheLastDocumentWindowEndsTheProgramOnlyAfterStartUpAndWhenNotEmbedded) {
  const struct {
    bool startingUp, embedded, quits;
  } cases[] = {{false, false, true}, {true, false, false}, {false, true, false}};
  for (const auto& c : cases) {
    GetAppFlags() = AppFlags{};
    GetAppFlags().startingUp = c.startingUp;
    GetAppFlags().embedded = c.embedded;
    EXPECT_TRUE(Make("doc", kWindowDocument)->windowPane()->close());
    EXPECT_EQ(GetAppFlags().quitRequested, c.quits) << c.startingUp << c.embedded;
  }
}

TEST_F(ShellWindows, ClosingTheLastDocumentWindowEndsTheMessageLoopWithStatusTwo) {
  RecordingPane* pane = Make("doc", kWindowDocument);
  pane->windowPane()->show();
  platform::PostTask([pane] { platform::SimulateCloseButton(*pane->windowPane()->native()); });
  EXPECT_EQ(RunMessageLoop(), 2);
  EXPECT_TRUE(WindowSetEmpty());
}

TEST_F(ShellWindows, TypingInThePaletteReachesTheFocusWindowsContent) {
  struct Typist : RecordingPane {
    using RecordingPane::RecordingPane;
    bool keystroke(int code) override { codes.push_back(code); return true; }
    std::vector<int> codes;
  };
  auto* doc = new Typist("doc");
  doc->makeWindow("doc", nullptr, kWindowDocument);
  oWindow* palette = Make("palette", kWindowFloating)->windowPane();
  OnActivate(doc->windowPane(), true, true);
  ResetKeyTranslation();
  platform::SimulateKey(*palette->native(), 'A', "a");
  EXPECT_EQ(doc->codes, (std::vector<int>{'a'}));
}

TEST_F(ShellWindows, TheMainFrameWithAScrollPaneOnScreen) {
  InitMainMenu();
  Zone z{40, 40, 640, 440, 0, 0};
  auto* pane = new testing::PanoramaPane;
  pane->makeWindow("Calvora", &z, kWindowDocument);
  pane->setPanorama(3000, 3000, nullptr, false);
  oWindow* w = pane->windowPane();
  w->show();
  platform::ProcessPendingEvents();
  w->native()->updateNow();
  platform::ProcessPendingEvents();
  EXPECT_TRUE(w->native()->grabToPng("/tmp/calvora_main_frame.png"));
  EXPECT_TRUE(w->native()->scrollBarShown(true));
  EXPECT_FALSE(pane->drawn.empty());
  delete w;
  FreeMenus();
}

TEST_F(ShellWindows, TheTipSwitchesAreReadFromTheProgramsKey) {
  testing::TempFolder dir;
  platform::SetSettingsFoldersForTest(dir.path(), dir.path());
  ASSERT_TRUE(platform::WriteSetting(platform::SettingsScope::kUser, ProductRegistryKey(), "NotebookTips", "yes"));
  ASSERT_TRUE(platform::WriteSetting(platform::SettingsScope::kUser, ProductRegistryKey(), "PaletteTips", "off"));
  InitHoverTips();
  EXPECT_TRUE(Tips().notebookTips);
  EXPECT_FALSE(Tips().paletteTips);
  FreeHoverTips();
  platform::SetSettingsFoldersForTest("", "");
}

}  // namespace
}  // namespace calvora
