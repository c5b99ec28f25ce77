// The mouse in a focused text item of a real notebook window: a click places the caret, a
// drag selects, Shift extends, a double click takes a word, and a press on a paragraph's
// ruler moves its tab stop. What is typed next shows where the selection went.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/file_view.h"
#include "display/objects/paragraph.h"
#include "editing/palettes/palette_state.h"
#include "editing/editing_services.h"
#include "platform/windows/key_event.h"
#include "ports/ports/port.h"
#include "shell/windows/palette_window.h"
#include "text_item_window_fixture.h"

namespace calvora {
namespace {

class TextSelectionInAWindow : public test::TextItemWindowTest {
 protected:
  void TearDown() override {
    platform::SetModifiersForTest(std::nullopt);
    TextItemWindowTest::TearDown();
  }
  static void Collect(eExpr* n, std::vector<eExpr*>& words) {
    if (!n) return;
    if (n->isWord()) words.push_back(n);
    for (int i = 0; i < n->count(); ++i) Collect(n->child(i), words);
  }
  // The word of the item's text that reads `text`.
  eExpr* WordOf(ObjHandle item, const std::string& text) {
    std::vector<eExpr*> words;
    Collect(TextItemTree(item), words);
    for (eExpr* w : words)
      if (static_cast<eWord*>(w)->text() == text) return w;
    ADD_FAILURE() << "no word " << text << " in " << PlainText(TextItemTree(item));
    return nullptr;
  }
  // The node's box in the window's content coordinates.
  Zone NodeBox(ObjHandle item, eExpr* node) {
    PaintNow();
    Zone box;
    EXPECT_TRUE(GetObjAbsBox(item, &box));
    ExprDisplayState st(*ActiveViewPort());
    st.editOrigin = Point{box.left, box.top};
    (void)GetExprAbsZone(*node, st);
    Zone z{st.zone.left, st.zone.top, st.zone.right, st.zone.bottom, 0, 0};
    OffsetZone(z, view_->originX, view_->originY);
    return z;
  }
  Point Between(ObjHandle item, const std::string& left, const std::string& right) {
    const Zone a = NodeBox(item, WordOf(item, left)), b = NodeBox(item, WordOf(item, right));
    return Point{(a.right + b.left) / 2, (a.top + a.bottom) / 2};
  }
  Point EndOf(ObjHandle item, const std::string& word) {
    const Zone z = NodeBox(item, WordOf(item, word));
    return Point{z.right, (z.top + z.bottom) / 2};
  }
  Point StartOf(ObjHandle item, const std::string& word) {
    const Zone z = NodeBox(item, WordOf(item, word));
    return Point{z.left, (z.top + z.bottom) / 2};
  }
  static const eExpr* MatrixIn(const eExpr* n) {
    if (!n || n->isMatrix()) return n;
    for (int i = 0; i < n->count(); ++i)
      if (const eExpr* m = MatrixIn(n->child(i))) return m;
    return nullptr;
  }
  std::string Text(ObjHandle item) { return PlainText(TextItemTree(item)); }
};

TEST_F(TextSelectionInAWindow, AClickBetweenTwoWordsPlacesTheCaretThere) {
  ObjHandle item = NewFocusedItem();
  ASSERT_TRUE(item);
  Type("one two");
  const Point p = Between(item, "one", "two");
  Mouse(p, {}, p);
  Type("X");
  const std::string text = Text(item);
  const std::size_t x = text.find('X');
  ASSERT_NE(x, std::string::npos) << text;
  EXPECT_LT(text.find("one"), x) << text;
  EXPECT_GT(text.find("two"), x) << text;
}

TEST_F(TextSelectionInAWindow, ADragSelectsAWordRangeThatTypingReplaces) {
  ObjHandle item = NewFocusedItem();
  ASSERT_TRUE(item);
  Type("one two three");
  const Point from = StartOf(item, "two"), to = EndOf(item, "three");
  Mouse(from, {Point{(from.x + to.x) / 2, from.y}, to}, to);
  Type("Z");
  EXPECT_EQ(Text(item), "one Z");
}

// A click without Shift empties the selection set; with Shift the set keeps what it has and
// takes the new caret as well: typing goes to both places.
TEST_F(TextSelectionInAWindow, AShiftClickAddsToTheSelection) {
  ObjHandle item = NewFocusedItem();
  ASSERT_TRUE(item);
  Type("one two three");
  const Zone a = NodeBox(item, WordOf(item, "one")), b = NodeBox(item, WordOf(item, "three"));
  const Point inOne{(a.left + a.right) / 2, (a.top + a.bottom) / 2};
  const Point inThree{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
  Mouse(inOne, {}, inOne);
  platform::SetModifiersForTest(platform::kModShift);
  Mouse(inThree, {}, inThree);
  platform::SetModifiersForTest(std::nullopt);
  Type("Z");
  const std::string text = Text(item);
  EXPECT_EQ(std::count(text.begin(), text.end(), 'Z'), 2) << text;
  EXPECT_NE(text.find("two"), std::string::npos) << text;
  EXPECT_EQ(text.find("one"), std::string::npos) << text << ": a Z went inside \"one\"";
  EXPECT_EQ(text.find("three"), std::string::npos) << text << ": a Z went inside \"three\"";
  // A click without Shift: one caret again.
  Mouse(inOne, {}, inOne);
  EXPECT_EQ(FocusedTextEdit()->selections.size(), 1u);
}

TEST_F(TextSelectionInAWindow, ADoubleClickSelectsAWord) {
  ObjHandle item = NewFocusedItem();
  ASSERT_TRUE(item);
  Type("one two three");
  const Zone z = NodeBox(item, WordOf(item, "two"));
  const Point c{(z.left + z.right) / 2, (z.top + z.bottom) / 2};
  Mouse(c, {}, c);
  platform::Window* native = &Native();
  platform::PostTask([=] { platform::SimulateMouse(*native, platform::SimulatedMouse::kLeftUp, c.x, c.y); });
  platform::SimulateMouse(*native, platform::SimulatedMouse::kLeftDouble, c.x, c.y);
  platform::ProcessPendingEvents();
  Type("Z");
  EXPECT_EQ(Text(item), "one Z three");
}

// With the ruler shown, a press on a paragraph's first tab stop drags it half an inch right.
TEST_F(TextSelectionInAWindow, APressOnTheRulerMovesATabStop) {
  ObjHandle item = NewFocusedItem();
  ASSERT_TRUE(item);
  Type("one");
  ASSERT_TRUE(platform::ChooseMenuItemInWindow(Native(), 2571));  // the ruler shown
  platform::ProcessPendingEvents();
  ASSERT_TRUE(CurrentSettingsOrDefaults().showRuler);
  eExpr* tree = TextItemTree(item);
  ASSERT_TRUE(tree && tree->isDxString());
  auto* paragraph = static_cast<eDxString*>(tree);
  const std::uint16_t first = paragraph->tabs[0];
  ASSERT_EQ(TabPosition(first), 72);
  const Zone z = NodeBox(item, tree);
  const int s = ActiveViewPort()->scale;
  const Point stop{z.left + (72 * s + 8) / 16, z.top + s / 4};
  const Point moved{stop.x + 36 * s / 16, stop.y};
  Mouse(stop, {Point{stop.x + 8, stop.y}, moved}, moved);
  std::vector<int> positions;
  for (std::uint16_t t : static_cast<eDxString*>(TextItemTree(item))->tabs)
    if (TabPosition(t) < kEmptyTabPosition) positions.push_back(TabPosition(t));
  EXPECT_EQ(std::count(positions.begin(), positions.end(), 72), 0) << "the stop left its place";
  EXPECT_TRUE(std::any_of(positions.begin(), positions.end(), [](int p) { return p >= 100 && p <= 116; }))
      << positions.size();
  EXPECT_EQ(Text(item), "one") << "the press selected nothing and typed nothing";
}

// A 2 x 2 matrix from the palette's matrix button (its face is the 2 x 2 cell): typing goes
// into a cell and the arrows go from cell to cell.
TEST_F(TextSelectionInAWindow, ArrowsMoveBetweenTheCellsOfAMatrixFromThePalette) {
  ObjHandle item = NewFocusedItem();
  ASSERT_TRUE(item);
  PressPaletteButton(0x6805);  // the matrix button
  ASSERT_EQ(FocusedTextItem(), item);
  const eExpr* matrix = MatrixIn(TextItemTree(item));
  ASSERT_TRUE(matrix);
  EXPECT_EQ(matrix->count(), 4) << "the 2 x 2 matrix of the button's face";
  auto cellOf = [&](char letter) {
    const eExpr* m = MatrixIn(TextItemTree(item));
    for (int i = 0; m && i < m->count(); ++i)
      if (PlainText(m->child(i)).find(letter) != std::string::npos) return i;
    return -1;
  };
  Type("a");
  const int first = cellOf('a');
  ASSERT_GE(first, 0) << "typing goes into a cell";
  // Right from the end of a cell's text goes to the next cell.
  Press(platform::kVkRight);
  Type("b");
  EXPECT_EQ(cellOf('b'), first + 1);
  // Left goes back over "b", then out of its cell to the end of the one before.
  Press(platform::kVkLeft);
  Press(platform::kVkLeft);
  Type("c");
  EXPECT_EQ(cellOf('c'), first);
  EXPECT_EQ(PlainText(MatrixIn(TextItemTree(item))->child(first)), "ac");
  ClosePalette();
}

}  // namespace
}  // namespace calvora
