// The right-click menus on the program's own start-up wiring: the menus' resources and the
// table of what their items run agree, and a command chosen there acts on the selection.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "display/layout/obj_layout.h"
#include "editing/clicks/rclick_command.h"
#include "editing/clicks/rclick_obj.h"
#include "editing/selection.h"
#include "notebook/notebook_layout.h"
#include "notebook/notebook_services.h"
#include "platform/system/codepage.h"
#include "platform/windows/menu_bar.h"
#include "core/command_actions.h"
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

TEST(ContextMenuTable, EveryItemOfBothMenusHasItsActionAndEveryActionAnItem) {
  for (int menu : {kContextMenu, kTextContextMenu}) {
    const std::vector<MenuNode*> items = ItemsOf(menu);
    ASSERT_FALSE(items.empty()) << menu;
    for (MenuNode* item : items)
      EXPECT_TRUE(FindRClickAction(item->id))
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

class RightClickOnEquation : public test::WiredNotebookTest {
 protected:
  // With y + y of x + x = 3(y + y) selected, Simplify chosen from the menu of a right click on
  // the '+' of one side (0 left, 1 right); the conclusion.
  std::string SimplifyByRightClickOn(int side) {
    ObjHandle given = NewProp(test::BuildTree("=(+(x, x), *(3, +(y, y)))"));
    AppendProp(given, nb_.root);
    LayoutNotebookForView(&view_, &nb_);
    ObjHandle eq = GetChild(given, 0);
    ObjHandle yy = GetChild(GetChild(eq, 1), 1);
    Select(yy, kSelWhole);
    ObjHandle sum = side == 0 ? GetChild(eq, 0) : yy;
    Zone first, second;
    EXPECT_TRUE(GetObjAbsBox(GetChild(sum, 0), &first));
    EXPECT_TRUE(GetObjAbsBox(GetChild(sum, 1), &second));
    const Point p{(first.right + second.left) / 2, (first.top + first.bottom) / 2};
    std::vector<int> shown;
    platform::SetPopupAnswerer([&](const platform::MenuEntry& popup, int, int) {
      shown.push_back(popup.children.empty() ? 0 : popup.children[0].id);
      return 28202;  // "간략화"
    });
    const bool taken = RightPressAt(Cur().curNotebook->root, p);
    platform::SetPopupAnswerer(nullptr);
    EXPECT_TRUE(taken);
    EXPECT_EQ(shown, std::vector<int>{28161}) << "menu 110, whose first item is Undo";
    if (ChildCount(nb_.root) != FirstProp(nb_.root) + 2) return "(no conclusion)";
    ObjHandle conclusion = GetChild(nb_.root, FirstProp(nb_.root) + 1);
    return TypeOf(conclusion) == kObjConclusion ? test::TreeText(GetChild(conclusion, 0)) : "(no conclusion)";
  }
};

// A right click on the selection runs the chosen command on it, and on it only.
TEST_F(RightClickOnEquation, OnTheSelectionTheCommandActsOnIt) {
  EXPECT_EQ(SimplifyByRightClickOn(1), "=(+(x, x), *(3, *(2, y)))");
}

// Off the selection, the part clicked becomes the selection and the command acts on it.
TEST_F(RightClickOnEquation, OffTheSelectionTheCommandActsOnThePartClicked) {
  EXPECT_EQ(SimplifyByRightClickOn(0), "=(*(2, x), *(3, +(y, y)))");
}

}  // namespace
}  // namespace calvora
