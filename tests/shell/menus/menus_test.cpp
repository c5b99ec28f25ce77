#include "shell/menus/menus.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/errors.h"
#include "platform/system/codepage.h"
#include "platform/system/desktop.h"
#include "platform/windows/menu_bar.h"
#include "platform/dialog_host/message_box.h"
#include "resource_tables.h"
#include "core/command_actions.h"
#include "shell/menus/dispatch.h"
#include "support/core_doubles.h"

namespace calvora {
namespace {

std::string Cp(const char* utf8) { return platform::Utf8ToAnsi(utf8); }

class MenusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearCommandActions();
    platform::SetBoxAnswerer([this](const platform::BoxRequest& r) {
      boxes.push_back(r.text);
      return platform::kIdOk;
    });
    platform::SetDesktopOpener([this](const std::string& target, bool) {
      opened.push_back(target);
      return true;
    });
    InitMainMenu();
  }
  void TearDown() override {
    FreeMenus();
    ClearCommandActions();
    platform::SetBoxAnswerer(nullptr);
    platform::SetDesktopOpener(nullptr);
  }
  std::vector<std::string> boxes;
  std::vector<std::string> opened;
  test::CheckRecorder checks;
};

MenuResource ParsedMainMenu() {
  const resources::EmbeddedFile* f = resources::FindEmbedded("menus/RedavuzMenu.txt");
  MenuResource menu;
  std::string error;
  EXPECT_TRUE(f && ParseMainMenu(std::string_view(f->data, f->size), menu, &error)) << error;
  return menu;
}

TEST_F(MenusTest, EveryIdentifierOfTheMenuFileIsACommandOfTheTable) {
  MenuResource menu = ParsedMainMenu();
  std::vector<MenuNode*> items;
  CollectItems(menu.root, items);
  std::set<int> fromMenu;
  for (MenuNode* item : items) EXPECT_TRUE(fromMenu.insert(item->id).second) << item->id;
  fromMenu.insert(kAboutCommand);  // added at start-up
  std::set<int> fromTable;
  for (std::size_t i = 0; i < CommandTableSize(); ++i) fromTable.insert(CommandTable()[i].id);
  EXPECT_EQ(CommandTableSize(), 456u);
  EXPECT_EQ(fromMenu, fromTable);
}

TEST_F(MenusTest, PopupsAreNumberedDepthFirst) {
  MenuResource menu = ParsedMainMenu();
  std::map<int, std::string> titles;
  std::vector<MenuNode*> stack{&menu.root};
  while (!stack.empty()) {
    MenuNode* n = stack.back();
    stack.pop_back();
    for (auto& c : n->children)
      if (c->isPopup()) {
        titles[c->number] = c->text;
        stack.push_back(c.get());
      }
  }
  ASSERT_EQ(titles.size(), 64u);
  EXPECT_EQ(titles[1], Cp("파일(&F)"));
  EXPECT_EQ(titles[16], Cp("삽입"));
  EXPECT_EQ(titles[33], Cp("Fences"));
  EXPECT_EQ(titles[47], Cp("그래프 2D"));
  EXPECT_EQ(titles[61], Cp("Did You Know?"));
  EXPECT_EQ(titles[64], Cp("도움말"));
  MenuNode* edit = menu.root.children[1].get();
  EXPECT_EQ(edit->findItem(513)->text, Cp("실행취소 \bCtrl+Z"));
}

TEST_F(MenusTest, StartUpEmptiesTheWindowListAndAddsTheAboutItemToTheHelpMenu) {
  MenuNode* windows = FindSubMenu(nullptr, kWindowListMenu, false);
  ASSERT_NE(windows, nullptr);
  EXPECT_TRUE(windows->children.empty());
  MenuNode& help = *MainMenu().children.back();
  ASSERT_GE(help.children.size(), 7u);
  EXPECT_TRUE(help.children[5]->isSeparator());
  const MenuNode& about = *help.children[6];
  EXPECT_EQ(about.text, Cp("Calvora에 관하여..."));
  EXPECT_EQ(about.id, 0x4006 + 1);
  int aboutCalls = 0;
  RegisterCommandAction("DoAboutCommand", [&](const CommandArgs&) { ++aboutCalls; });
  EXPECT_FALSE(DispatchMenuCommand(about.id));  // not a table command: its callback sends 15999
  EXPECT_EQ(aboutCalls, 1);
}

TEST_F(MenusTest, TheWindowSystemShowsTheNinePopUps) {
  const platform::MenuEntry& bar = platform::MainMenuEntries();
  ASSERT_EQ(bar.children.size(), 9u);
  EXPECT_EQ(bar.children[0].text, Cp("파일(&F)"));
  EXPECT_EQ(bar.children[7].text, Cp("Internet Support"));
  EXPECT_EQ(bar.children[8].text, Cp("도움말"));
  EXPECT_TRUE(checks.messages.empty());
}

TEST_F(MenusTest, AdHocIdentifiersFollowTheHighestOfTheirMenu) {
  auto cb = +[](std::int32_t) {};
  EXPECT_EQ(AddAdHocMenuItem(kWindowListMenu, "a", cb, 5), 0x0B01);
  EXPECT_EQ(AddAdHocMenuItem(kWindowListMenu, "b", cb, 6), 0x0B02);
  EXPECT_EQ(AddAdHocMenuItem(44, "c", cb, 7), 0x2C07);
  EXPECT_EQ(AddAdHocMenuItem(44, "", cb, 8), 0);
}

std::vector<std::int32_t> g_called;
void Remember(std::int32_t v) { g_called.push_back(v); }

TEST_F(MenusTest, AdHocItemsRunTheirCallbackAndGoAway) {
  g_called.clear();
  int id = AddAdHocMenuItem(kWindowListMenu, "Notebook 1", Remember, 42);
  // The first window takes the identifier of the removed placeholder, whose row does nothing.
  EXPECT_EQ(id, 2817);
  EXPECT_TRUE(DispatchMenuCommand(id));
  EXPECT_EQ(g_called, std::vector<std::int32_t>{42});
  EXPECT_FALSE(DispatchAdHocItem(id, 1234));  // from a control: not offered
  EXPECT_TRUE(DispatchAdHocItem(0x10000 | id, 1234));  // from an accelerator
  RemoveAdHocMenuItem(kWindowListMenu, 42);
  EXPECT_TRUE(FindSubMenu(nullptr, kWindowListMenu, false)->children.empty());
  g_called.clear();
  DispatchMenuCommand(id);
  EXPECT_TRUE(g_called.empty());
  DeleteAdHocListItem(Remember, 42);
  EXPECT_EQ(checks.messages, std::vector<std::string>{"DeleteAdHocListItem"});
}

const platform::MenuEntry* FindEntry(const platform::MenuEntry& node, int id) {
  for (const auto& child : node.children) {
    if (child.kind == platform::MenuEntry::Kind::kItem && child.id == id) return &child;
    if (const platform::MenuEntry* found = FindEntry(child, id)) return found;
  }
  return nullptr;
}

TEST_F(MenusTest, ItemStatesReachTheWindowSystemsMenu) {
  CheckMenuCommand(265, true);
  EnableMenuCommand(263, false);
  const platform::MenuEntry* autosave = FindEntry(platform::MainMenuEntries(), 265);
  ASSERT_NE(autosave, nullptr);
  EXPECT_TRUE(autosave->checked);
  EXPECT_FALSE(FindEntry(platform::MainMenuEntries(), 263)->enabled);
  EXPECT_TRUE(FindSubMenu(nullptr, 1, false)->findItem(265)->checked);
  CheckMenuCommand(265, false);
  EXPECT_FALSE(autosave->checked);
  int about = MainMenu().children.back()->children.back()->id;
  EXPECT_NE(FindEntry(platform::MainMenuEntries(), about), nullptr);
}

TEST_F(MenusTest, ChoosingAMenuItemRunsItsCommand) {
  int simplified = 0;
  RegisterCommandAction("DoSimplify", [&](const CommandArgs&) { ++simplified; });
  GreyCommandsToCome();
  EXPECT_TRUE(platform::TriggerMainMenuItem(8711));
  EXPECT_EQ(simplified, 1);
}

TEST_F(MenusTest, ARowWhoseCommandIsStillToComeIsGreyedWhateverItsState) {
  RegisterCommandAction("DoSimplify", nullptr);
  GreyCommandsToCome();
  EXPECT_FALSE(FindEntry(platform::MainMenuEntries(), 8711)->enabled);
  EnableMenuCommand(8711, true);
  EXPECT_FALSE(FindEntry(platform::MainMenuEntries(), 8711)->enabled);
  RegisterCommandAction("DoSimplify", [](const CommandArgs&) {});
  EnableMenuCommand(8711, true);
  EXPECT_TRUE(FindEntry(platform::MainMenuEntries(), 8711)->enabled);
}

TEST_F(MenusTest, CopyMenuItemsLeavesOutPositionsAtEveryLevel) {
  MenuNode copy;
  copy.kind = MenuNode::Kind::kPopup;
  CopyMenuItems(copy, MainMenu(), {0, 5});
  ASSERT_EQ(copy.children.size(), MainMenu().children.size() - 2);
  EXPECT_EQ(copy.children[0]->text, Cp("편집(&E)"));
  // Inside the edit menu, its first item (undo) and its sixth (copy for the sibling editor)
  // are left out as well.
  EXPECT_TRUE(copy.children[0]->children[0]->isSeparator());
  EXPECT_EQ(copy.children[0]->children[1]->id, 515);
  EXPECT_EQ(copy.children[0]->findItem(518), nullptr);
}

TEST(MenuFiles, MalformedMenusAreRefused) {
  MenuResource menu;
  std::string error;
  for (const char* text : {"POPUP \"a\"\n", "MENUITEM \"x\"\n", "END\n", "POPUP \"a\"\nMENUITEM x\nEND\n",
                           "POPUP \"a\nEND\n", "POPUP \"a\"\nBOGUS\nEND\n"}) {
    EXPECT_FALSE(ParseMainMenu(text, menu, &error)) << text;
    EXPECT_FALSE(error.empty());
  }
  std::vector<ValueMenu> menus;
  for (const char* text : {"MENU 65 \"a\"\nMENUITEM \"x\"\nEND\n", "MENU \"a\"\nEND\n",
                           "MENU 65 \"a\"\nMENUITEM \"x\" = 1\n", "MENU 300 \"a\"\nEND\n"})
    EXPECT_FALSE(ParseValueMenus(text, menus, &error)) << text;
}

TEST(MenuFiles, NumberingOfASmallMenu) {
  MenuResource menu;
  ASSERT_TRUE(ParseMainMenu("# c\nPOPUP \"A\"\n  MENUITEM \"a1 \\bCtrl+Q\"\n  SEPARATOR\n  POPUP \"B\"\n"
                            "    MENUITEM \"b1\"\n  END\n  MENUITEM \"a4\"\nEND\nPOPUP \"C\"\nEND\n",
                            menu));
  std::vector<MenuNode*> items;
  CollectItems(menu.root, items);
  std::vector<int> ids;
  for (MenuNode* item : items) ids.push_back(item->id);
  EXPECT_EQ(ids, (std::vector<int>{0x0101, 0x0201, 0x0104}));
  EXPECT_EQ(items[0]->text, "a1 \bCtrl+Q");
  EXPECT_EQ(menu.root.children[1]->number, 3);
  std::vector<ValueMenu> menus;
  ASSERT_TRUE(ParseValueMenus("MENU 70 \"V\"\n MENUITEM \"x\" = -1\n POPUP \"P\"\n SEPARATOR\n"
                              " MENUITEM \"y\" = 0x10\n END\nEND\n", menus));
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_EQ(menus[0].values, (std::vector<std::int32_t>{-1, kSeparatorValue, 16}));
  items.clear();
  CollectItems(menus[0].resource.root, items);
  EXPECT_EQ(items[1]->id, 70 << 8 | 3);
}

}  // namespace
}  // namespace calvora
