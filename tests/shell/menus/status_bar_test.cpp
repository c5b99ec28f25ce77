#include "shell/menus/status_bar.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/text/resstrings.h"
#include "platform/system/codepage.h"
#include "platform/windows/status_bar.h"
#include "platform/windows/window.h"
#include "core/command_actions.h"
#include "shell/menus/dispatch.h"
#include "shell/startup/app.h"

namespace calvora {
namespace {

std::string Ansi(const char* utf8) { return platform::Utf8ToAnsi(utf8); }

class StatusBarTest : public ::testing::Test {
 protected:
  // Item 260 (Open, a command code for DoKey) has its command; item 8711 (Simplify) waits for
  // its.
  void SetUp() override {
    InstallStatusBar();
    RegisterCommandAction(kDoKeyAction, [](const CommandArgs&) {});
    RegisterCommandAction("DoSimplify", nullptr);
  }
  void TearDown() override {
    platform::SetStatusBarHandlers(nullptr, nullptr);
    ClearCommandActions();
  }
  std::unique_ptr<platform::Window> Frame() {
    return std::make_unique<platform::Window>(platform::WindowKind::kFrame, "frame", nullptr);
  }
};

TEST_F(StatusBarTest, NewFrameShowsTheDefaultText) {
  EXPECT_EQ(DefaultStatusText(), "Calvora Zeziv 3.6.0 [U11] April 2017");
  auto frame = Frame();
  void* slot = frame->statusBarSlot();
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(platform::StatusBarText(slot), DefaultStatusText());
  EXPECT_TRUE(platform::StatusBarShown(slot));
  EXPECT_EQ(RecordedStatusBar(), slot);
}

TEST_F(StatusBarTest, MenuItemShowsItsHelpTextAndAClosedMenuTheDefault) {
  auto frame = Frame();
  void* slot = frame->statusBarSlot();
  OnMenuSelect(slot, 260);
  EXPECT_EQ(platform::StatusBarText(slot), Ansi("저장된 노트북 파일을 엽니다."));
  EXPECT_EQ(platform::StatusBarText(slot), GetResString(260 + kMenuHelpOffset));
  OnMenuSelect(slot, 0);
  EXPECT_EQ(platform::StatusBarText(slot), DefaultStatusText());
}

TEST_F(StatusBarTest, ItemWithoutHelpTextShowsTheDefault) {
  ASSERT_EQ(GetResString(0x7F00 + kMenuHelpOffset), nullptr);
  auto frame = Frame();
  void* slot = frame->statusBarSlot();
  OnMenuSelect(slot, 260);
  OnMenuSelect(slot, 0x7F00);
  EXPECT_EQ(platform::StatusBarText(slot), DefaultStatusText());
}

TEST_F(StatusBarTest, AnItemWhoseCommandIsStillToComeSaysItIsNotAvailableYet) {
  auto frame = Frame();
  void* slot = frame->statusBarSlot();
  OnMenuSelect(slot, 8711);
  EXPECT_EQ(platform::StatusBarText(slot), Ansi("이 명령은 아직 사용할 수 없습니다."));
  RegisterCommandAction("DoSimplify", [](const CommandArgs&) {});
  OnMenuSelect(slot, 8711);
  EXPECT_EQ(platform::StatusBarText(slot), MenuItemStatusText(8711));
  EXPECT_NE(platform::StatusBarText(slot), Ansi("이 명령은 아직 사용할 수 없습니다."));
}

TEST_F(StatusBarTest, HelpGoesToTheFrameWhoseMenuIsOpen) {
  auto first = Frame();
  auto second = Frame();
  OnMenuSelect(first->statusBarSlot(), 260);
  EXPECT_EQ(platform::StatusBarText(first->statusBarSlot()), GetResString(1146));
  EXPECT_EQ(platform::StatusBarText(second->statusBarSlot()), DefaultStatusText());
}

TEST_F(StatusBarTest, ShowStatusTextUsesTheRecordedBarWhileItLives) {
  auto frame = Frame();
  ShowStatusText(Ansi("계산 중").c_str());
  EXPECT_EQ(platform::StatusBarText(frame->statusBarSlot()), Ansi("계산 중"));
  ShowStatusText(nullptr);
  EXPECT_EQ(platform::StatusBarText(frame->statusBarSlot()), DefaultStatusText());
  frame.reset();
  EXPECT_EQ(RecordedStatusBar(), nullptr);
  ShowStatusText("gone");  // no frame left: nothing happens
}

TEST_F(StatusBarTest, EmbeddedFramesShowNone) {
  CVzApp app;
  app.parseCommandLine({"-EMBEDDING"});
  SetApp(&app);
  auto frame = Frame();
  SetApp(nullptr);
  EXPECT_FALSE(platform::StatusBarShown(frame->statusBarSlot()));
  EXPECT_NE(RecordedStatusBar(), frame->statusBarSlot());
}

}  // namespace
}  // namespace calvora
