// Splitting a text item of several lines at the caret (keypad Enter) and joining it back
// with the item before it (Backspace at the start of its text), in a real notebook window:
// the lines before the caret stay in the first item, the rest go to the second, nothing
// typed is lost, and Undo gives back the items as they were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/obj_types.h"
#include "display/items/text_items.h"
#include "display/templates/matrix.h"
#include "editing/textitems/text_focus.h"
#include "text_item_window_fixture.h"

namespace calvora {
namespace {

using namespace platform::virtual_keys;

class TextItemSplitInAWindow : public test::TextItemWindowTest {
 protected:
  // The lines of a tree: the rows of the one-column matrix its paragraph holds (each row
  // read the same way), else the paragraph's text as one line.
  static std::vector<std::string> Lines(const eExpr* tree) {
    if (tree && tree->count() == 1 && tree->child(0)->isMatrix()) {
      const auto* m = static_cast<const eMatrix*>(tree->child(0));
      if (m->columns() == 1) {
        std::vector<std::string> out;
        for (int r = 0; r < m->rows(); ++r)
          for (const std::string& line : Lines(m->cell(r, 0))) out.push_back(line);
        return out;
      }
    }
    return {PlainText(tree)};
  }
  // The lines of every text item of the notebook, item by item.
  std::vector<std::vector<std::string>> Items() {
    std::vector<std::vector<std::string>> out;
    ObjHandle root = Nb().root;
    for (int i = FirstProp(root); i < ChildCount(root); ++i)
      if (TypeOf(GetChild(root, i)) == kObjTextItem) out.push_back(Lines(TextItemTree(GetChild(root, i))));
    return out;
  }
  void NewLine() { Press(kVkReturn, platform::kModShift); }
  void NewText() { Press(kVkReturn, 0, /*keypad=*/true); }
  void Left(int n) {
    for (int i = 0; i < n; ++i) Press(kVkLeft);
  }
  // A new item holding three lines, the caret at the end of the last.
  void ThreeLines() {
    NewFocusedItem();
    Type("one");
    NewLine();
    Type("two");
    NewLine();
    Type("three");
    ASSERT_EQ(Items(), (Items_{{"one", "two", "three"}}));
  }
  using Items_ = std::vector<std::vector<std::string>>;
};

TEST_F(TextItemSplitInAWindow, NewTextInAMiddleLineSplitsTheLinesBetweenTheTwoItems) {
  ThreeLines();
  // Back over "three" and the line break, then over "o" of "two": the caret stands in "tw|o".
  Left(5 + 1 + 1);
  NewText();
  EXPECT_EQ(Items(), (Items_{{"one", "tw"}, {"o", "three"}}));
  ObjHandle second = LastTextItem();
  EXPECT_EQ(FocusedTextItem(), second);
  // Typing goes on at the start of the second item's text.
  Type("X");
  EXPECT_EQ(Items(), (Items_{{"one", "tw"}, {"Xo", "three"}}));
}

TEST_F(TextItemSplitInAWindow, NewTextInTheFirstOrLastLineLeavesOneItemOfOneLine) {
  struct Case {
    int lefts;
    Items_ after;
  } cases[] = {
      {2, {{"one", "two", "thr"}, {"ee"}}},
      {5 + 1 + 3 + 1 + 1, {{"on"}, {"e", "two", "three"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lefts);
    ThreeLines();
    Left(c.lefts);
    NewText();
    EXPECT_EQ(Items(), c.after);
    ClearTextFocus();
    ObjHandle root = Nb().root;
    DeleteChildRange(root, FirstProp(root), ChildCount(root));
  }
}

TEST_F(TextItemSplitInAWindow, UndoAfterASplitGivesBackTheOneItem) {
  ThreeLines();
  Left(5 + 1 + 1);
  NewText();
  ASSERT_EQ(Items().size(), 2u);
  Ctrl('Z');
  EXPECT_EQ(Items(), (Items_{{"one", "two", "three"}}));
}

TEST_F(TextItemSplitInAWindow, BackspaceAtTheStartJoinsTheLinesBackAndUndoSeparatesThemAgain) {
  ThreeLines();
  Left(5 + 1 + 1);
  NewText();
  ASSERT_EQ(Items(), (Items_{{"one", "tw"}, {"o", "three"}}));
  Press(kVkBack);
  EXPECT_EQ(Items(), (Items_{{"one", "two", "three"}}));
  EXPECT_EQ(FocusedTextItem(), LastTextItem());
  Ctrl('Z');
  EXPECT_EQ(Items(), (Items_{{"one", "tw"}, {"o", "three"}})) << "Undo gives back both items";
  Ctrl('Z');
  EXPECT_EQ(Items(), (Items_{{"one", "two", "three"}})) << "the second Undo joins them again";
}

TEST_F(TextItemSplitInAWindow, AOneLineItemJoinsTheLastLineOfAStackAndAStackJoinsAOneLineItem) {
  struct Case {
    const char* name;
    bool firstHasTwoLines;  // else the second item has
    int leftsToTheStart;
    Items_ joined;
  } cases[] = {
      {"stack, then one line", true, 1, {{"a", "bc"}}},
      {"one line, then stack", false, 3, {{"ab", "c"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewFocusedItem();
    Type("a");
    if (c.firstHasTwoLines) {
      NewLine();
      Type("b");
      NewText();
      Type("c");
    } else {
      NewText();
      Type("b");
      NewLine();
      Type("c");
    }
    ASSERT_EQ(Items().size(), 2u);
    Left(c.leftsToTheStart);
    Press(kVkBack);
    EXPECT_EQ(Items(), c.joined);
    Type("Z");
    EXPECT_NE(Items()[0][c.firstHasTwoLines ? 1 : 0].find('Z'), std::string::npos) << "the caret is at the join";
    ClearTextFocus();
    ObjHandle root = Nb().root;
    DeleteChildRange(root, FirstProp(root), ChildCount(root));
  }
}

}  // namespace
}  // namespace calvora
