#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "display/objects/leaf.h"
#include "display/objects/paragraph.h"
#include "objects_fixture.h"

namespace calvora::objects_test {
namespace {

// Every byte is 8 units wide; a point is one unit at scale 16.
class ParagraphTest : public ObjectsTest {
 protected:
  std::unique_ptr<eDxString> Para(std::initializer_list<std::string_view> items, int width) {
    auto row = Row(items);
    auto p = NewDxString(row->count(), nullptr);
    for (int i = 0; i < row->count(); ++i) p->setChild(i, row->takeChild(i));
    p->width = width;
    return p;
  }
  static std::string Firsts(const eDxString& p) {
    std::string s;
    for (int l = 0; l < p.lineCount(); ++l) s += (l ? "," : "") + std::to_string(p.lines()[static_cast<std::size_t>(l)].first);
    return s;
  }
  static void OnlyStop(eDxString& p, int position, int kind) {
    p.tabs.fill(kEmptyTabStop);
    p.tabs[0] = MakeTabStop(position, kind);
  }
  int SpaceWidth() {
    auto r = Row({" "});
    Measure(*r);
    return r->child(0)->box.width();
  }
};

TEST_F(ParagraphTest, LinesBreakBeforeTheFirstItemThatDoesNotFit) {
  struct Case {
    int width;
    const char* firsts;
  } cases[] = {
      {48, "0"},      // 16 + 16 + 16 fits exactly
      {40, "0,2"},
      {20, "0,1,2"},
      {10, "0,1,2"},  // an item wider than the line stands alone
      {0, "0,1,2"},   // a width of 0 is taken as 1
  };
  for (const Case& c : cases) {
    auto p = Para({"aa", "bb", "cc"}, c.width);
    Measure(*p);
    EXPECT_EQ(Firsts(*p), c.firsts) << c.width;
    EXPECT_EQ(p->child(1)->box.top == p->child(0)->box.top, std::string(c.firsts) == "0" || std::string(c.firsts) == "0,2");
  }
}

TEST_F(ParagraphTest, SpacesEndingALineStayOnItAndDoNotCount) {
  const int sp = SpaceWidth();
  auto p = Para({"aa", " ", "bb", " ", " ", "cc"}, 32 + sp + 8);
  p->lineAlign = 2;  // right: the line's width shows in where it starts
  Measure(*p);
  EXPECT_EQ(Firsts(*p), "0,5");
  EXPECT_EQ(p->child(0)->box.left, p->width - (32 + sp));
  EXPECT_EQ(p->child(4)->box.top, p->child(0)->box.top);
}

TEST_F(ParagraphTest, TabStopsOfEachKind) {
  struct Case {
    int kind;
    const char* text;
    int left;  // of the text after the tab
  } cases[] = {
      {kTabLeft, "abc", 100},
      {kTabCentre, "abcd", 84},
      {kTabRight, "abc", 76},
      {kTabDecimal, "3.25", 92},   // the point stands at the stop
      {kTabDecimal, "123.5", 76},
      {kTabDecimal, "42", 84},     // no point: the text ends at the stop
      {kTabRelation, "x=1", 92},
  };
  for (const Case& c : cases) {
    auto p = Para({"\t", c.text}, 300);
    OnlyStop(*p, 100, c.kind);
    Measure(*p);
    EXPECT_EQ(p->child(1)->box.left, c.left) << c.kind << " " << c.text;
    EXPECT_EQ(p->lineCount(), 1);
  }
  // A right stop right-aligns everything after it.
  auto p = Para({"\t", "ab", "cd"}, 300);
  OnlyStop(*p, 100, kTabRight);
  Measure(*p);
  EXPECT_EQ(p->child(2)->box.right, 100);
}

TEST_F(ParagraphTest, ATabBeyondTheLastStopStartsANewLine) {
  auto p = Para({"aa", "\t", "bb", "\t", "cc"}, 300);
  OnlyStop(*p, 40, kTabLeft);
  Measure(*p);
  EXPECT_EQ(Firsts(*p), "0,3");
  EXPECT_EQ(p->child(2)->box.left, 40);
  EXPECT_EQ(p->child(4)->box.left, 40);  // on the new line the tab reaches the stop again
}

TEST_F(ParagraphTest, CentredAndRightParagraphsTakeTheirFullWidth) {
  for (int align : {0, 1, 2}) {
    auto p = Para({"ab"}, 100);
    p->lineAlign = static_cast<std::uint8_t>(align);
    Measure(*p);
    EXPECT_EQ(p->box.right, align == 0 ? 16 + 20 : 100 + 20) << align;
    EXPECT_EQ(p->child(0)->box.left, align * (100 - 16) / 2) << align;
  }
  auto wrapped = Para({"aa", "bb"}, 20);
  Measure(*wrapped);
  EXPECT_EQ(wrapped->box.right, 20 + 20);  // more than one line: the full width
}

TEST_F(ParagraphTest, ANestedParagraphCanTakeTheEnclosingRuler) {
  auto outer = Para({"x"}, 300);
  outer->width = 40;
  auto inner = Para({"aa", "bb", "cc"}, 300);
  inner->inheritRuler = true;
  outer->setChild(0, std::make_unique<TwoFields>(std::move(inner), Row({"y"})));
  Measure(*outer);
  auto* nested = static_cast<eDxString*>(outer->child(0)->child(0));
  EXPECT_TRUE(nested->rulerInherited);
  EXPECT_EQ(nested->width, 40);
  EXPECT_EQ(Firsts(*nested), "0,2");
}

TEST_F(ParagraphTest, DroppingTabStops) {
  auto p = Para({"a"}, 300);
  p->lineAlign = 1;
  DropTabStop(*p, 0, 400, kTabRight);  // 72 moves past 360
  EXPECT_EQ(TabPosition(p->tabs[0]), 144);
  EXPECT_EQ(TabPosition(p->tabs[4]), 400);
  EXPECT_EQ(TabKindOf(p->tabs[4]), kTabRight);
  EXPECT_EQ(p->lineAlign, 0);
  DropTabStop(*p, 1, 9000, kTabLeft);  // beyond the ruler's range: the last position
  EXPECT_EQ(TabPosition(p->tabs[9]), kEmptyTabPosition);
  EXPECT_EQ(TabPosition(p->tabs[5]), kLastTabPosition);
  OnlyStop(*p, 100, kTabLeft);
  DropTabStop(*p, 0, kRemoveTabStop, kTabLeft);  // the last stop removed: one at 36
  EXPECT_EQ(p->tabs[0], MakeTabStop(36, kTabLeft));
  EXPECT_EQ(TabPosition(p->tabs[1]), kEmptyTabPosition);
  EXPECT_FALSE(p->layoutValid());
  // New stops go into the first one beyond the width.
  p->width = 50;
  EXPECT_EQ(FreeTabStop(*p), 1);
  for (auto& t : p->tabs) t = MakeTabStop(10, kTabLeft);
  EXPECT_EQ(FreeTabStop(*p), -1);
  EXPECT_EQ(RulerPositionAt(106, 0, 16, 1, false), 112);
  EXPECT_EQ(RulerPositionAt(106, 0, 16, 1, true), 56);
}

TEST_F(ParagraphTest, RulerPressesAndDragsMoveTabStops) {
  // Scale 16, one unit a point: the ruler is 32 high, buttons from y 23 on, 24 apart.
  auto p = Para({"a"}, 300);
  const ExprBox zone{0, 0, 320, 100, 0, 0};
  struct Case {
    Point at;
    RulerHit::What what;
    int stop, kind;
  } cases[] = {
      {{30, 28}, RulerHit::kNewStop, 4, kTabLeft},      // button 1: a new left stop, into the first stop past the width (360)
      {{5 * 24 + 3, 28}, RulerHit::kNewStop, 4, kTabRelation},
      {{11 * 24 + 3, 28}, RulerHit::kAlignment, -1, 1},  // button 11: centred lines
      {{72 - 6 + 2, 10}, RulerHit::kStop, 0, kTabLeft},  // the marker of the stop at 72
      {{318, 10}, RulerHit::kMargin, -1, 0},
      {{100, 10}, RulerHit::kNothing, -1, 0},
      {{100, 50}, RulerHit::kNothing, -1, 0},            // below the ruler
  };
  for (const Case& c : cases) {
    const RulerHit hit = HitRuler(*p, zone, c.at, 16, 1);
    EXPECT_EQ(hit.what, c.what) << c.at.x << "," << c.at.y;
    EXPECT_EQ(hit.stop, c.stop) << c.at.x << "," << c.at.y;
    EXPECT_EQ(hit.kind, c.kind) << c.at.x << "," << c.at.y;
  }
  // Drag the stop at 72 to x 94: its marker's left, so the stop lands at 100.
  RulerHit drag = HitRuler(*p, zone, {68, 10}, 16, 1);
  ReleaseTabStop(*p, zone, drag, {94, 10}, 16, 1, false);
  EXPECT_EQ(TabPosition(p->tabs[0]), 100);
  EXPECT_EQ(TabPosition(p->tabs[1]), 144);
  // Dragged out of the ruler: removed.
  drag = HitRuler(*p, zone, {144 - 6 + 1, 10}, 16, 1);
  ASSERT_EQ(drag.stop, 1);
  ReleaseTabStop(*p, zone, drag, {150, 60}, 16, 1, false);
  EXPECT_EQ(TabPosition(p->tabs[1]), 216);
  EXPECT_EQ(TabPosition(p->tabs[5]), kEmptyTabPosition);
  // With every stop in use no new one can be dragged.
  for (auto& t : p->tabs) t = MakeTabStop(10, kTabLeft);
  EXPECT_EQ(HitRuler(*p, zone, {30, 28}, 16, 1).what, RulerHit::kNoFreeStop);
}

TEST_F(ParagraphTest, ClicksBetweenItemsFindPositionsLineByLine) {
  auto p = Para({"aa", "bb", "cc"}, 40);  // lines "aa bb" and "cc"
  Measure(*p);
  const int line2 = p->lines()[1].y;
  struct Case {
    Point anchor, current;
    bool dbl;
    int start, end;
  } cases[] = {
      {{35, 2}, {35, 2}, false, 2, 2},                  // beyond the first line's end
      {{30, line2 + 2}, {30, line2 + 2}, false, 3, 3},  // beyond the last item
      {{35, 2}, {30, line2 + 2}, false, 2, 3},
      {{35, 2}, {35, 2}, true, 0, 3},                   // a double click takes everything
  };
  for (const Case& c : cases) {
    st.zone = p->box;
    TextSelRec out;
    ASSERT_TRUE(p->click(st, c.anchor, c.current, c.dbl, out));
    EXPECT_EQ(out, (TextSelRec{p.get(), c.start, c.end})) << c.anchor.x << "," << c.anchor.y;
  }
  // A press inside a word goes to the word.
  st.zone = p->box;
  TextSelRec out;
  ASSERT_TRUE(p->click(st, {4, 2}, {4, 2}, false, out));
  EXPECT_EQ(out.owner, p->child(0));
  // Below every line and left of the last item: no position, reported and defaulted.
  st.zone = p->box;
  ASSERT_TRUE(p->click(st, {1, p->box.bottom + 50}, {1, p->box.bottom + 50}, false, out));
  EXPECT_TRUE(checks.Saw("DSClk"));
  EXPECT_EQ(out, (TextSelRec{p.get(), 0, 3}));
}

TEST_F(ParagraphTest, DefaultStopsAndEquality) {
  auto inches = NewDxString(0, nullptr, 0), cm = NewDxString(0, nullptr, 1);
  EXPECT_EQ(TabPosition(inches->tabs[5]), 432);
  EXPECT_EQ(TabPosition(cm->tabs[1]), (1070 + 1063) / 15);
  EXPECT_EQ(TabPosition(cm->tabs[6]), kEmptyTabPosition);
  auto a = Para({"ab", " "}, 300), b = Para({"ab", " "}, 100);
  EXPECT_TRUE(a->equal(*b, false));
  EXPECT_FALSE(a->equal(*Row({"ab", " "}), false));
  EXPECT_FALSE(Row({"ab", " "})->equal(*a, false));
}

TEST_F(ParagraphTest, HighlightOverLines) {
  auto p = Para({"aa", "bb", "cc"}, 40);
  Measure(*p);
  st.zone = p->box;
  p->getHighlightArea({p.get(), 1, 3}, st);
  EXPECT_EQ(st.zone.top, 0);
  EXPECT_EQ(st.zone.bottom, p->lines()[2].y);
  EXPECT_EQ(st.firstLineLeft, 16);
  EXPECT_EQ(st.lastLineRight, p->box.width() - 16);
  st.zone = p->box;
  p->getHighlightArea({p.get(), 0, 1}, st);
  EXPECT_EQ(st.zone.left, 0);
  EXPECT_EQ(st.zone.right, 16);
  EXPECT_EQ(st.zone.bottom, p->lines()[1].y);
}

}  // namespace
}  // namespace calvora::objects_test

namespace calvora::objects_test {
namespace {

// Forty words of 1 to 5 letters with a space after each, in a paragraph under a row,
// laid out at 100 points; each edit is laid out again and compared with a fresh layout
// of a copy.
class ParagraphRewrapTest : public ParagraphTest {
 protected:
  void SetUp() override {
    root = NewSimpString(1);
    auto p = NewDxString(80, nullptr);
    p->width = 100;
    for (int k = 0; k < 40; ++k) {
      p->setChild(2 * k, NewWord(std::string(static_cast<std::size_t>(1 + k % 5), 'a'), 0, dobj::UnsetStyle(), 0));
      p->setChild(2 * k + 1, NewPseudo('s', nullptr, 0));
    }
    root->setChild(0, std::move(p));
    Measure(*root);
  }
  eDxString& Para() { return static_cast<eDxString&>(*root->child(0)); }
  // Line firsts and item places of the paragraph as laid out from scratch.
  std::string Layout(eDxString& p) {
    std::string s = Firsts(p) + "|";
    for (int i = 0; i < p.count(); ++i) s += std::to_string(p.child(i)->box.left) + "," + std::to_string(p.child(i)->box.top) + " ";
    return s;
  }
  std::string FreshLayout() {
    std::unique_ptr<eExpr> copy = root->copy();
    Measure(*copy);
    return Layout(static_cast<eDxString&>(*copy->child(0)));
  }
  std::unique_ptr<eSimpString> root;
};

TEST_F(ParagraphRewrapTest, AnEditBreaksAgainOnlyTheLinesFromTheChangedOneUntilTheBreaksAgree) {
  struct Case {
    const char* name;
    void (*edit)(eDxString& p);
    int mostLines;  // lines broken again at most
  } cases[] = {
      {"a word retyped", [](eDxString& p) { static_cast<eWord*>(p.child(40))->replaceText(0, 1, "z"); }, 2},
      {"a word lengthened: the lines after it change",
       [](eDxString& p) { static_cast<eWord*>(p.child(20))->replaceText(0, 0, "zzzzzzzz"); }, 40},
      {"a word at a line's start shortened: it may move up",
       [](eDxString& p) {
         // The first word of a line after one with room for a letter becomes that letter.
         for (int l = 1; l < p.lineCount(); ++l) {
           auto* word = static_cast<eWord*>(p.child(p.lines()[static_cast<std::size_t>(l)].first));
           if (100 - p.lines()[static_cast<std::size_t>(l - 1)].width < 8 || word->length() < 2) continue;
           word->replaceText(0, word->length(), "a");
           return;
         }
         FAIL() << "no line with room";
       },
       40},
      {"a word inserted", [](eDxString& p) {
         eString* fresh = p.replaceRange(30, 30, 2);
         fresh->setChild(30, NewWord("new", 0, dobj::UnsetStyle(), 0));
         fresh->setChild(31, NewPseudo('s', nullptr, 0));
       }, 40},
      {"words deleted", [](eDxString& p) { p.replaceRange(10, 14, 0); }, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.edit(Para());
    Para().invalidatePath();
    const int before = Para().linesLaidOut;
    Measure(*root);
    EXPECT_EQ(Layout(Para()), FreshLayout());
    EXPECT_LE(Para().linesLaidOut - before, c.mostLines);
    EXPECT_LT(Para().linesLaidOut - before, Para().lineCount());
  }
}

TEST_F(ParagraphRewrapTest, ANewWidthOrNewStopsBreakEveryLineAgain) {
  Para().width = 60;
  Para().invalidatePath();
  const int before = Para().linesLaidOut;
  Measure(*root);
  EXPECT_EQ(Layout(Para()), FreshLayout());
  EXPECT_EQ(Para().linesLaidOut - before, Para().lineCount());
}

}  // namespace
}  // namespace calvora::objects_test
