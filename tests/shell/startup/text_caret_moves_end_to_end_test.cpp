// The arrow keys in a focused text item of a real notebook window: Up and Down go from row
// to row of a matrix, Right and Left into a cell or a template slot select its "?" so that
// typing replaces it, and Shift with an arrow extends the selection from where it began.
// What is typed afterwards shows where the selection went.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/file_view.h"
#include "editing/editing_services.h"
#include "editing/palettes/palette_state.h"
#include "platform/surfaces/bitmap.h"
#include "platform/surfaces/painter_pool.h"
#include "platform/windows/key_event.h"
#include "shell/windows/palette_window.h"
#include "text_item_window_fixture.h"

namespace calvora {
namespace {

using namespace platform::virtual_keys;

// A key of a case: the virtual key, with Shift held or not.
struct Key {
  int vk;
  bool shift = false;
};
constexpr Key kLeftKey{kVkLeft}, kRightKey{kVkRight}, kUpKey{kVkUp}, kDownKey{kVkDown};
constexpr Key kShiftLeft{kVkLeft, true}, kShiftRight{kVkRight, true}, kShiftDown{kVkDown, true};

class CaretMovesInAWindow : public test::TextItemWindowTest {
 protected:
  void TearDown() override {
    platform::SetModifiersForTest(std::nullopt);
    TextItemWindowTest::TearDown();
  }
  // The keys pressed as a user presses them, Shift held down around the shifted ones.
  void PressKeys(const std::vector<Key>& keys) {
    for (const Key& k : keys) {
      if (k.shift) platform::SetModifiersForTest(platform::kModShift);
      Press(k.vk, k.shift ? platform::kModShift : 0);
      platform::SetModifiersForTest(std::nullopt);
    }
  }
  static eExpr* MatrixIn(eExpr* n) {
    if (!n || n->isMatrix()) return n;
    for (int i = 0; i < n->count(); ++i)
      if (eExpr* m = MatrixIn(n->child(i))) return m;
    return nullptr;
  }
  // The plain texts of the matrix's cells, row by row, separated by '|'.
  static std::string Cells(const eExpr* m) {
    std::string out;
    for (int i = 0; m && i < m->count(); ++i) out += (i ? "|" : "") + PlainText(m->child(i));
    return out;
  }
  std::string Text(ObjHandle item) { return PlainText(TextItemTree(item)); }
  // The share of dark pixels of the window's picture over the node (the window painted first).
  double DarkShare(ObjHandle item, eExpr& node) {
    PaintNow();
    Zone box;
    EXPECT_TRUE(GetObjAbsBox(item, &box));
    ExprDisplayState st(*ActiveViewPort());
    st.editOrigin = Point{box.left, box.top};
    (void)GetExprAbsZone(node, st);
    Zone z{st.zone.left, st.zone.top, st.zone.right, st.zone.bottom, 0, 0};
    OffsetZone(z, view_->originX, view_->originY);
    const platform::Bitmap* image = platform::WindowImage(Native().id());
    int dark = 0, all = 0;
    for (int y = z.top; image && y < z.bottom; ++y)
      for (int x = z.left; x < z.right; ++x, ++all) dark += image->pixel(x, y).r < 128;
    return all ? static_cast<double>(dark) / all : 0;
  }
};

struct MatrixMoveCase {
  const char* name;
  std::vector<Key> keys;  // pressed after "a" was typed into the first cell
  const char* cells;      // the cells after "Z" was typed
};

// A 2 x 2 matrix from the palette's matrix button, "a" typed into its first cell (whose "?"
// the insertion selected), then the keys, then "Z".
TEST_F(CaretMovesInAWindow, ArrowsMoveBetweenTheCellsOfAMatrix) {
  const MatrixMoveCase cases[] = {
      {"down to the next row replaces its placeholder", {kDownKey}, "a|?|Z|?"},
      {"right into the next cell replaces its placeholder", {kRightKey}, "a|Z|?|?"},
      {"down twice stays in the last row", {kDownKey, kDownKey}, "a|?|Z|?"},
      {"up in the first row stays", {kUpKey}, "aZ|?|?|?"},
      {"down then up comes back to the end of the first cell", {kDownKey, kUpKey}, "aZ|?|?|?"},
      {"right then down goes to the cell below it", {kRightKey, kDownKey}, "a|?|?|Z"},
      {"left from the second cell enters the first at its end", {kRightKey, kLeftKey, kLeftKey}, "aZ|?|?|?"},
  };
  for (const MatrixMoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    ObjHandle item = NewFocusedItem();
    ASSERT_TRUE(item);
    PressPaletteButton(0x6805);
    ASSERT_EQ(FocusedTextItem(), item);
    ASSERT_EQ(Cells(MatrixIn(TextItemTree(item))), "?|?|?|?");
    Type("a");
    PressKeys(c.keys);
    Type("Z");
    EXPECT_EQ(Cells(MatrixIn(TextItemTree(item))), c.cells);
    ClearTextFocus();
  }
}

// The general root from the text menu: its index "?" is selected first; Right from the
// typed index goes into the radicand and selects its "?", Left back into the index.
TEST_F(CaretMovesInAWindow, RightAndLeftSelectThePlaceholderOfATemplateSlot) {
  ObjHandle item = NewFocusedItem();
  ASSERT_TRUE(item);
  RightClickChoosing(item, 28963);
  ASSERT_EQ(FocusedTextItem(), item);
  Type("3");
  const std::string before = Text(item);
  ASSERT_EQ(std::count(before.begin(), before.end(), '?'), 1) << before;
  Press(kVkRight);
  Type("x");
  const std::string after = Text(item);
  EXPECT_EQ(after.find('?'), std::string::npos) << after << ": the slot's \"?\" stayed";
  EXPECT_NE(after.find('3'), std::string::npos) << after;
  EXPECT_NE(after.find('x'), std::string::npos) << after;
}

struct ShiftCase {
  const char* name;
  std::vector<Key> keys;  // pressed with the caret after "abcdef"
  const char* text;       // the text after "Z" was typed over the selection
};

// Shift with the arrows extends the selection from where it began; a plain arrow collapses it.
TEST_F(CaretMovesInAWindow, ShiftWithTheArrowsExtendsTheSelectionFromItsAnchor) {
  const ShiftCase cases[] = {
      {"shift left twice takes two letters", {kShiftLeft, kShiftLeft}, "abcdZ"},
      {"shift left three then right one keeps the anchor", {kShiftLeft, kShiftLeft, kShiftLeft, kShiftRight},
       "abcdZ"},
      {"shift right from the middle takes the letters after the caret",
       {kLeftKey, kLeftKey, kLeftKey, kShiftRight, kShiftRight}, "abcZf"},
      {"shift right past the anchor turns the range round",
       {kLeftKey, kLeftKey, kShiftLeft, kShiftRight, kShiftRight, kShiftRight}, "abcdZ"},
      {"a plain left collapses the range to its start", {kShiftLeft, kShiftLeft, kLeftKey}, "abcdZef"},
      {"a plain right collapses the range to its end", {kShiftLeft, kShiftLeft, kRightKey}, "abcdefZ"},
  };
  for (const ShiftCase& c : cases) {
    SCOPED_TRACE(c.name);
    ObjHandle item = NewFocusedItem();
    ASSERT_TRUE(item);
    Type("abcdef");
    PressKeys(c.keys);
    Type("Z");
    EXPECT_EQ(Text(item), c.text);
    ClearTextFocus();
  }
}

// Shift with Down from a cell of a matrix selects the block of cells down to the cell below:
// typing replaces both.
TEST_F(CaretMovesInAWindow, ShiftDownInAMatrixSelectsTheCellsOfBothRows) {
  ObjHandle item = NewFocusedItem();
  ASSERT_TRUE(item);
  PressPaletteButton(0x6805);
  Type("a");
  PressKeys({kShiftDown});
  Type("Z");
  EXPECT_EQ(Cells(MatrixIn(TextItemTree(item))), "Z|?|Z|?");
}

// Typing over a selected "?" leaves the item's size as it was: its area is still drawn again.
TEST_F(CaretMovesInAWindow, TypingOverAPlaceholderRedrawsTheItem) {
  ObjHandle item = NewFocusedItem();
  ASSERT_TRUE(item);
  PressPaletteButton(0x6805);
  const Zone box = WindowBox(item);  // painted: nothing is left to draw
  ASSERT_TRUE(Native().pendingInvalid().isEmpty());
  Type("a");
  ASSERT_EQ(Cells(MatrixIn(TextItemTree(item))), "a|?|?|?");
  const Zone pending = Native().pendingInvalid().bounds();
  EXPECT_LT(pending.left, box.right);
  EXPECT_GT(pending.right, box.left);
  EXPECT_LT(pending.top, box.bottom);
  EXPECT_GT(pending.bottom, box.top);
}

// The "?" that a move selects shows inverted once the window has painted, as the one that the
// insertion selected did; the "?" left behind shows plain.
TEST_F(CaretMovesInAWindow, ThePlaceholderAMoveSelectsShowsSelected) {
  ObjHandle item = NewFocusedItem();
  ASSERT_TRUE(item);
  PressPaletteButton(0x6805);
  eExpr* second = MatrixIn(TextItemTree(item))->child(1);
  EXPECT_LT(DarkShare(item, *second), 0.5);
  Type("a");
  Press(kVkRight);
  second = MatrixIn(TextItemTree(item))->child(1);
  EXPECT_GT(DarkShare(item, *second), 0.5) << "the second cell's \"?\" shows selected";
  Press(kVkDown);
  EXPECT_LT(DarkShare(item, *MatrixIn(TextItemTree(item))->child(1)), 0.5);
  EXPECT_GT(DarkShare(item, *MatrixIn(TextItemTree(item))->child(3)), 0.5);
}

}  // namespace
}  // namespace calvora
