#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "display/objects/leaf.h"
#include "ports/ports/fonts.h"
#include "objects_fixture.h"

namespace calvora::objects_test {
namespace {

class LeafTest : public ObjectsTest {
 protected:
  // A one-item row holding the node, measured.
  eExpr& Alone(std::unique_ptr<eExpr> node) {
    row_ = WrapInSimpString(std::move(node));
    Measure(*row_);
    return *row_->child(0);
  }
  std::unique_ptr<eSimpString> row_;
};

dobj::StyleRecord WithSize(int points) {
  dobj::StyleRecord s = dobj::UnsetStyle();
  s.size = points;
  return s;
}

TEST_F(LeafTest, PseudoCharacterWidths) {
  struct Case {
    char code;
    int width;
    int bottom;
  } cases[] = {{'s', 8, 12}, {'t', 2, 12}, {'T', 40, 12}, {'-', 12, 12}, {'|', 12, 12},
               {'h', 8, 9},  {'l', 3, 9},  {'x', 12, 12}};
  for (const Case& c : cases) {
    eExpr& p = Alone(NewPseudo(c.code, nullptr, 0));
    EXPECT_EQ(p.box.right, c.width) << c.code;
    EXPECT_EQ(p.box.bottom, c.bottom) << c.code;
  }
  port.metrics.charWidth = 2;  // a blank 2 units wide
  EXPECT_EQ(Alone(NewPseudo('t', nullptr, 0)).box.right, 1);
  port.metrics.charWidth = 1;
  EXPECT_EQ(Alone(NewPseudo('t', nullptr, 0)).box.right, 1);  // never below 1
}

TEST_F(LeafTest, DoubleSizeIsCappedAtTheLargestFont) {
  st.setFlags(false, true, false, false);
  for (auto [points, size] : {std::pair{600, 1024}, {500, 1000}, {12, 24}})
    EXPECT_EQ(Alone(NewWord("a", 0, WithSize(points), 0)).size, size) << points;
}

TEST_F(LeafTest, ItalicKindsFollowTheWordClass) {
  static bool (*declared)(const char*, int) = [](const char* t, int) { return t[0] == 'x'; };
  st.isDeclaredVariable = declared;
  struct Case {
    std::uint8_t kind;
    const char* text;
    bool italic;
  } cases[] = {{dobj::kItalicAlphabetic, "abc", true},   {dobj::kItalicAlphabetic, "123", false},
               {dobj::kItalicNonFunctions, "y", true},   {dobj::kItalicNonFunctions, "x", false},
               {dobj::kItalicNonFunctions, "x''", false}, {dobj::kItalicNonFunctions, "12", false},
               {dobj::kStyleOn, "12", true},             {dobj::kStyleOff, "abc", false}};
  for (const Case& c : cases) {
    dobj::StyleRecord s = dobj::UnsetStyle();
    s.setItalicKind(c.kind);
    auto& leaf = static_cast<eChar&>(Alone(NewWord(c.text, 0, s, 0)));
    EXPECT_EQ(leaf.italicOn, c.italic) << c.text << " kind " << int{c.kind};
  }
}

TEST_F(LeafTest, MarksOfSpacesAndTabsShowOnlyWithTheirFlags) {
  auto row = Row({"a", " ", "\t"});
  Measure(*row);
  const std::string plain = BoxText(*row);
  DrawExprTree(*row, st, 0, 0);
  EXPECT_EQ(drawPort.calls.size(), 1u);  // the word's text only
  for (auto [a, c] : {std::pair{false, true}, {true, false}}) {
    drawPort.calls.clear();
    st.setFlags(a, false, c, false);
    InvalidateTree(*row);
    Measure(*row);
    if (!a) {
      EXPECT_EQ(BoxText(*row), plain);  // the marks change no layout
    }
    DrawExprTree(*row, st, 0, 0);
    int dots = 0, lines = 0;
    for (const std::string& call : drawPort.calls) {
      dots += call.rfind("paintZone", 0) == 0;
      lines += call.rfind("startDeluxeLine 1 0,0,0,255 1", 0) == 0;
    }
    EXPECT_EQ(dots, 1);
    EXPECT_EQ(lines, 1);
  }
}

TEST_F(LeafTest, ThreeDotsStandOnTheirLine) {
  eExpr& dots = Alone(NewPseudo('/', nullptr, 0));
  (void)dots;
  DrawExprTree(*row_, st, 0, 0);
  std::vector<std::string> circles;
  for (const std::string& c : drawPort.calls)
    if (c.rfind("paintCircle", 0) == 0) circles.push_back(c);
  // d = (4 x 12 + 16) / 32 = 2; step (12 - 6) / 2 = 3 each way, rising to the right.
  EXPECT_EQ(circles, (std::vector<std::string>{"paintCircle 2,8,4,10", "paintCircle 5,5,7,7",
                                               "paintCircle 8,2,10,4"}));
}

TEST_F(LeafTest, PlanckBarInTheSymbolFaceIsDrawnInTimes) {
  dobj::StyleRecord symbol = dobj::UnsetStyle();
  symbol.setFamily("Symbol");
  Alone(NewPseudo('h', &symbol, 0));
  DrawExprTree(*row_, st, 0, 0);
  StyleRecord times;
  std::snprintf(times.face, sizeof times.face, "Times");
  times.size = 12;
  const std::string expected = "drawDeluxeString \"h\" " + std::to_string(FontForStyle(times)) + " 0 9";
  ASSERT_FALSE(drawPort.calls.empty());
  EXPECT_EQ(drawPort.calls[0].rfind(expected, 0), 0u) << drawPort.calls[0];
}

TEST_F(LeafTest, ClicksInALeafByEighths) {
  eExpr& leaf = Alone(NewPseudo('-', nullptr, 0));  // 0 .. 12 in its row
  st.zone = ExprBox{0, 0, 16, 12, 6, 9};
  struct Case {
    int a, c;
    bool dbl;
    int start, end;
  } cases[] = {
      {8, 8, true, 0, 1},    // a double click selects the leaf
      {8, 8, false, 0, 1},   // at the middle: selected
      {2, 2, false, 0, 0},   // left three eighths: caret before
      {12, 12, false, 1, 1}, // right of five eighths: caret after
      {9, 9, false, 0, 1},   // right half, not past five eighths: selected
      {12, 3, false, 0, 1},  // a drag back from the right half
  };
  for (const Case& c : cases) {
    TextSelRec out;
    ASSERT_TRUE(leaf.click(st, {c.a, 5}, {c.c, 5}, c.dbl, out));
    EXPECT_EQ(out.owner, row_.get());
    EXPECT_EQ(out.start, c.start) << c.a << "," << c.c;
    EXPECT_EQ(out.end, c.end) << c.a << "," << c.c;
  }
}

TEST_F(LeafTest, LeavesReportEditsThatMustGoToTheirRow) {
  eExpr& leaf = Alone(NewPseudo('s', nullptr, 0));
  leaf.keystroke(ed);
  leaf.backspace(ed, -1);
  EXPECT_EQ(leaf.extract({}), nullptr);
  EXPECT_EQ(checks.messages, (std::vector<std::string>{"CharK", "CharBS", "CharE"}));
}

TEST_F(LeafTest, MacRomanCharacters) {
  struct Case {
    unsigned char mac, ansi;
  } cases[] = {{0x80, 0xC4}, {0x86, 0x23}, {0xA5, 0x23}, {0xD0, 0x96}, {0xFF, 0xD8}, {0x00, 0xC4}};
  for (const Case& c : cases) EXPECT_EQ(MacToAnsiChar(c.mac), c.ansi) << int{c.mac};
}

TEST_F(LeafTest, SetFontKeepsOnlyTheDifferenceFromTheInheritedStyle) {
  auto& word = static_cast<eChar&>(Alone(NewWord("ab", 0, dobj::UnsetStyle(), 0)));
  dobj::StyleRecord bigger = dobj::StyleEntry(6);  // one step larger
  word.setFont(bigger);
  EXPECT_FALSE(word.layoutValid());
  EXPECT_EQ(word.ownStyle().size, -999);
  EXPECT_EQ(word.ownStyle().face(), "*");
  RelayoutAfterTextEdit(ed, &word);
  Measure(*row_);
  EXPECT_EQ(word.size, 14);
  dobj::StyleRecord times = dobj::StyleEntry(11);  // the notebook face: already inherited
  word.setFont(times);
  EXPECT_EQ(word.ownStyle().face(), "*");
}

}  // namespace
}  // namespace calvora::objects_test
