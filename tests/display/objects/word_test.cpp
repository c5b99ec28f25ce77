#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "display/objects/leaf.h"
#include "objects_fixture.h"

namespace calvora::objects_test {
namespace {

class WordTest : public ObjectsTest {
 protected:
  // A root row that holds the row under test, so that edits can replace it.
  eString& Edited(std::unique_ptr<eSimpString> row) {
    root_ = NewSimpString(1);
    root_->setChild(0, std::move(row));
    return *static_cast<eString*>(root_->child(0));
  }
  eString& Current() { return *static_cast<eString*>(root_->child(0)); }
  eWord& WordAt(int i) { return *static_cast<eWord*>(Current().child(i)); }
  std::unique_ptr<eSimpString> root_;
};

const std::string kGa = "\xB0\xA1";  // a Hangul syllable in CP949
const std::string kGak = "\xB0\xA2";

TEST_F(WordTest, TypingSplitsLongRunsAndChangesOfClass) {
  struct Case {
    const char* keys;
    const char* items;
  } cases[] = {
      {"abcdefghijklmnopqrst", "abcdefghijklmnopq|rst"},  // keys are taken up to length 17
      {"ab c", "ab|[s]|c"},                               // a blank is a space item
      {"ab1", "ab|1"},                                    // a digit starts a new word
      {"ab\tc", "ab|[T]|c"},
      {"x+y", "x|+|y"},
  };
  for (const Case& c : cases) {
    eString& row = Edited(NewEmptySimpString());
    ed.current = {&row, 0, 0};
    Type(c.keys);
    EXPECT_EQ(Items(Current()), c.items) << c.keys;
  }
}

TEST_F(WordTest, TypingInTheMiddleOfALongWordCarriesItsTail) {
  eString& row = Edited(Row({"abcdefghijklmnopq"}));
  ed.current = {row.child(0), 5, 5};
  Type("Z");
  EXPECT_EQ(Items(Current()), "abcde|Zfghijklmnopq");
  EXPECT_EQ(ed.current.owner, Current().child(1));
  EXPECT_EQ(ed.current.start, 1);
  // A key of another class in the middle: the key and the tail are items of their own.
  eString& other = Edited(Row({"abcdef"}));
  ed.current = {other.child(0), 3, 3};
  Type("7");
  EXPECT_EQ(Items(Current()), "abc|7|def");
}

TEST_F(WordTest, TypingOverARangeOfAWordReplacesIt) {
  eString& row = Edited(Row({"abcdef"}));
  ed.current = {row.child(0), 1, 4};
  Type("X");
  EXPECT_EQ(Items(Current()), "aXef");
  EXPECT_EQ(ed.current, (TextSelRec{Current().child(0), 2, 2}));
}

TEST_F(WordTest, MergingJoinsShortCompatibleWords) {
  struct Case {
    std::vector<std::string_view> words;
    const char* items;
  } cases[] = {
      {{"aaaaaaaa", "bbbbbbb"}, "aaaaaaaabbbbbbb"},  // 8 + 7 = 15
      {{"aaaaaaaa", "bbbbbbbb"}, "aaaaaaaa|bbbbbbbb"},
      {{"ab", "12"}, "ab|12"},
      {{"a", "b", "c"}, "abc"},
  };
  for (const Case& c : cases) {
    auto row = NewSimpString(static_cast<int>(c.words.size()));
    for (std::size_t i = 0; i < c.words.size(); ++i)
      row->setChild(static_cast<int>(i), NewWord(c.words[i], 0, dobj::UnsetStyle(), 0));
    Edited(std::move(row));
    MergeWordsInRow(ed, Current());
    EXPECT_EQ(Items(Current()), c.items);
  }
  // Words of other colours or styles stay apart.
  auto row = Row({"ab", "cd"});
  row->child(1)->colour = 3;
  Edited(std::move(row));
  MergeWordsInRow(ed, Current());
  EXPECT_EQ(Items(Current()), "ab|cd");
}

TEST_F(WordTest, MergingCarriesTheSelections) {
  eString& row = Edited(Row({"abc", "de", " ", "fg"}));
  ed.selections = {{row.child(1), 1, 2}, {&row, 0, 2}, {&row, 3, 4}, {row.child(0), 3, 3}};
  MergeWordsInRow(ed, row);
  EXPECT_EQ(Items(Current()), "abcde|[s]|fg");
  eExpr* merged = Current().child(0);
  EXPECT_EQ(ed.selections, (std::vector<TextSelRec>{
                               {merged, 4, 5}, {merged, 0, 5}, {&Current(), 2, 3}, {merged, 3, 3}}));
}

TEST_F(WordTest, ReplaceTextGrowsIntoANewWordThatTakesTheSelections) {
  eString& row = Edited(Row({"abc"}));
  eWord* word = static_cast<eWord*>(row.child(0));
  EXPECT_EQ(word->capacity(), 4);
  ed.selections = {{word, 1, 2}};
  EXPECT_EQ(word->replaceText(1, 2, ""), word);  // fits: in place
  eWord* grown = word->replaceText(2, 2, "xyz");
  EXPECT_NE(grown, word);
  EXPECT_EQ(grown, Current().child(0));
  EXPECT_EQ(grown->text(), "acxyz");
  EXPECT_EQ(ed.selections[0].owner, grown);
  // Out-of-range offsets are limited to the text.
  EXPECT_EQ(grown->replaceText(-4, 99, "q")->text(), "q");
}

TEST_F(WordTest, NoWordHoldsMoreThan255Bytes) {
  eString& row = Edited(Row({"ab"}));
  static_cast<eWord*>(row.child(0))->replaceText(1, 1, std::string(300, 'x'));
  ASSERT_EQ(Current().count(), 2);
  EXPECT_EQ(WordAt(0).length(), 255);
  EXPECT_EQ(WordAt(1).length(), 47);
  EXPECT_EQ(std::string(WordAt(1).text()).back(), 'b');
  // Long text as words, a double-byte pair never cut at the boundary.
  const std::string text = std::string(254, 'a') + kGa + "bc";
  std::vector<std::unique_ptr<eWord>> words = NewWords(text, dobj::UnsetStyle(), 0);
  ASSERT_EQ(words.size(), 2u);
  EXPECT_EQ(words[0]->length(), 254);
  EXPECT_EQ(words[1]->text(), kGa + "bc");
}

TEST_F(WordTest, DoubleBytePairsAreNeverSplit) {
  eString& row = Edited(Row({"a" + kGa + "b"}));
  Measure(*root_);
  eWord& word = WordAt(0);
  st.zone = ExprBox{0, 0, word.box.right, 12, 6, 9};
  EXPECT_EQ(word.charX(st, 2), word.charX(st, 3));  // inside the pair: after it
  // No click or drag ends between the two bytes of the pair.
  for (int x = 0; x < 40; ++x) {
    TextSelRec out;
    word.click(st, {x, 5}, {x + 5, 5}, false, out);
    EXPECT_NE(out.start, 2) << x;
    EXPECT_NE(out.end, 2) << x;
  }
  TextSelRec out;
  word.click(st, {4, 5}, {26, 5}, false, out);
  EXPECT_EQ(out, (TextSelRec{&word, 0, 3}));
  // Backspace after the pair removes both bytes.
  ed.current = {&word, 3, 3};
  word.backspace(ed, -1);
  EXPECT_EQ(Items(Current()), "ab");
  (void)row;
}

TEST_F(WordTest, DoubleByteWordsKeepEvenOffsets) {
  auto row = NewSimpString(1);
  row->setChild(0, NewAsian(kGa + kGak, 0, dobj::UnsetStyle(), 0));
  Edited(std::move(row));
  auto& word = static_cast<eAsian&>(*Current().child(0));
  EXPECT_TRUE(word.isAsian());
  word.replaceText(1, 1, "");  // odd: reported, rounded down
  EXPECT_TRUE(checks.Saw("OdAS"));
  ed.current = {&word, 4, 4};
  word.backspace(ed, -1);
  EXPECT_EQ(static_cast<eWord&>(*Current().child(0)).text(), kGa);
  Measure(*root_);
  DrawExprTree(*root_, st, 0, 0);
  EXPECT_EQ(DrawnTexts(drawPort.calls), (std::vector<std::string>{kGa + "@0,9"}));
}

TEST_F(WordTest, ADoubleByteCharacterExtendsADoubleByteWord) {
  auto row = NewSimpString(1);
  row->setChild(0, NewAsianChar(ed, 0xB0A1));
  Edited(std::move(row));
  ed.selections = {{Current().child(0), 2, 2}};
  AsianKeystrokeToSelections(ed, 0xB0A2);
  EXPECT_EQ(Items(Current()), kGa + kGak);
  EXPECT_EQ(ed.selections.size(), 1u);
  EXPECT_EQ(ed.selections[0].start, 4);
}

TEST_F(WordTest, APrimeAfterAnFKeepsClear) {
  eString& row = Edited(Row({"f", "'"}));
  Measure(*root_);
  EXPECT_EQ(WordAt(1).xOffset, 8);
  EXPECT_EQ(WordAt(1).box.width(), 16);
  (void)row;
  eString& other = Edited(Row({"g", "'"}));
  Measure(*root_);
  EXPECT_EQ(WordAt(1).xOffset, 0);
  (void)other;
}

TEST_F(WordTest, BackspaceAtTheStartOfAWordDeletesTheItemBefore) {
  eString& row = Edited(Row({"ab", " ", "cd"}));
  ed.current = {row.child(2), 0, 0};
  row.child(2)->backspace(ed, -1);
  EXPECT_EQ(Items(Current()), "ab|cd");
  EXPECT_EQ(ed.current, (TextSelRec{&Current(), 1, 1}));
  // And backspace after a word deletes its last character.
  eString& next = Current();
  next.backspace(ed, -1);
  EXPECT_EQ(Items(Current()), "a|cd");
  // The last character of a word goes with the word.
  ed.current = {Current().child(0), 1, 1};
  Current().child(0)->backspace(ed, -1);
  EXPECT_EQ(Items(Current()), "cd");
}

TEST_F(WordTest, InsertingIntoAWordSplitsIt) {
  struct Case {
    int start, end;
    const char* items;
  } cases[] = {{2, 2, "ab|[s]|cd"}, {0, 0, "[s]|abcd"}, {4, 4, "abcd|[s]"}, {1, 3, "a|[s]|d"}, {0, 4, "[s]"}};
  for (const Case& c : cases) {
    eString& row = Edited(Row({"abcd"}));
    row.child(0)->insert(ed, {row.child(0), c.start, c.end}, NewPseudo('s', nullptr, 0));
    EXPECT_EQ(Items(Current()), c.items) << c.start << "," << c.end;
  }
}

}  // namespace
}  // namespace calvora::objects_test
