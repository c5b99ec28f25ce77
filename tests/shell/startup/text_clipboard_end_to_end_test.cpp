// Typeset text on the clipboard in a real notebook window: the selected text of a focused
// text item is copied with the keys and the menu, pasted into another text item, and offered
// to other programs as plain text.
#include <gtest/gtest.h>

#include <string>

#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_types.h"
#include "display/items/text_items.h"
#include "display/objects/text_selection.h"
#include "display/objects/word.h"
#include "display/templates/template.h"
#include "editing/textitems/text_focus.h"
#include "real_window_fixture.h"
#include "shell/clipboard/clipboard.h"
#include "platform/system/paths.h"
#include "support/display_plain_text.h"

namespace calvora {
namespace {

using namespace platform::virtual_keys;
using test::PlainText;

class TextClipboardInAWindow : public test::RealWindowTest {
 protected:
  void SetUp() override {
    RealWindowTest::SetUp();
    savedFolder_ = Paths().programFolder;
    Paths().programFolder = std::string(CALVORA_TEST_DATA) + "/../../data/";
  }
  void TearDown() override {
    ClearTextFocus();
    Paths().programFolder = savedFolder_;
    RealWindowTest::TearDown();
  }
  // A new text item holding the typed text, all of it selected by a drag over it.
  ObjHandle TypedItem(const std::string& text) {
    Press(kVkReturn, 0, /*keypad=*/true);
    ObjHandle item = FocusedTextItem();
    EXPECT_TRUE(item);
    Type(text);
    const Zone box = WindowBox(item);
    int textLeft = 0, textMiddle = 0;
    EXPECT_TRUE(WithFocusedDisplay([&](ExprDisplayState& st) {
      (void)GetExprAbsZone(*TextItemTree(item), st);
      textLeft = st.zone.left;
      textMiddle = (st.zone.top + st.zone.bottom) / 2;
    }));
    const Point start{textLeft + view_->originX + 1, textMiddle + view_->originY};
    const Point end{box.right - 2, start.y};
    Mouse(start, {Point{(start.x + end.x) / 2, start.y}, end}, end);
    return item;
  }
  std::string savedFolder_;
};

TEST_F(TextClipboardInAWindow, CopiedTextPastesIntoAnotherTextItemAndGoesOutAsPlainText) {
  Type("1");
  ObjHandle first = TypedItem("ab cd");
  ASSERT_TRUE(first);
  Ctrl('C');
  std::string plain;
  ASSERT_TRUE(GetClipboardText(&plain));
  EXPECT_EQ(plain, "ab cd") << "other programs get the text";
  EXPECT_TRUE(GetClipboardData(ClipKind::kExpression).has_value()) << "and our own expression";
  EXPECT_EQ(PlainText(TextItemTree(first)), "ab cd") << "a copy changes nothing";

  ClickOn(StatementExpr(-1));
  ObjHandle second = TypedItem("x");
  ASSERT_TRUE(second);
  ASSERT_NE(second, first);
  Ctrl('V');
  EXPECT_EQ(PlainText(TextItemTree(second)), "ab cd") << "the paste took the place of the selected x";
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(TextClipboardInAWindow, CutTakesTheTextAwayAndOffersItAsPlainTextOnly) {
  ObjHandle item = TypedItem("ab cd");
  ASSERT_TRUE(item);
  Ctrl('X');
  std::string plain;
  ASSERT_TRUE(GetClipboardText(&plain));
  EXPECT_EQ(plain, "ab cd");
  EXPECT_FALSE(GetClipboardData(ClipKind::kExpression).has_value());
  EXPECT_EQ(PlainText(TextItemTree(item)), "");
}

TEST_F(TextClipboardInAWindow, CopyAsPictureFromTheMenuPutsAPictureOfTheText) {
  ASSERT_TRUE(TypedItem("ab cd"));
  ASSERT_TRUE(platform::ChooseMenuItemInWindow(Native(), 517));
  platform::ProcessPendingEvents();
  EXPECT_TRUE(GetClipboardData(ClipKind::kPng).has_value());
  std::string plain;
  EXPECT_FALSE(GetClipboardText(&plain)) << "a picture alone: " << plain;
}

}  // namespace
}  // namespace calvora
