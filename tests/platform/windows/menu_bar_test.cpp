#include "platform/windows/menu_bar.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <vector>

#include "platform/windows/menu_bar_qt.h"

namespace calvora::platform {
namespace {

using Kind = MenuEntry::Kind;

MenuEntry Item(int id, const char* text) { return {Kind::kItem, text, id, 0, true, false, {}}; }

MenuEntry SampleMenu() {
  MenuEntry file{Kind::kPopup, "File", 0, 1, true, false, {}};
  file.children = {Item(257, "Open"), {Kind::kSeparator, "", 0, 0, true, false, {}},
                   Item(258, "Undo \bCtrl+Z")};
  MenuEntry windows{Kind::kPopup, "Windows", 0, 2, true, false, {}};
  MenuEntry root{Kind::kPopup, "", 0, 0, true, false, {file, windows}};
  return root;
}

std::vector<int> g_chosen;
void Chosen(int id) { g_chosen.push_back(id); }

TEST(MenuBar, EveryBarSharesTheItemsAndTheirState) {
  SetMainMenu(SampleMenu());
  QMenuBar first, second;
  FillMenuBar(&first);
  FillMenuBar(&second);
  QAction* open = MainMenuAction(257);
  ASSERT_NE(open, nullptr);
  ASSERT_EQ(first.actions().size(), 2);
  EXPECT_TRUE(first.actions()[0]->menu()->actions().contains(open));
  EXPECT_TRUE(second.actions()[0]->menu()->actions().contains(open));
  SetMainMenuItemState(257, false, true);
  EXPECT_FALSE(open->isEnabled());
  EXPECT_TRUE(open->isChecked());
  EXPECT_EQ(MainMenuAction(258)->text().toStdString(), "Undo\tCtrl+Z");
  EXPECT_TRUE(MainMenuAction(258)->shortcut().isEmpty());
}

TEST(MenuBar, ChoosingAnItemCallsTheHandlerAndKeepsTheProgramsState) {
  SetMainMenu(SampleMenu());
  SetMainMenuItemState(258, true, true);
  g_chosen.clear();
  SetMenuCommandHandler(Chosen);
  EXPECT_TRUE(TriggerMainMenuItem(258));
  EXPECT_EQ(g_chosen, std::vector<int>{258});
  EXPECT_TRUE(MainMenuAction(258)->isChecked());  // the action did not flip itself
  EXPECT_FALSE(TriggerMainMenuItem(999));
  SetMenuCommandHandler(nullptr);
}

TEST(MenuBar, ItemsAddedLaterAppearInEveryBar) {
  SetMainMenu(SampleMenu());
  QMenuBar bar;
  FillMenuBar(&bar);
  AppendMainMenuEntry(2, Item(0x0201, "Notebook 1"));
  QMenu* windows = bar.actions()[1]->menu();
  ASSERT_NE(windows, nullptr);
  ASSERT_EQ(windows->actions().size(), 1);
  EXPECT_EQ(windows->actions()[0]->data().toInt(), 0x0201);
  RemoveMainMenuItem(2, 0x0201);
  EXPECT_TRUE(bar.actions()[1]->menu()->actions().isEmpty());
}

TEST(MenuBar, PopupMenusAnswerThroughTheSeam) {
  SetPopupAnswerer([](const MenuEntry& popup, int x, int y) { return popup.children.size() + x + y; });
  MenuEntry popup = SampleMenu().children[0];
  EXPECT_EQ(RunPopupMenu(popup, 10, 20), 33);
  SetPopupAnswerer(nullptr);
}

TEST(MenuBar, DisplayText) {
  EXPECT_EQ(MenuDisplayText("Copy \bCtrl+C"), "Copy\tCtrl+C");
  EXPECT_EQ(MenuDisplayText("Plain"), "Plain");
  EXPECT_EQ(MenuDisplayText("\xBA\xB9\xBB\xE7"), "복사");
}

}  // namespace
}  // namespace calvora::platform
