#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "display/objects/foreign_object.h"
#include "display/objects/leaf.h"
#include "objects_fixture.h"

namespace calvora::objects_test {
namespace {

class TraverseTest : public ObjectsTest {
 protected:
  eString& Held(std::unique_ptr<eSimpString> row) {
    root_ = NewSimpString(1);
    root_->setChild(0, std::move(row));
    return Current();
  }
  eString& Current() { return *static_cast<eString*>(root_->child(0)); }
  // The colour command's traversal: every leaf visited takes colour 5; a caret sets the
  // typing colour.
  void Colour(const TextSelRec& sel, bool split) {
    sel.owner->traverseSel(ed, sel, split, true, nullptr, [](eExpr& leaf) { leaf.colour = 5; },
                           [this](const TextSelRec&) { ed.typingColour = 5; });
  }
  std::string Colours() {
    std::string s;
    for (int i = 0; i < Current().count(); ++i) s += std::to_string(Current().child(i)->colour);
    return s;
  }
  std::unique_ptr<eSimpString> root_;
};

TEST_F(TraverseTest, ColouringPartOfAWordSplitsItIntoThree) {
  struct Case {
    int start, end;
    bool split;
    const char* items;
    const char* colours;
  } cases[] = {
      {2, 5, true, "ab|cde|f", "050"},
      {0, 6, true, "abcdef", "5"},     // the whole word stays one word
      {0, 2, true, "ab|cdef", "50"},
      {4, 6, true, "abcd|ef", "05"},
      {2, 5, false, "abcdef", "5"},    // without splitting the whole word is visited
      {3, 3, true, "abcdef", "0"},     // a caret visits nothing
  };
  for (const Case& c : cases) {
    eString& row = Held(Row({"abcdef"}));
    Colour({row.child(0), c.start, c.end}, c.split);
    EXPECT_EQ(Items(Current()), c.items) << c.start << "-" << c.end;
    EXPECT_EQ(Colours(), c.colours) << c.start << "-" << c.end;
  }
}

TEST_F(TraverseTest, ASplitLeavesTheInsertedRangeOnTheNewWord) {
  eString& row = Held(Row({"abcdef"}));
  Colour({row.child(0), 2, 5}, true);
  EXPECT_EQ(ed.inserted.owner, &Current());
  EXPECT_EQ(ed.inserted.start, 1);
  EXPECT_EQ(ed.inserted.end, 2);
}

TEST_F(TraverseTest, RowsVisitTheirSelectedItemsOrTheCaret) {
  struct Case {
    int start, end;
    const char* colours;
    int typingColour;
  } cases[] = {
      {1, 1, "000", 5},  // a caret: only the typing colour
      {1, 3, "055", -1},
      {0, 3, "555", -1},
  };
  for (const Case& c : cases) {
    ed.typingColour = -1;
    std::vector<eExpr*> visited;
    eString& row = Held(Row({"ab", " ", "cd"}));
    row.traverseSel(ed, {&row, c.start, c.end}, true, true, [&](eExpr& n) { visited.push_back(&n); },
                    [](eExpr& leaf) { leaf.colour = 5; }, [this](const TextSelRec&) { ed.typingColour = 5; });
    EXPECT_EQ(Colours(), c.colours) << c.start;
    EXPECT_EQ(ed.typingColour, c.typingColour) << c.start;
    EXPECT_EQ(ed.inserted, (TextSelRec{&row, c.start, c.end}));
    // The whole row is visited as a row first.
    if (c.start == 0 && c.end == 3) {
      EXPECT_EQ(visited.front(), &row);
    }
  }
}

TEST_F(TraverseTest, LeavesAndPlainNodesOwnNoSelection) {
  auto row = Row({"a", " "});
  row->child(1)->traverseSel(ed, {row->child(1), 0, 1}, true, true, nullptr, nullptr, nullptr);
  EXPECT_TRUE(checks.Saw("eChar::traverseSel"));
  TwoFields node(Row({"a"}), Row({"b"}));
  node.traverseSel(ed, {&node, 0, 1}, true, true, nullptr, nullptr, nullptr);
  EXPECT_TRUE(checks.Saw("eExpr::traverseSel"));
}

TEST_F(TraverseTest, WhereCharFindsTheDecimalPoint) {
  auto row = Row({"ab", "3.25"});
  Measure(*row);
  // "ab" and "3" are 8 units a byte; the point starts after them.
  EXPECT_EQ(row->whereChar(st, '.'), row->child(1)->box.left + 8);
  EXPECT_EQ(row->child(1)->box.left, row->child(0)->box.right);
  EXPECT_EQ(WhereCharOrMiddle(*row, st, '.'), row->whereChar(st, '.'));

  auto plain = Row({"ab", " ", "325"});
  Measure(*plain);
  EXPECT_EQ(plain->whereChar(st, '.'), kNotInNode);
  EXPECT_EQ(WhereCharOrMiddle(*plain, st, '.'), plain->box.width() / 2);
  EXPECT_EQ(plain->whereChar(st, ' '), plain->child(1)->box.left);  // a space item answers for " "
}

TEST_F(TraverseTest, WhereCharOfLeavesThatHoldNoText) {
  const dobj::StyleRecord unset = dobj::UnsetStyle();
  EXPECT_EQ(NewPseudo('h', &unset, 0)->whereChar(st, 'h'), 0);
  EXPECT_EQ(NewPseudo('h', &unset, 0)->whereChar(st, 'l'), kNotInNode);
  EXPECT_EQ(NewPseudo('T', &unset, 0)->whereChar(st, ' '), kNotInNode);
  EXPECT_EQ(NewAsian("\xB0\xA1", 0, unset, 0)->whereChar(st, '\xB0'), kNotInNode);
  EXPECT_EQ(NewUFO(new WinUfo, nullptr, 0)->whereChar(st, 'a'), kNotInNode);
}

TEST_F(TraverseTest, EqualityComparesStructureAndTextOnly) {
  const dobj::StyleRecord unset = dobj::UnsetStyle();
  auto red = Row({"ab"});
  red->child(0)->colour = 3;
  red->child(0)->nudgeX = 4;
  EXPECT_TRUE(red->equal(*Row({"ab"}), false));           // colour and nudges ignored
  EXPECT_FALSE(Row({"ab"})->equal(*Row({"a", "b"}), false));  // segmentation counts
  EXPECT_FALSE(Row({"ab"})->equal(*Row({"ac"}), false));
  EXPECT_FALSE(Row({"a", " "})->equal(*Row({"a", "\t"}), false));
  EXPECT_TRUE(Row({"a", " "})->equal(*Row({"a", " "}), false));
  EXPECT_FALSE(Row({"ab"})->child(0)->equal(*Row({"ab"}), false));  // a word is not a row
  EXPECT_FALSE(NewWord("\xB0\xA1", 0, unset, 0)->equal(*NewAsian("\xB0\xA1", 0, unset, 0), false));
  auto ufo = NewUFO(new WinUfo, nullptr, 0);
  EXPECT_FALSE(ufo->equal(*ufo, false));  // foreign objects are never equal, not even to themselves
  TwoFields node(Row({"a"}), Row({"b"}));
  EXPECT_FALSE(node.equal(node, false));
}

}  // namespace
}  // namespace calvora::objects_test
