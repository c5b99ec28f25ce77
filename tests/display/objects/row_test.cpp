#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "display/objects/leaf.h"
#include "objects_fixture.h"

namespace calvora::objects_test {
namespace {

class RowTest : public ObjectsTest {
 protected:
  eString& Hold(std::unique_ptr<eExpr> node) {
    root_ = NewSimpString(1);
    root_->setChild(0, std::move(node));
    return *static_cast<eString*>(root_->child(0));
  }
  eExpr& Held() { return *root_->child(0); }
  std::unique_ptr<eSimpString> root_;
};

dobj::StyleRecord Points(int p) {
  dobj::StyleRecord s = dobj::UnsetStyle();
  s.size = p;
  return s;
}

TEST_F(RowTest, AnEmptyRowMeasuresToItsFramePad) {
  auto row = NewEmptySimpString();
  Measure(*row);
  EXPECT_EQ(BoxText(*row), "0,0,0,0/0/0");
  st.setFlags(true, false, false, false);
  RelayoutExprTree(*row, st);  // clears the flags again
  EXPECT_EQ(BoxText(*row), "0,0,0,0/0/0");
  st.setFlags(true, false, false, false);
  InvalidateTree(*row);
  Measure(*row);
  EXPECT_EQ(BoxText(*row), "0,0,12,12/6/0");
}

TEST_F(RowTest, RowsOfOneRingShareTheirHeightAboveTheAxis) {
  auto a = Row({"ab"});
  auto b = NewSimpString(1);
  b->setChild(0, NewWord("cd", 0, Points(24), 0));
  JoinAlignRing(*a, *b);
  JoinAlignRing(*a, *b);  // already one ring: no change
  EXPECT_EQ(a->ringNext(), b.get());
  EXPECT_EQ(b->ringNext(), a.get());
  Measure(*b);
  Measure(*a);
  EXPECT_EQ(a->box.axis, b->box.axis);
  EXPECT_EQ(a->box.axis, 12);  // the 24-point word: ascent 18, descent 6
  EXPECT_EQ(a->box.bottom, 24);
  EXPECT_EQ(a->child(0)->box.top, 6);
  LeaveAlignRing(*b);
  EXPECT_EQ(a->ringNext(), a.get());
}

TEST_F(RowTest, LeavingAnAlignGroupKeepsOnlyTheScope) {
  auto outer = NewSimpString(1);
  auto inner = Row({"x"});
  auto far = Row({"y"});
  auto farther = Row({"z"});
  JoinAlignRing(*outer, *inner);
  JoinAlignRing(*outer, *far);
  JoinAlignRing(*outer, *farther);
  eString* innerRow = inner.get();
  outer->setChild(0, std::move(inner));
  outer->leaveAlignGroup(outer.get(), true);
  EXPECT_EQ(outer->ringNext(), innerRow);
  EXPECT_EQ(innerRow->ringNext(), outer.get());
  EXPECT_EQ(far->ringNext(), farther.get());  // those taken out form a ring of their own
  EXPECT_EQ(farther->ringNext(), far.get());
}

TEST_F(RowTest, ReplaceRangeReturnsTheNewRowWithTheSelections) {
  eString& row = Hold(Row({"a", "b", "c", "d", "e"}));
  ed.selections = {{&row, 0, 5}};
  ed.current = {&row, 4, 4};
  eString* fresh = row.replaceRange(1, 3, 1);  // the old row is gone from here on
  EXPECT_EQ(&Held(), fresh);
  EXPECT_EQ(fresh->count(), 4);
  EXPECT_EQ(fresh->child(1), nullptr);
  fresh->setChild(1, NewWord("X", 0, dobj::UnsetStyle(), 0));
  EXPECT_EQ(Items(*fresh), "a|X|d|e");
  EXPECT_EQ(ed.selections[0].owner, fresh);
  EXPECT_EQ(ed.current.owner, fresh);
  // Out-of-range requests are limited to the row.
  eString* again = fresh->replaceRange(3, 99, 0);
  EXPECT_EQ(Items(*again), "a|X|d");
  again = again->replaceRange(-2, 1, 0);
  EXPECT_EQ(Items(*again), "X|d");
}

TEST_F(RowTest, TypingOverARangeOfItemsLeavesOneItem) {
  eString& row = Hold(Row({"ab", " ", "cd", " ", "ef"}));
  ed.current = {&row, 1, 4};
  ed.code = 'Q';
  row.keystroke(ed);
  EXPECT_EQ(Items(Held()), "ab|Q|ef");
  EXPECT_EQ(ed.current, (TextSelRec{Held().child(1), 1, 1}));
  MergeSelectedWords(ed);
  EXPECT_EQ(Items(Held()), "abQef");
  EXPECT_EQ(ed.selections.back(), (TextSelRec{Held().child(0), 3, 3}));
}

TEST_F(RowTest, BackspaceInARow) {
  struct Case {
    std::vector<std::string_view> items;
    int start, end;
    const char* result;
  } cases[] = {
      {{"ab", " ", "cd"}, 2, 2, "ab|cd"},     // the space before the caret
      {{"ab", " ", "cd"}, 1, 1, "a|[s]|cd"},  // after a word: its last character
      {{"ab", " ", "cd"}, 0, 3, ""},          // a range: removed
      {{"ab"}, 0, 0, "ab"},                   // at the start of a row with no parent field
  };
  for (const Case& c : cases) {
    auto row = NewSimpString(static_cast<int>(c.items.size()));
    Hold(Row({}));
    eString& r = Hold(std::move(row));
    for (std::size_t i = 0; i < c.items.size(); ++i)
      r.setChild(static_cast<int>(i), c.items[i] == " " ? std::unique_ptr<eExpr>(NewPseudo('s', nullptr, 0))
                                                        : std::unique_ptr<eExpr>(NewWord(c.items[i], 0, dobj::UnsetStyle(), 0)));
    ed.current = {&r, c.start, c.end};
    r.backspace(ed, -1);
    EXPECT_EQ(Items(Held()), c.result) << c.start << "," << c.end;
  }
}

TEST_F(RowTest, BackspaceAtTheSecondFieldDissolvesATwoFieldNode) {
  auto line = Row({"x", " "});
  auto wider = NewSimpString(3);
  wider->setChild(0, line->takeChild(0));
  wider->setChild(1, std::make_unique<TwoFields>(Row({"ab"}), Row({"cd", " "})));
  wider->setChild(2, line->takeChild(1));
  eString& row = Hold(std::move(wider));
  eExpr* second = row.child(1)->child(1);
  ed.current = {second, 0, 0};
  second->backspace(ed, -1);
  EXPECT_EQ(Items(Held()), "x|ab|cd|[s]|[s]");
  EXPECT_EQ(ed.current, (TextSelRec{&Held(), 2, 2}));
}

TEST_F(RowTest, BackspaceAtTheFirstFieldSelectsOrDeletesTheNode) {
  eString& row = Hold(Row({"x"}));
  eString* r = row.replaceRange(1, 1, 1);
  r->setChild(1, std::make_unique<TwoFields>(Row({}), Row({"cd"})));
  eExpr* node = r->child(1);
  ed.current = {node->child(0), 0, 0};
  node->child(0)->backspace(ed, -1);
  EXPECT_EQ(ed.current, (TextSelRec{&Held(), 1, 2}));  // a field has content: selected
  EXPECT_EQ(Held().count(), 2);
  eString* r2 = static_cast<eString&>(Held()).replaceRange(1, 2, 1);
  r2->setChild(1, std::make_unique<TwoFields>(Row({}), Row({})));
  eExpr* empty = r2->child(1);
  ed.current = {empty->child(0), 0, 0};
  empty->child(0)->backspace(ed, -1);
  EXPECT_EQ(Items(Held()), "x");  // all fields empty: deleted
  EXPECT_EQ(ed.current, (TextSelRec{&Held(), 1, 1}));
}

TEST_F(RowTest, SplicingRowsAndNodes) {
  eString& row = Hold(Row({"a", " ", "b"}));
  eString* r = SpliceString(row, 1, 2, Row({"p", "q"}));
  EXPECT_EQ(Items(*r), "a|p|q|b");
  r = SpliceString(*r, 4, 4, NewPseudo('T', nullptr, 0));
  EXPECT_EQ(Items(*r), "a|p|q|b|[T]");
  EXPECT_EQ(SpliceString(*r, 0, 0, nullptr), r);
  // Insertion tells what was put in.
  r->insert(ed, {r, 1, 3}, Row({"m", "n", "o"}));
  EXPECT_EQ(Items(Held()), "a|m|n|o|b|[T]");
  EXPECT_EQ(ed.inserted, (TextSelRec{&Held(), 1, 4}));
}

TEST_F(RowTest, ClicksBetweenItemsOfARow) {
  st.setFlags(true, false, false, false);
  eString& row = Hold(Row({"ab", "cd"}));  // at 6 in the root; items at 12..28 and 28..44
  Measure(*root_);
  GetExprAbsZone(row, st);
  struct Case {
    int a, c;
    int start, end;
  } cases[] = {{1, 1, 0, 0}, {44, 44, 2, 2}, {1, 44, 0, 2}, {3, 3, 0, 0}};
  for (const Case& c : cases) {
    TextSelRec out;
    ASSERT_TRUE(row.click(st, {c.a, 2}, {c.c, 2}, false, out));
    EXPECT_EQ(out, (TextSelRec{&row, c.start, c.end})) << c.a << "," << c.c;
  }
  TextSelRec out;
  row.click(st, {14, 15}, {14, 15}, false, out);  // on a word: the word takes it
  EXPECT_EQ(out.owner, row.child(0));
  row.click(st, {1, 1}, {1, 1}, true, out);
  EXPECT_EQ(out, (TextSelRec{&row, 0, 2}));
}

TEST_F(RowTest, HighlightAreaOfARange) {
  eString& row = Hold(Row({"ab", " ", "cd"}));
  Measure(*root_);
  GetExprAbsZone(row, st);
  row.getHighlightArea({&row, 1, 3}, st);
  EXPECT_EQ(st.zone.left, 16);
  EXPECT_EQ(st.zone.right, 40);
  auto empty = NewEmptySimpString();
  Measure(*empty);
  GetExprAbsZone(*empty, st);
  empty->getHighlightArea({empty.get(), 0, 0}, st);
  EXPECT_EQ(st.zone.top, -3);
  EXPECT_EQ(st.zone.bottom, 3);
}

TEST_F(RowTest, TheStructureFrameIsDrawnOnlyWithFramesOn) {
  auto row = Row({"ab"});
  Measure(*row);
  DrawExprTree(*row, st, 0, 0);
  EXPECT_EQ(drawPort.calls.size(), 1u);
  drawPort.calls.clear();
  st.setFlags(true, false, false, false);
  InvalidateTree(*row);
  Measure(*row);
  DrawExprTree(*row, st, 0, 0);
  std::vector<std::string> lines;
  for (const std::string& c : drawPort.calls)
    if (c.rfind("moveTo", 0) == 0 || c.rfind("lineTo", 0) == 0) lines.push_back(c);
  // 28 x 24: the frame from (2, 2) to (24, 20), in two strokes from the bottom-left corner.
  EXPECT_EQ(lines, (std::vector<std::string>{"moveTo 2 20", "lineTo 2 2", "lineTo 24 2", "moveTo 2 20",
                                             "lineTo 24 20", "lineTo 24 2"}));
}

}  // namespace
}  // namespace calvora::objects_test
