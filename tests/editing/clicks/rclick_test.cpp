// Right clicks: which objects pop up which context menu, and what the chosen item runs.
#include <gtest/gtest.h>

#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/placement.h"
#include "editing/clicks/click_fixture.h"
#include "editing/clicks/rclick_command.h"
#include "editing/clicks/rclick_obj.h"
#include "editing/selection.h"

namespace calvora::click_test {
namespace {

// A given at 0, 10 .. 200, 30 of the expression in the root (0..300 by 0..200), the
// expression's box 20..100 across it.
class RClickTest : public ClickTest {
 protected:
  ObjHandle Statement(std::string_view text) {
    Box(root_, 0, 0, 300, 200, "root");
    ObjHandle given = Box(AddGiven(text), 0, 10, 200, 30, "given");
    return Box(GetChild(given, 0), 20, 0, 100, 20, "expr");
  }
};

TEST_F(RClickTest, ASumShowsTheMenuEvenOverAnOperand) {
  ObjHandle sum = Statement("+(x, y)");
  Box(GetChild(sum, 0), 0, 0, 8, 20);
  Box(GetChild(sum, 1), 40, 0, 48, 20);
  RightClick(root_, Point{24, 20});
  EXPECT_EQ(services_.menus, std::vector<int>{kMenuContext});
}

TEST_F(RClickTest, ANameInAFractionShowsNoMenuButTheFractionDoes) {
  ObjHandle fraction = Statement("/(x, 2)");
  Box(GetChild(fraction, 0), 30, 0, 38, 8);
  Box(GetChild(fraction, 1), 30, 12, 38, 20);
  RightClick(root_, Point{54, 12});
  EXPECT_TRUE(services_.menus.empty()) << "on x";
  EXPECT_TRUE(acted_) << "the name takes the click";
  RightClick(root_, Point{80, 20});
  EXPECT_EQ(services_.menus, std::vector<int>{kMenuContext}) << "beside x and 2, on the fraction";
}

TEST_F(RClickTest, AnEmptyPartOfAMatrixShowsNothing) {
  ObjHandle matrix = Statement("m(a, b; c, d)");
  for (int i = ChildCount(matrix) - 4, k = 0; i < ChildCount(matrix); ++i, ++k)
    Box(GetChild(matrix, i), (k % 2) * 40 + 5, (k / 2) * 10 + 2, (k % 2) * 40 + 13, (k / 2) * 10 + 8);
  RightClick(root_, Point{50, 15});
  EXPECT_TRUE(services_.menus.empty());
  EXPECT_FALSE(acted_);
}

TEST_F(RClickTest, ATextItemShowsTheTextMenuAnywhereOnIt) {
  Box(root_, 0, 0, 300, 200, "root");
  ObjHandle text = NewTextItemNode(nullptr);
  AppendProp(text, root_);
  Box(text, 0, 40, 200, 60, "text");
  RightClick(root_, Point{2, 50});
  RightClick(root_, Point{120, 50});
  EXPECT_EQ(services_.menus, (std::vector<int>{kMenuTextContext, kMenuTextContext}));
}

TEST_F(RClickTest, EmptySpaceOfTheNotebookShowsTheMenuOfTheNotebook) {
  Statement("+(x, y)");
  RightClick(root_, Point{150, 150});
  EXPECT_EQ(services_.menus, std::vector<int>{kMenuContext});
}

// The chosen item runs after the hit test, on the selection, which the right click leaves
// as it was.
TEST_F(RClickTest, TheChosenItemRunsItsCommandOnTheSelection) {
  ObjHandle sum = Statement("+(x, y)");
  Box(GetChild(sum, 0), 0, 0, 8, 20);
  Box(GetChild(sum, 1), 40, 0, 48, 20);
  Select(GetChild(sum, 1), kSelWhole);
  struct Case {
    std::int32_t chosen;
    std::vector<std::string> runs;
  } cases[] = {
      {28202, {"DoSimplify"}},
      {28205, {"DoFactor"}},
      {28161, {"DoKey 24849"}},  // Undo, the menu's current item, is Undo 0x6111
      {28197, {"DoKey 16898", "DoKey 45", "DoKey 49"}},  // Inverse: the power -1
      {28163, {}},               // a separator
      {0, {}},                   // dismissed
  };
  for (const Case& c : cases) {
    services_.commands.clear();
    services_.choose = c.chosen;
    EXPECT_TRUE(RightPressAt(root_, Point{24, 20})) << c.chosen;
    EXPECT_EQ(services_.commands, c.runs) << c.chosen;
    ASSERT_EQ(SelCount(list_), 1);
    // The point lies on x, off the selected y: x became the selection the command ran on;
    // from the second case on, the click is on the selection, which stays.
    EXPECT_EQ(list_.slots[0].obj, GetChild(sum, 0)) << "the part clicked is selected";
    EXPECT_EQ(list_.slots[0].range, kSelWhole);
  }
}

TEST_F(RClickTest, TheTextMenusStylesAndColours) {
  Box(root_, 0, 0, 300, 200, "root");
  ObjHandle text = NewTextItemNode(nullptr);
  AppendProp(text, root_);
  Box(text, 0, 40, 200, 60, "text");
  struct Case {
    std::int32_t chosen;
    const char* runs;
  } cases[] = {
      {28940, "DoTextMenuCommand 4"},        // bold
      {28942, "DoTextMenuCommand 12"},       // underline
      {28949, "SetTextColor 255 109 0"},     // orange
      {28958, "SetTextColor 109 36 0"},      // brown
      {28960, "ChooseTextColor"},
      {28932, "DoKey 24852"},                // Copy, 0x6114
  };
  for (const Case& c : cases) {
    services_.commands.clear();
    services_.choose = c.chosen;
    RightPressAt(root_, Point{120, 50});
    EXPECT_EQ(services_.commands, std::vector<std::string>{c.runs}) << c.chosen;
  }
}

}  // namespace
}  // namespace calvora::click_test
