// The editing keys in a real notebook window, pressed as a user presses them: Home, End, the
// arrows, Backspace and Delete, the backquote, the page keys and the notebook's ends, keypad
// Enter and Return under the text-item role; and the view following the caret.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "algebra/commands/steps/conclusions.h"
#include "editing/textitems/text_focus.h"
#include "editing/commands/do_key.h"
#include "editing/highlight.h"
#include "editing/selection.h"
#include "notebook/notebook_menu_state.h"
#include "real_window_fixture.h"
#include "support/temp_path.h"

namespace calvora {
namespace {

using namespace platform::virtual_keys;

class EditingKeys : public test::RealWindowTest {
 protected:
  // Whether the caret (the first selection entry) shows in the window: its middle inside the
  // part of the notebook the window shows.
  bool CaretInView() {
    SelList* list = CurrentSelList();
    if (!list || !list->slots[0].obj) return false;
    Zone r;
    if (!GetHiliteRect(list->slots[0].obj, list->slots[0].range, &r)) return false;
    Zone v = view_->visibleZone();
    int y = (r.top + r.bottom) / 2;
    return y >= v.top && y < v.bottom;
  }
  // A notebook file of the template's declarations and `count` statements 1, 2, ...
  static std::string ManyStatements(int count) {
    std::ifstream in(std::string(CALVORA_TEST_DATA) + "/../../data/NewNote.wqk", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t at = text.find("~A(?)~p0");
    std::string body;
    for (int i = 1; i <= count; ++i) body += "~A(" + std::to_string(i) + ")~p0\n0 ";
    std::string path = test::UniqueTempPath("many", ".wqk");
    std::ofstream(path, std::ios::binary) << text.substr(0, at) << body << "~e\n";
    return path;
  }
  std::string LastStatement() { return Statements().empty() ? "" : Statements().back(); }
};

TEST_F(EditingKeys, HomeAndEndTypeAtTheStatementsEnds) {
  Type("123+456");
  Press(kVkHome);
  Type("9");
  Press(kVkEnd);
  Type("7\n");
  std::vector<std::string> s = Statements();
  ASSERT_GE(s.size(), 2u);
  EXPECT_EQ(s[s.size() - 2], "+(9123, 4567)");
}

TEST_F(EditingKeys, BackspaceAndDeleteRemoveTheCharacterBesideTheCaret) {
  Type("27-1");
  Press(kVkLeft);
  Press(kVkLeft);
  Type("\b\n");  // the caret stands between 27 and the minus: the 7 goes, the 1 stays
  Type("123");
  Press(kVkLeft);
  Press(kVkLeft);
  Press(kVkDelete);  // the character after the caret
  Type("\n");
  std::vector<std::string> s = Statements();
  ASSERT_GE(s.size(), 3u);
  EXPECT_EQ(s[s.size() - 3], "+(2, -(1))");
  EXPECT_EQ(s[s.size() - 2], "13");
}

TEST_F(EditingKeys, UpAndDownMoveBetweenStatements) {
  Type("1\n2\n3");
  Press(kVkUp);
  Press(kVkUp);
  Type("+4");  // the caret before the 1 (made typed digits again): the sum goes before it
  Press(kVkDown);
  Type("+5");
  std::vector<std::string> s = Statements();
  ASSERT_GE(s.size(), 3u);
  EXPECT_EQ(s[s.size() - 3], "+(n\"4\", n\"1\")");
  EXPECT_EQ(s[s.size() - 2], "+(n\"5\", n\"2\")");
  EXPECT_EQ(s.back(), "n\"3\"");
}

TEST_F(EditingKeys, TheBackquoteStepsOutOfASubscript) {
  Type("x_1`+x_2\n");
  std::vector<std::string> s = Statements();
  ASSERT_GE(s.size(), 2u);
  EXPECT_EQ(s[s.size() - 2], "+(_(@x, 1), _(@x, 2))");
}

TEST_F(EditingKeys, ANewStatementBelowTheWindowAndTheCaretWhileTypingStayInView) {
  for (int i = 0; i < 40; ++i) {
    Type("k\n");
    ASSERT_TRUE(CaretInView()) << "after statement " << i + 1;
  }
  for (char c : std::string("1234567")) {
    Type(std::string(1, c));
    EXPECT_TRUE(CaretInView());
  }
}

TEST_F(EditingKeys, TheScrollBarSpansALongNotebookAndThePageKeysAndCtrlEndGoThrough) {
  std::string path = ManyStatements(1000);
  view_ = Show(OpenNotebookPath(path, false));
  ASSERT_TRUE(view_);
  const pScrollBar& bar = *view_->verticalBar;
  EXPECT_GE(bar.total, ObjPtr(Nb().root)->box.bottom) << "the bar spans every statement";
  Press(kVkEnd, platform::kModCtrl);
  EXPECT_EQ(LastStatement(), "1000");
  EXPECT_TRUE(CaretInView());
  EXPECT_GE(bar.position + bar.visible, bar.total) << "the view is at the notebook's end";
  Press(kVkHome, platform::kModCtrl);
  EXPECT_TRUE(CaretInView());
  EXPECT_EQ(bar.position, 0);
  Press(kVkNext);
  int afterOne = bar.position;
  EXPECT_GT(afterOne, bar.visible / 2) << "a page down moves about a window's height";
  EXPECT_TRUE(CaretInView());
  Press(kVkNext);
  EXPECT_GT(bar.position, afterOne);
  Press(kVkPrior);
  EXPECT_LT(bar.position, afterOne + bar.visible);
  EXPECT_TRUE(CaretInView());
  std::remove(path.c_str());
}

// The text items of the notebook.
std::vector<ObjHandle> TextItems(const Notebook& nb) {
  std::vector<ObjHandle> out;
  for (int i = FirstProp(nb.root); i < ChildCount(nb.root); ++i)
    if (TypeOf(GetChild(nb.root, i)) == kObjTextItem) out.push_back(GetChild(nb.root, i));
  return out;
}

TEST_F(EditingKeys, KeypadEnterMakesATextItemInPlaceOfAnEmptyNewStatementAtItsLevel) {
  Type("1\n");
  const std::size_t statements = Statements().size(), texts = TextItems(Nb()).size();
  ObjHandle empty = StatementExpr(-1);
  ASSERT_EQ(TypeOf(empty), kObjUndefined);
  ObjPtr(ParentOf(empty))->level = 1;
  Press(kVkReturn, 0, /*keypad=*/true);
  EXPECT_EQ(Statements().size(), statements - 1) << "the empty statement gave way";
  ASSERT_EQ(TextItems(Nb()).size(), texts + 1);
  EXPECT_EQ(ObjPtr(TextItems(Nb()).back())->level, 1);
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(FocusedTextItem(), TextItems(Nb()).back());
}

TEST_F(EditingKeys, ReturnUnderTheTextItemRoleMakesATextItemAfterTheStatement) {
  Type("1");
  const std::size_t statements = Statements().size(), texts = TextItems(Nb()).size();
  Nb().settings.returnKeyCode = 0x6642;  // dialog 4135: Return makes text items
  UpdateNotebookMenus();
  Type("\n");
  EXPECT_EQ(Statements().size(), statements);
  EXPECT_EQ(TextItems(Nb()).size(), texts + 1);
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(EditingKeys, SplittingAnEquationMakesConclusionsContingentOnIt) {
  Type("a=b\n");
  ObjHandle root = Nb().root;
  ObjHandle equation = kNoObj;
  for (int i = FirstProp(root); i < ChildCount(root); ++i)
    if (IsStatement(GetChild(root, i)) && TypeOf(GetChild(GetChild(root, i), 0)) == '=')
      equation = GetChild(root, i);
  ASSERT_TRUE(equation);
  ClearSelection();
  Select(equation, kSelWhole);
  DoKey(0x8008);
  int at = IndexInParent(equation);
  ASSERT_LT(at + 2, ChildCount(root));
  ObjHandle first = GetChild(root, at + 1), second = GetChild(root, at + 2);
  EXPECT_EQ(test::TreeText(GetChild(first, 0)), "=(_(@y, 1), @a)");
  EXPECT_EQ(test::TreeText(GetChild(second, 0)), "=(_(@y, 2), @b)");
  EXPECT_TRUE(DependsOn(first, equation));
  EXPECT_TRUE(DependsOn(second, first));
}

}  // namespace
}  // namespace calvora
