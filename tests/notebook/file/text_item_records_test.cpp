// The text-item records: "~Q" with its encoding or the old styled-text form, and the "~m"
// font-number map.
#include <gtest/gtest.h>

#include <string>

#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "display/items/text_items.h"
#include "display/objects/leaf.h"
#include "display/objects/paragraph.h"
#include "display/objects/word.h"
#include "display/templates/matrix.h"
#include "file_fixture.h"
#include "notebook/file/notebook_writer.h"

namespace calvora {
namespace {

// A big-endian style block of runs {start, font number, face, size, red, green, blue}.
struct StyleRun {
  unsigned start;
  int font;
  int face;
  int size;
  int red, green, blue;
};

void Put16(std::string& s, unsigned v) {
  s += static_cast<char>(v >> 8 & 0xFF);
  s += static_cast<char>(v & 0xFF);
}

std::string StyleBlock(const std::vector<StyleRun>& runs, int count) {
  std::string s;
  Put16(s, static_cast<unsigned>(count));
  for (const StyleRun& r : runs) {
    Put16(s, 0);
    Put16(s, r.start);
    Put16(s, 14);  // height
    Put16(s, 11);  // ascent
    Put16(s, static_cast<unsigned>(r.font) & 0xFFFF);
    s += static_cast<char>(r.face);
    s += '\0';
    Put16(s, static_cast<unsigned>(r.size));
    Put16(s, static_cast<unsigned>(r.red));
    Put16(s, static_cast<unsigned>(r.green));
    Put16(s, static_cast<unsigned>(r.blue));
  }
  return s;
}

// "~Q" in the old form: width 300, the text and the style block.
std::string OldRecord(const std::string& text, const std::string& block) {
  return "~Q0 300 " + std::to_string(text.size()) + " " + std::to_string(block.size()) + " " + text + block;
}

class TextItemRecordsTest : public test::FileTest {
 protected:
  // The first text item of the notebook read.
  static ObjHandle FirstTextItem(const Notebook& nb) {
    for (int i = FirstProp(nb.root); i < ChildCount(nb.root); ++i)
      if (TypeOf(GetChild(nb.root, i)) == kObjTextItem) return GetChild(nb.root, i);
    return kNoObj;
  }
  static const eWord* FirstWord(const eExpr* tree) {
    const eWord* found = nullptr;
    const_cast<eExpr*>(tree)->traverse(false, true, {}, [&](eExpr& leaf) {
      if (!found && leaf.isWord()) found = static_cast<const eWord*>(&leaf);
    });
    return found;
  }
};

TEST_F(TextItemRecordsTest, OldTextWithTwoLineFeedsIsOneParagraphHoldingAColumnOfThreeLines) {
  const std::string text = "ab\ncd\nef";
  auto nb = Read(WithHeader(OldRecord(text, StyleBlock({{0, 20, 1, 12, 0, 255, 0}}, 1))));
  ObjHandle item = FirstTextItem(*nb);
  ASSERT_TRUE(item);
  const eExpr* tree = TextItemTree(item);
  ASSERT_TRUE(tree && tree->isDxString());
  ASSERT_EQ(tree->count(), 1);
  ASSERT_TRUE(tree->child(0)->isMatrix());
  const auto& m = static_cast<const eMatrix&>(*tree->child(0));
  ASSERT_EQ(m.rows(), 3);
  ASSERT_EQ(m.columns(), 1);
  const char* lines[] = {"ab", "cd", "ef"};
  for (int r = 0; r < 3; ++r) {
    const eExpr* row = m.cell(r, 0);
    ASSERT_TRUE(row && row->isDxString()) << r;
    EXPECT_EQ(static_cast<const eDxString*>(row)->width, 300);
    ASSERT_EQ(row->count(), 1) << r;
    EXPECT_EQ(static_cast<const eWord*>(row->child(0))->text(), lines[r]);
  }
  // The run's bold face and its colour (pure green: index 0x1C).
  const eWord* w = FirstWord(tree);
  EXPECT_EQ(w->colour, 0x1C);
  EXPECT_EQ(w->ownStyle().bold, dobj::kStyleOn);
  EXPECT_EQ(w->ownStyle().squeeze, dobj::kStyleOn);
}

TEST_F(TextItemRecordsTest, OldTextWithoutLineFeedsIsOneParagraphOfItsRuns) {
  const std::string text = "one two";
  auto nb = Read(WithHeader(OldRecord(text, StyleBlock({{0, 3, 0, 12, 0, 0, 0}, {4, 3, 2, 12, 0, 0, 0}}, 2))));
  const eExpr* tree = TextItemTree(FirstTextItem(*nb));
  ASSERT_TRUE(tree && tree->isDxString());
  ASSERT_EQ(tree->count(), 3);  // "one", a space, "two"
  EXPECT_EQ(static_cast<const eWord*>(tree->child(2))->text(), "two");
  EXPECT_EQ(static_cast<const eWord*>(tree->child(2))->ownStyle().italicKind, dobj::kStyleOn);
  EXPECT_EQ(static_cast<const eWord*>(tree->child(0))->ownStyle().italicKind, dobj::kStyleOff);
}

TEST_F(TextItemRecordsTest, ARunsFontNumberTakesItsNameFromTheMapOrElseTimes) {
  const std::string map = "~m20 \"Courier New\" 7 Helvetica -1\n";
  const std::string text = "ab cd";
  auto nb = Read(WithHeader(map + OldRecord(text, StyleBlock({{0, 20, 0, 12, 0, 0, 0}, {3, 99, 0, 12, 0, 0, 0}}, 2))));
  const eExpr* tree = TextItemTree(FirstTextItem(*nb));
  ASSERT_TRUE(tree);
  ASSERT_EQ(tree->count(), 3);
  EXPECT_EQ(static_cast<const eWord*>(tree->child(0))->ownStyle().face(), "Courier New");
  EXPECT_EQ(static_cast<const eWord*>(tree->child(2))->ownStyle().face(), "Times");
}

TEST_F(TextItemRecordsTest, AStyleBlockThatDoesNotFitItsCountOrTheTextIs636) {
  const std::string text = "abcdef";
  const StyleRun a{0, 0, 0, 12, 0, 0, 0}, b{3, 0, 0, 12, 0, 0, 0};
  const struct {
    const char* what;
    std::string block;
  } cases[] = {
      {"a count beyond the block", StyleBlock({a}, 2)},
      {"a huge count", StyleBlock({a}, 0xFFFF)},
      {"a start beyond the text", StyleBlock({a, {7, 0, 0, 12, 0, 0, 0}}, 2)},
      {"starts out of order", StyleBlock({b, a}, 2)},
      {"no count at all", std::string(1, '\0')},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReadError(WithHeader(OldRecord(text, c.block))), kMsgNotebookDataError) << c.what;
  // The same text with a block that fits reads.
  EXPECT_EQ(ReadError(WithHeader(OldRecord(text, StyleBlock({a, b}, 2)))), 0);
}

TEST_F(TextItemRecordsTest, AFontNameOf49CharactersIs636) {
  EXPECT_EQ(ReadError(WithHeader("~m3 " + std::string(49, 'f') + " -1\n")), kMsgNotebookDataError);
  EXPECT_EQ(ReadError(WithHeader("~m3 " + std::string(48, 'f') + " -1\n")), 0);
}

// A notebook holding one text item, written.
std::string WrittenWith(Notebook& nb, ObjHandle item) {
  InsertChild(nb.root, FirstProp(nb.root), item);
  return NotebookFileText(nb);
}

TEST_F(TextItemRecordsTest, TextItemsOfEveryKindReadBackAtAFixpoint) {
  const struct {
    int kind;
    std::uint32_t back;
    const char* line;
  } cases[] = {
      {'c', kTextItemWhite, "~Q\n]|Expr|["},
      {'c', PackTextItemBack(200, 10, 20), "~Q\n]|Expr|["},
      {'x', PackTextItemBack(1, 2, 3), "~Qx 66051 ? ?\n]|Expr|["},
      {'x', kTextItemWhite, "~Qx -1 ? ?\n]|Expr|["},
      // A colour beyond the field's range is written as "?" (the reader ignores the field).
      {'z', PackTextItemBack(255, 0, 0), "~Qz ? ? ?\n]|Expr|["},
  };
  for (const auto& c : cases) {
    auto nb = Read(WithHeader(""));
    ObjHandle made = NewTextItemColored(
        AppendTextRuns(NewDxString(0, nullptr), "Some words in a comment", dobj::UnchangedStyle(), 0), c.kind, c.back);
    const std::string first = WrittenWith(*nb, made);
    EXPECT_NE(first.find(c.line), std::string::npos) << first;
    auto again = Read(first);
    ObjHandle item = FirstTextItem(*again);
    ASSERT_TRUE(item) << first;
    EXPECT_EQ(TextItemRecord(item)->kind, c.kind);
    EXPECT_EQ(TextItemBackRgba(TextItemRecord(item)->backColor), TextItemBackRgba(c.back)) << first;
    EXPECT_TRUE(TextItemTree(item)->equal(*TextItemTree(made), false)) << first;
    EXPECT_EQ(NotebookFileText(*again), first);
  }
}

TEST_F(TextItemRecordsTest, ACommentWithoutAColourReadsWhite) {
  auto nb = Read(WithHeader(""));
  const std::string text = WrittenWith(*nb, NewTextItemFromString("x", 0, 'c'));
  auto again = Read(text);
  ObjHandle item = FirstTextItem(*again);
  ASSERT_TRUE(item);
  EXPECT_EQ(TextItemRecord(item)->backColor, kTextItemWhite);
}

}  // namespace
}  // namespace calvora
