// The right-click menus on the program's own start-up wiring: the menus' resources and the
// table of what their items run agree, and a command chosen there acts on the selection.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/items.h"
#include "core/obj.h"
#include "core/obj_traits.h"
#include "core/obj_tree.h"
#include "core/placement.h"
#include "display/layout/obj_layout.h"
#include "editing/clicks/rclick_command.h"
#include "editing/selection.h"
#include "notebook/notebook_layout.h"
#include "notebook/notebook_services.h"
#include "platform/codepage.h"
#include "platform/menu_bar.h"
#include "shell/menus/command_actions.h"
#include "shell/menus/menus.h"
#include "support/tree_builder.h"
#include "wired_notebook_fixture.h"

namespace calvora {
namespace {

constexpr int kContextMenu = 110;
constexpr int kTextContextMenu = 113;

std::vector<MenuNode*> ItemsOf(int menu) {
  std::vector<MenuNode*> items;
  if (MenuNode* popup = LoadPopupMenu(menu)) CollectItems(*popup, items);
  return items;
}

// The limits, integrals and tensor of the text menu's "Insert Math" run nothing yet.
bool RunsNothing(int id) { return id >= 28965 && id <= 28974; }

TEST(ContextMenuTable, EveryItemOfBothMenusHasItsActionAndEveryActionAnItem) {
  for (int menu : {kContextMenu, kTextContextMenu}) {
    const std::vector<MenuNode*> items = ItemsOf(menu);
    ASSERT_FALSE(items.empty()) << menu;
    for (MenuNode* item : items)
      EXPECT_EQ(FindRClickAction(item->id) != nullptr, !RunsNothing(item->id))
          << item->id << " " << platform::AnsiToUtf8(item->text);
  }
  for (std::size_t i = 0; i < RClickActionCount(); ++i) {
    const int id = RClickActions()[i].id;
    const int menu = id >> 8;
    if (menu != kContextMenu && menu != kTextContextMenu) continue;
    MenuNode* popup = LoadPopupMenu(menu);
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->findItemDeep(id)) << id << " names no item of menu " << menu;
  }
}

// Items found by their text in the resource run what their name says.
TEST(ContextMenuTable, ItemsRunWhatTheirTextSays) {
  const std::map<std::string, std::string> expected = {
      {"간략화", "DoSimplify"},   {"인수분해", "DoFactor"},  {"전개", "DoMiniExpand"},
      {"모으기", "DoCollect"},    {"변환", "DoTransform"},   {"MoveOver", "DoMoveOver"},
      {"계산취소", "DoUnCalculate"}, {"Transpose", "DoKey 18440"}, {"Square Root", "DoKey 17156"},
      {"Additional Row", "DoKey 26115"}, {"실행취소", "DoKey 24849"},
  };
  std::map<std::string, std::string> found;
  for (MenuNode* item : ItemsOf(kContextMenu)) {
    const std::string text = platform::AnsiToUtf8(item->text);
    if (!expected.count(text) || found.count(text)) continue;
    const RClickAction* action = FindRClickAction(item->id);
    ASSERT_TRUE(action) << text;
    found[text] = action->name ? action->name : "DoKey " + std::to_string(action->args[0]);
  }
  EXPECT_EQ(found, expected);
}

using ContextMenuOnNotebook = test::WiredNotebookTest;

// Every named command the menus' items run is one the start-up registers, except those
// of the text items, which wait for the typeset-text commands.
TEST_F(ContextMenuOnNotebook, TheNamedCommandsExist) {
  for (std::size_t i = 0; i < RClickActionCount(); ++i) {
    const RClickAction& a = RClickActions()[i];
    const std::string name = a.name ? a.name : std::string(kDoKeyAction);
    if (name == "DoTextMenuCommand" || name == "SetTextColor" || name == "ChooseTextColor")
      continue;
    EXPECT_TRUE(HasCommandAction(name)) << a.id << " " << name;
  }
}

TEST_F(ContextMenuOnNotebook, SimplifyThereActsOnTheSelectedPartOnly) {
  ObjHandle given = NewProp(test::BuildTree("=(+(x, x), *(3, +(y, y)))"));
  AppendProp(given, nb_.root);
  LayoutNotebookForView(&view_, &nb_);
  ObjHandle eq = GetChild(given, 0);
  Select(GetChild(GetChild(eq, 1), 1), kSelWhole);
  Zone left, right;
  ASSERT_TRUE(GetObjAbsBox(GetChild(eq, 0), &left));
  ASSERT_TRUE(GetObjAbsBox(GetChild(eq, 1), &right));
  // On the equals sign, between the two sides.
  const Point p{(left.right + right.left) / 2, (left.top + left.bottom) / 2};
  std::vector<int> shown;
  platform::SetPopupAnswerer([&](const platform::MenuEntry& popup, int, int) {
    shown.push_back(popup.children.empty() ? 0 : popup.children[0].id);
    return 28202;  // "간략화"
  });
  const bool taken = GetNotebookServices().RightPress(p);
  platform::SetPopupAnswerer(nullptr);
  EXPECT_TRUE(taken);
  EXPECT_EQ(shown, std::vector<int>{28161}) << "menu 110, whose first item is Undo";
  ASSERT_EQ(ChildCount(nb_.root), FirstProp(nb_.root) + 2);
  ObjHandle conclusion = GetChild(nb_.root, FirstProp(nb_.root) + 1);
  ASSERT_EQ(TypeOf(conclusion), kObjConclusion);
  const std::string result = test::TreeText(GetChild(conclusion, 0));
  EXPECT_EQ(result.rfind("=(+(x, x), ", 0), 0u) << result;
  EXPECT_EQ(result.find("+(y, y)"), std::string::npos) << result;
}

}  // namespace
}  // namespace calvora
