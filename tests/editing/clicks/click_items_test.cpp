// The rules of notebook items and the press, drag and release in a notebook.
#include <gtest/gtest.h>

#include "algebra/record/conclusion.h"
#include "core/knowledge/decl.h"
#include "core/knowledge/declare.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "display/items/text_items.h"
#include "editing/clicks/click_fixture.h"
#include "editing/clicks/click_obj.h"
#include "editing/clicks/notebook_press.h"
#include "editing/highlight.h"
#include "editing/selection.h"
#include "editing/textitems/text_focus.h"

namespace calvora::click_test {
namespace {

// The root 0..300 by 0..200; a given at 0, 10 .. 200, 30 whose sum x + y lies 20..60 across
// it (x 20..28, y 52..60 in the view). The icon is 8 units wide, two units 2.
class ClickItemTest : public ClickTest {
 protected:
  ClickItemTest() {
    Box(root_, 0, 0, 300, 200, "root");
    given_ = AddStatement("+(x, y)", 10, "given");
  }
  ObjHandle AddStatement(std::string_view text, int top, std::string name) {
    ObjHandle given = Box(AddGiven(text), 0, top, 200, top + 20, std::move(name));
    ObjHandle sum = Box(GetChild(given, 0), 20, 0, 60, 20, "sum");
    if (ChildCount(sum) == 2 && TypeOf(sum) == kObjSum) {
      Box(GetChild(sum, 0), 0, 0, 8, 20, "x");
      Box(GetChild(sum, 1), 32, 0, 40, 20, "y");
    }
    return given;
  }
  std::string At(int x, int y, bool doubleClick = false) {
    return Text(Click(root_, Point{x, y}, Point{x, y}, doubleClick));
  }
  ObjHandle given_;
};

TEST_F(ClickItemTest, TheIconSelectsTheItemAndTheSpaceBesideTheExpressionItsEdge) {
  EXPECT_EQ(At(2, 20), "given -1");
  EXPECT_EQ(At(150, 20), "y 1..1") << "right of the expression: at its end";
  const int beyondIcon = display_.metrics().iconSize + 3;
  ASSERT_LT(beyondIcon, 20);
  EXPECT_EQ(At(beyondIcon, 20), "x 0..0") << "between the icon and the expression: at its start";
  EXPECT_EQ(At(25, 20), "x 1..1");
  EXPECT_EQ(At(150, 100), "none") << "below every item";
}

TEST_F(ClickItemTest, ADoubleClickOnTheIconFoldsASubtreeUnlessLocked) {
  ObjHandle deeper = AddStatement("+(x, y)", 40, "deeper");
  ObjPtr(deeper)->level = 1;
  EXPECT_EQ(At(2, 20, true), "none");
  EXPECT_TRUE(acted_);
  EXPECT_EQ(services_.calls, std::vector<std::string>{"fold"});
  EXPECT_TRUE(FlagsOf(given_) & kFlagCollapsed);
  EXPECT_EQ(At(2, 20, true), "none");
  EXPECT_FALSE(FlagsOf(given_) & kFlagCollapsed) << "a second double click unfolds";

  ObjPtr(given_)->flags |= kFlagLocked;
  services_.calls.clear();
  EXPECT_EQ(At(2, 20, true), "given -1") << "a locked item is selected";
  EXPECT_TRUE(services_.calls.empty());
  EXPECT_EQ(At(2, 50, true), "deeper -1") << "an item with no subtree is selected";
}

TEST_F(ClickItemTest, AStaleConclusionClickedBeyondItsIconIsDerivedAgain) {
  ASSERT_TRUE(GivenToConclusion(given_));
  StatementWords(given_)->error = kMsgResultNotStored;
  EXPECT_EQ(At(25, 20), "none");
  EXPECT_TRUE(acted_);
  EXPECT_TRUE(StatementWords(given_)->flags & kStatementStale);
  StatementWords(given_)->error = 0;
  StatementWords(given_)->flags = 0;
  EXPECT_EQ(At(25, 20), "x 1..1") << "a conclusion that is up to date is clicked as a given";
  EXPECT_EQ(At(2, 20), "given -1");
}

TEST_F(ClickItemTest, ATextItemHandsThePressToItsEditorBeyondTheIcon) {
  ObjHandle text = NewTextItemFromString("note", 200, 0);
  AppendProp(text, root_);
  Box(text, 0, 40, 200, 60, "text");
  InstallTextItemClickRule();
  EXPECT_EQ(At(50, 50), "none");
  EXPECT_EQ(FocusedTextItem(), text) << "the press went to the item's text";
  ClearTextFocus();
  EXPECT_EQ(At(3, 50), "text -1");
}

// A declaration of q with its class button at 40..70 across the item.
class ClickDeclarationTest : public ClickItemTest {
 protected:
  ObjHandle Declaration(ObjHandle decl) {
    Box(decl, 0, 40, 200, 60, "decl");
    Box(GetChild(decl, 0), 12, 0, 20, 20, "q");
    VarDeclData* data = DeclData(decl);
    data->classButton.zone = Zone{40, 2, 70, 18, 0, 0};
    data->builtinButton.zone = Zone{80, 2, 110, 18, 0, 0};
    return decl;
  }
};

TEST_F(ClickDeclarationTest, TheClassButtonChangesTheClass) {
  ObjHandle decl = Declaration(Declare("q", kClassVariable));
  services_.choose = MenuCommand(kMenuDeclClass, 5);
  services_.chosenValue = kClassFunction;
  EXPECT_EQ(At(50, 50), "none");
  EXPECT_EQ(services_.menus, std::vector<int>{kMenuDeclClass});
  EXPECT_EQ(DeclClassOf(decl), kClassFunction);
  services_.choose = 0;
  EXPECT_EQ(At(50, 50), "decl -1") << "a dismissed menu is a miss of the button";
  EXPECT_EQ(DeclClassOf(decl), kClassFunction);
  EXPECT_EQ(At(150, 50), "decl -1") << "off the buttons: the whole declaration";
  EXPECT_EQ(At(16, 50), "q 1..1");
}

TEST_F(ClickDeclarationTest, ABuiltInDeclarationOffersOnlyItsClass) {
  ObjHandle decl = Declaration(DeclareBuiltin(root_, 1));
  const int current = DeclData(decl)->classButton.command;
  At(50, 50);
  std::vector<std::string> expected;
  for (int item = 1; item <= 5; ++item) {
    const int id = MenuCommand(kMenuDeclClass, item);
    expected.push_back((id == current ? "enable " : "grey ") + std::to_string(id));
  }
  for (int item = 1; item <= 5; ++item)
    expected.push_back("enable " + std::to_string(MenuCommand(kMenuDeclClass, item)));
  EXPECT_EQ(services_.calls, expected);
}

// ---- The press, drag and release.

TEST_F(ClickItemTest, ADragSelectsWhatTheReleaseCovers) {
  services_.drag = {{40, 20}, {58, 20}};
  EXPECT_TRUE(TrackNotebookPress(root_, Point{35, 20}));
  ASSERT_EQ(SelCount(list_), 1);
  EXPECT_EQ(Text(list_.slots[0]), "sum 1..2") << "from between x and y's midpoint past y's";
}

TEST_F(ClickItemTest, APressWithoutShiftReplacesTheSelectionAndWithShiftExtendsIt) {
  Select(GetChild(GetChild(given_, 0), 1), kSelWhole);
  services_.drag = {{25, 20}};
  EXPECT_TRUE(TrackNotebookPress(root_, Point{25, 20}));
  ASSERT_EQ(SelCount(list_), 1);
  EXPECT_EQ(Text(list_.slots[0]), "x 1..1");

  services_.shift = true;
  services_.drag = {{2, 50}};
  ObjHandle other = AddStatement("+(x, y)", 40, "other");
  EXPECT_TRUE(TrackNotebookPress(root_, Point{2, 50}));
  ASSERT_EQ(SelCount(list_), 2);
  EXPECT_EQ(Text(list_.slots[1]), "other -1");
  (void)other;
}

TEST_F(ClickItemTest, APressOnNothingEmptiesTheSelection) {
  Select(given_, kSelWhole);
  EXPECT_FALSE(TrackNotebookPress(root_, Point{150, 100}));
  EXPECT_EQ(SelCount(list_), 0);
  EXPECT_EQ(services_.tracks, 0);
}

TEST_F(ClickItemTest, ACancelledDragSelectsNothing) {
  services_.drag = {{25, 20}};
  services_.cancel = true;
  EXPECT_TRUE(TrackNotebookPress(root_, Point{25, 20}));
  EXPECT_EQ(SelCount(list_), 0);
}

TEST_F(ClickItemTest, CtrlAndAltAtTheReleaseSelectEveryEqualPartOfTheItem) {
  ObjHandle item = Box(AddGiven("=(x, *(2, x))"), 0, 40, 200, 60, "item");
  ObjHandle eq = Box(GetChild(item, 0), 20, 0, 100, 20);
  ObjHandle x = Box(GetChild(eq, 0), 0, 0, 8, 20, "x1");
  ObjHandle product = Box(GetChild(eq, 1), 40, 0, 80, 20);
  Box(GetChild(product, 0), 0, 0, 8, 20);
  Box(GetChild(product, 1), 30, 0, 40, 20, "x2");
  services_.ctrl = services_.alt = true;
  services_.drag = {{21, 50}, {27, 50}};
  EXPECT_TRUE(TrackNotebookPress(root_, Point{21, 50}));
  ASSERT_EQ(SelCount(list_), 2);
  EXPECT_EQ(list_.slots[0].obj, x);
  EXPECT_EQ(Text(list_.slots[1]), "x2 -1");
}

TEST_F(ClickItemTest, ACtrlPressOnTheSelectionDragsItAndKeepsIt) {
  Select(given_, kSelWhole);
  ShowHilite(true);
  services_.ctrl = true;
  services_.drag = {{30, 22}};
  EXPECT_TRUE(TrackNotebookPress(root_, Point{30, 20}));
  EXPECT_EQ(services_.tracks, 1);
  ASSERT_EQ(SelCount(list_), 1);
  EXPECT_EQ(list_.slots[0].obj, given_);
  ShowHilite(false);
}

}  // namespace
}  // namespace calvora::click_test
