#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "support/display_plain_text.h"
#include "core/command_table.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/obj_types.h"
#include "core/nodes/placement.h"
#include "display/items/text_items.h"
#include "display/objects/leaf.h"
#include "display/objects/paragraph.h"
#include "display/objects/style_record.h"
#include "display/objects/text_selection.h"
#include "display/objects/word.h"
#include "display/templates/matrix.h"
#include "display/templates/template.h"
#include "editing/text/text_edits.h"
#include "editing/textitems/text_edit_context.h"
#include "editing/textitems/text_focus.h"
#include "editing/textitems/text_item_commands.h"
#include "editing/textitems/text_item_split.h"
#include "editing/editing_fixture.h"

namespace calvora::editing_test {
namespace {

// A paragraph of words separated by spaces.
std::unique_ptr<eExpr> Paragraph(std::string_view text) {
  const dobj::StyleRecord unset = dobj::UnsetStyle();
  std::vector<std::unique_ptr<eExpr>> items;
  std::size_t from = 0;
  while (from <= text.size()) {
    std::size_t blank = text.find(' ', from);
    std::string_view word = text.substr(from, blank == std::string_view::npos ? std::string_view::npos : blank - from);
    if (!word.empty()) items.push_back(NewWord(word, 0, unset, 0));
    if (blank == std::string_view::npos) break;
    items.push_back(NewPseudo('s', &unset, 0));
    from = blank + 1;
  }
  auto row = NewDxString(static_cast<int>(items.size()), nullptr);
  for (std::size_t i = 0; i < items.size(); ++i) row->setChild(static_cast<int>(i), std::move(items[i]));
  return row;
}

using test::PlainText;

class TextItemsTest : public EditingTest {
 public:
  TextItemsTest() { list_.slots[0] = SelRec{}; }
  ~TextItemsTest() override { ClearTextFocus(); }

  ObjHandle AddText(std::string_view text) {
    ObjHandle item = NewTextItem(Paragraph(text), 'c');
    AppendProp(item, root_);
    return item;
  }
  std::vector<std::string> TextsOfItems() const {
    std::vector<std::string> out;
    for (ObjHandle item : Items())
      out.push_back(TypeOf(item) == kObjTextItem ? PlainText(TextItemTree(item)) : std::string("#") + TypeOf(item));
    return out;
  }
  // A caret in the focused item.
  void Caret(eExpr* owner, int position) {
    TextEditState& ed = *FocusedTextEdit();
    ed.selections.clear();
    AddSelection(ed, owner, position, position);
    ed.current = ed.selections.front();
  }
};

TEST_F(TextItemsTest, FocusingTheFocusedItemKeepsItsSelection) {
  ObjHandle item = AddText("abc def");
  SetTextFocus(item);
  Caret(TextItemTree(item), 2);
  SetTextFocus(item);
  ASSERT_EQ(FocusedTextItem(), item);
  ASSERT_EQ(FocusedTextEdit()->selections.size(), 1u);
  EXPECT_EQ(FocusedTextEdit()->selections[0].start, 2);
}

TEST_F(TextItemsTest, FocusOnAnotherItemStartsAnEmptySelectionAndEmptiesTheNotebookSelection) {
  ObjHandle first = AddText("abc");
  ObjHandle second = AddText("def");
  ObjHandle given = AddGiven("x");
  SetTextFocus(first);
  Caret(TextItemTree(first), 1);
  Select(given, -1);
  SetTextFocus(second);
  EXPECT_EQ(FocusedTextItem(), second);
  EXPECT_TRUE(FocusedTextEdit()->selections.empty());
  EXPECT_EQ(SelectionCount(), 0);
}

TEST_F(TextItemsTest, FocusAllSelectsTheWholeParagraph) {
  ObjHandle item = AddText("abc def");
  FocusTextItemAll(item);
  ASSERT_EQ(FocusedTextEdit()->selections.size(), 1u);
  const TextSelRec& sel = FocusedTextEdit()->selections[0];
  EXPECT_EQ(sel.owner, TextItemTree(item));
  EXPECT_EQ(sel.start, 0);
  EXPECT_EQ(sel.end, 3);
}

TEST_F(TextItemsTest, ClearingTheFocusForgetsTheItem) {
  ObjHandle item = AddText("abc");
  FocusTextItemAll(item);
  ClearTextFocus();
  EXPECT_FALSE(FocusedTextItem());
  EXPECT_EQ(FocusedTextEdit(), nullptr);
  EXPECT_FALSE(DoTextItemCommand('a'));
}

TEST_F(TextItemsTest, AFocusedItemDeletedUnderTheFocusIsForgotten) {
  ObjHandle item = AddText("abc");
  FocusTextItemAll(item);
  DeleteChildRange(root_, IndexInParent(item), IndexInParent(item) + 1);
  EXPECT_FALSE(FocusedTextItem());
}

// Where the caret is, and the two items the split leaves.
struct SplitCase {
  const char* text;
  bool inWord;  // the caret lies in word `at` before byte `byte`, else before item `at`
  int at, byte;
  const char* before;
  const char* after;
};

TEST_F(TextItemsTest, NewTextSplitsTheItemAtTheCaret) {
  const SplitCase cases[] = {
      {"abc def", false, 2, 0, "abc ", "def"},
      {"abc def", true, 0, 1, "a", "bc def"},
      {"abc def", true, 2, 3, "abc def", ""},
      {"abc def", true, 2, 0, "abc ", "def"},
      {"abc def", false, 0, 0, "", "abc def"},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.at) + "/" + std::to_string(c.byte));
    ObjHandle given = AddGiven("x");
    ObjHandle item = AddText(c.text);
    SetTextFocus(item);
    eExpr* tree = TextItemTree(item);
    if (c.inWord) Caret(tree->child(c.at), c.byte);
    else Caret(tree, c.at);
    EXPECT_TRUE(DoTextItemCommand(kCodeNewTextItem));
    const int index = IndexInParent(item);
    ObjHandle copy = GetChild(root_, index - 1);
    ASSERT_EQ(TypeOf(copy), kObjTextItem);
    EXPECT_EQ(PlainText(TextItemTree(copy)), c.before);
    EXPECT_EQ(PlainText(TextItemTree(item)), c.after);
    EXPECT_EQ(FocusedTextItem(), item);
    const TextSelRec& caret = FocusedTextEdit()->selections.at(0);
    EXPECT_EQ(caret.owner, TextItemTree(item));
    EXPECT_EQ(caret.start, 0);
    EXPECT_EQ(caret.end, 0);
    EXPECT_EQ(GetChild(root_, index - 2), given);
    ClearTextFocus();
    DeleteChildRange(root_, FirstProp(root_), ChildCount(root_));
  }
}

// A paragraph holding a nested paragraph, or a one-cell matrix of a paragraph, between two
// words: the split flattens it first, and no word is lost or doubled.
TEST_F(TextItemsTest, NewTextFlattensNestedParagraphsBeforeSplitting) {
  for (bool inMatrix : {false, true}) {
    SCOPED_TRACE(inMatrix ? "one-cell matrix" : "nested paragraph");
    auto outer = Paragraph("ab  yz");
    auto inner = Paragraph("cd ef");
    eExpr* innerRow = inner.get();
    std::unique_ptr<eExpr> held = std::move(inner);
    if (inMatrix) {
      auto m = NewSimpMatrix(1, 1);
      m->setCell(0, 0, std::move(held));
      held = std::move(m);
    }
    // "ab", space, [nested], space, "yz".
    // A row without a parent leaves the new row to its owner.
    std::unique_ptr<eExpr> top(static_cast<eString*>(outer.get())->replaceRange(2, 2, 1));
    top->setChild(2, std::move(held));
    ObjHandle item = NewTextItem(std::move(top), 'c');
    AppendProp(item, root_);
    SetTextFocus(item);
    Caret(innerRow->child(2), 1);  // in "ef", after "e"
    ASSERT_TRUE(DoTextItemCommand(kCodeNewTextItem));
    ObjHandle copy = GetChild(root_, IndexInParent(item) - 1);
    EXPECT_EQ(PlainText(TextItemTree(copy)), "ab cd e");
    EXPECT_EQ(PlainText(TextItemTree(item)), "f yz");
    for (ObjHandle it : {copy, item})
      for (int i = 0; i < TextItemTree(it)->count(); ++i) EXPECT_FALSE(TextItemTree(it)->child(i)->isString());
    EXPECT_EQ(FocusedTextEdit()->selections.at(0).owner, TextItemTree(item));
    ClearTextFocus();
    DeleteChildRange(root_, FirstProp(root_), ChildCount(root_));
  }
}

TEST_F(TextItemsTest, TheSplitCopyKeepsTheLevelAndDropsTheFoldFlags) {
  ObjHandle item = AddText("abc def");
  ObjPtr(item)->level = 2;
  SetFlags(item, kFlagCollapsed | kFlagLocked, 0);
  SetTextFocus(item);
  Caret(TextItemTree(item), 2);
  ASSERT_TRUE(DoTextItemCommand(kCodeNewTextItem));
  ObjHandle copy = GetChild(root_, IndexInParent(item) - 1);
  EXPECT_EQ(ObjPtr(copy)->level, 2);
  EXPECT_EQ(FlagsOf(copy) & (kFlagCollapsed | kFlagLocked), 0);
  EXPECT_NE(FlagsOf(item) & kFlagLocked, 0);
}

TEST_F(TextItemsTest, JoiningMovesTheTextIntoThePreviousItemWithTheCaretAtTheJoin) {
  ObjHandle first = AddText("abc");
  ObjHandle second = AddText("def ghi");
  SetTextFocus(second);
  JoinTextItemWithPrevious(second);
  EXPECT_EQ(TextsOfItems(), (std::vector<std::string>{"abcdef ghi"}));
  ASSERT_EQ(FocusedTextItem(), first);
  const TextSelRec& caret = FocusedTextEdit()->selections.at(0);
  EXPECT_EQ(caret.owner, TextItemTree(first));
  EXPECT_EQ(caret.start, 1);
}

TEST_F(TextItemsTest, JoiningAtTheHeadOfTheNotebookOnlyPutsTheCaretAtTheStart) {
  ObjHandle item = AddText("abc");
  SetTextFocus(item);
  Caret(TextItemTree(item), 1);
  JoinTextItemWithPrevious(item);
  EXPECT_EQ(TextsOfItems(), (std::vector<std::string>{"abc"}));
  ASSERT_EQ(FocusedTextItem(), item);
  EXPECT_EQ(FocusedTextEdit()->selections.at(0).start, 0);
}

TEST_F(TextItemsTest, JoiningAfterAStatementSelectsTheItemInstead) {
  AddGiven("x");
  ObjHandle item = AddText("abc");
  SetTextFocus(item);
  JoinTextItemWithPrevious(item);
  EXPECT_FALSE(FocusedTextItem());
  ASSERT_EQ(SelectionCount(), 1);
  EXPECT_EQ(SelectedNode(0), item);
  EXPECT_EQ(TextsOfItems().size(), 2u);
}

TEST_F(TextItemsTest, TypedKeysGoIntoTheFocusedItemAtItsEnd) {
  ObjHandle item = AddText("abc");
  SetTextFocus(item);
  // Nothing selected: the caret goes to the paragraph's end first.
  EXPECT_TRUE(DoTextItemCommand(' '));
  EXPECT_TRUE(DoTextItemCommand('x'));
  EXPECT_TRUE(DoTextItemCommand('y'));
  EXPECT_EQ(PlainText(TextItemTree(item)), "abc xy");
  EXPECT_EQ(TextItemRoot(item)->owner, item);
}

TEST_F(TextItemsTest, NewStatementEndsTheTextEditingWithAStatementAfterTheItem) {
  ObjHandle item = AddText("abc");
  AddText("def");
  SetTextFocus(item);
  EXPECT_TRUE(DoTextItemCommand(kCodeNewStatement));
  EXPECT_FALSE(FocusedTextItem());
  std::vector<std::string> texts = TextsOfItems();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0], "abc");
  EXPECT_EQ(texts[1][0], '#');
  EXPECT_EQ(texts[2], "def");
}

TEST(TextColourIndex, PacksAndUnpacksThreeThreeTwo) {
  struct Case {
    int r, g, b, index, r2, g2, b2;
  } cases[] = {
      {255, 255, 255, 0xFF, 255, 255, 255}, {0, 0, 0, 0x00, 0, 0, 0},
      {255, 0, 0, 0xE0, 255, 0, 0},         {0, 255, 0, 0x1C, 0, 255, 0},
      {0, 0, 255, 0x03, 0, 0, 255},         {255, 109, 0, 0xEC, 255, 109, 0},
      {145, 0, 255, 0x83, 146, 0, 255},     {109, 36, 0, 0x64, 109, 36, 0},
      {0, 0, 128, 0x02, 0, 0, 182},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    const std::uint8_t index = TextColourIndex(static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g),
                                               static_cast<std::uint8_t>(c.b));
    EXPECT_EQ(index, c.index);
    const TextColourBytes back = TextColourOfIndex(index);
    EXPECT_EQ(back.red, c.r2);
    EXPECT_EQ(back.green, c.g2);
    EXPECT_EQ(back.blue, c.b2);
  }
  // Every index survives the way to bytes and back.
  for (int i = 0; i < 256; ++i) {
    const TextColourBytes c = TextColourOfIndex(static_cast<std::uint8_t>(i));
    EXPECT_EQ(TextColourIndex(c.red, c.green, c.blue), i);
  }
}

TEST_F(TextItemsTest, BackColourGoesToTheSelectedTextItemElseTheFocusedOne) {
  ObjHandle first = AddText("abc");
  ObjHandle second = AddText("def");
  ObjHandle given = AddGiven("x");
  Select(first, -1);
  SetTextItemBackColor(255, 0, 0);
  EXPECT_EQ(TextItemRecord(first)->backColor, 0xFFFF0000u);
  SetTextFocus(second);
  SetTextItemBackColor(0, 128, 255);
  EXPECT_EQ(TextItemRecord(second)->backColor, 0xFF0080FFu);
  ClearTextFocus();
  Select(given, -1);
  SetTextItemBackColor(0, 0, 0);  // a statement: nothing changes
  EXPECT_EQ(TextItemRecord(first)->backColor, 0xFFFF0000u);
  EXPECT_EQ(TextItemRecord(second)->backColor, 0xFF0080FFu);
}

TEST_F(TextItemsTest, TheSnapshotOfTheLastTextEditIsPutBackOnce) {
  ObjHandle item = AddText("abc");
  ObjHandle other = AddText("def");
  SetTextFocus(item);
  Caret(TextItemTree(item), 1);
  ASSERT_TRUE(DoTextItemCommand('x'));
  ASSERT_TRUE(DoTextItemCommand('y'));
  ASSERT_EQ(PlainText(TextItemTree(item)), "abcxy");
  // Focus elsewhere: Undo still finds the item its snapshot belongs to.
  SetTextFocus(other);
  EXPECT_TRUE(RestoreTextItemSnapshot());
  EXPECT_EQ(PlainText(TextItemTree(item)), "abc");
  EXPECT_EQ(PlainText(TextItemTree(other)), "def");
  EXPECT_EQ(FocusedTextItem(), item);
  EXPECT_EQ(TextItemRoot(item)->owner, item);
  EXPECT_FALSE(RestoreTextItemSnapshot()) << "one level only";
  EXPECT_EQ(PlainText(TextItemTree(item)), "abc");
}

}  // namespace
}  // namespace calvora::editing_test
