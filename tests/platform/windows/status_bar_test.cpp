#include "platform/windows/status_bar.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStatusTipEvent>

#include <memory>
#include <utility>
#include <vector>

#include "platform/system/codepage.h"
#include "platform/windows/menu_bar.h"
#include "platform/windows/window.h"

namespace calvora::platform {
namespace {

using Kind = MenuEntry::Kind;

std::vector<void*> g_made;
std::vector<std::pair<void*, int>> g_selects;
void Made(void* slot) { g_made.push_back(slot); }
void Selected(void* slot, int id) { g_selects.emplace_back(slot, id); }

MenuEntry Item(int id, const char* text) { return {Kind::kItem, text, id, 0, true, false, {}}; }

MenuEntry SampleMenu() {
  MenuEntry more{Kind::kPopup, "More", 0, 2, true, false, {Item(513, "Deep")}};
  MenuEntry file{Kind::kPopup, "File", 0, 1, true, false, {}};
  file.children = {Item(260, "Open"), {Kind::kSeparator, "", 0, 0, true, false, {}}, more};
  return {Kind::kPopup, "", 0, 0, true, false, {file}};
}

class StatusBarPlatform : public ::testing::Test {
 protected:
  void SetUp() override {
    g_made.clear();
    g_selects.clear();
    SetStatusBarHandlers(Made, Selected);
  }
  void TearDown() override { SetStatusBarHandlers(nullptr, nullptr); }
};

TEST_F(StatusBarPlatform, EachFrameReportsItsBarOnceAndOtherWindowsNone) {
  Window frame(WindowKind::kFrame, "f", nullptr);
  Window plain(WindowKind::kPlain, "p", nullptr);
  ASSERT_EQ(g_made.size(), 1u);
  EXPECT_EQ(g_made[0], frame.statusBarSlot());
  EXPECT_TRUE(IsLiveStatusBar(frame.statusBarSlot()));
}

TEST_F(StatusBarPlatform, TextSurvivesTheStatusTipsOfMenuItems) {
  Window frame(WindowKind::kFrame, "f", nullptr);
  void* slot = frame.statusBarSlot();
  std::string text = Utf8ToAnsi("노트북 열기");
  SetStatusBarText(slot, text);
  EXPECT_EQ(StatusBarText(slot), text);
  auto* bar = static_cast<QStatusBar*>(slot);
  QStatusTipEvent empty{QString()};
  QApplication::sendEvent(bar->window(), &empty);
  EXPECT_EQ(StatusBarText(slot), text);
  SetStatusBarShown(slot, false);
  EXPECT_FALSE(StatusBarShown(slot));
  EXPECT_EQ(StatusBarText(nullptr), "");
}

TEST_F(StatusBarPlatform, HoverAndCloseOfAMenuBarPopupReachTheHandler) {
  SetMainMenu(SampleMenu());
  auto frame = std::make_unique<Window>(WindowKind::kFrame, "f", nullptr);
  frame->show(true);
  void* slot = frame->statusBarSlot();
  auto* bar = static_cast<QMenuBar*>(frame->menuBarSlot());
  QMenu* file = bar->actions()[0]->menu();
  ASSERT_NE(file, nullptr);
  file->popup(QPoint(10, 10));
  QAction* open = file->actions()[0];
  QAction* more = file->actions()[2];
  file->setActiveAction(open);
  file->setActiveAction(more);
  ASSERT_GE(g_selects.size(), 2u);
  EXPECT_EQ(g_selects[0], std::make_pair(slot, 260));
  EXPECT_EQ(g_selects[1], std::make_pair(slot, 0));  // a pop-up item
  g_selects.clear();
  file->hide();
  ASSERT_FALSE(g_selects.empty());
  EXPECT_EQ(g_selects.back(), std::make_pair(slot, 0));
  frame.reset();
  EXPECT_FALSE(IsLiveStatusBar(slot));
  SetMainMenu(MenuEntry{Kind::kPopup, "", 0, 0, true, false, {}});
}

TEST_F(StatusBarPlatform, PopupsOutsideAMenuBarAreLeftAlone) {
  QMenu own;
  QAction* a = own.addAction("x");
  a->setData(260);
  own.popup(QPoint(0, 0));
  own.setActiveAction(a);
  own.hide();
  EXPECT_TRUE(g_selects.empty());
}

}  // namespace
}  // namespace calvora::platform
