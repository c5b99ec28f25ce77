// The input method in a text item of a real notebook window: it composes Asian text in the
// dialog font (the one the program's Korean texts are drawn in) at the text caret, and what
// it commits goes into the item.
#include <gtest/gtest.h>

#include <string>

#include "display/items/text_items.h"
#include "editing/textitems/text_focus.h"
#include "platform/surfaces/fonts.h"
#include "platform/windows/window.h"
#include "ports/ports/fonts.h"
#include "shell/startup/message_loop.h"
#include "text_item_window_fixture.h"

namespace calvora {
namespace {

class TextInputMethodInAWindow : public test::TextItemWindowTest {
 protected:
  // The caret's blink, as the message loop's idle work does it when its time has come.
  static void Blink() {
    ResetBlinkTime();
    DoIdleWork();
  }
};

TEST_F(TextInputMethodInAWindow, TheInputMethodComposesInTheDialogFontAtTheCaret) {
  ObjHandle item = NewFocusedItem();
  Type("abc");
  Blink();
  ASSERT_EQ(FocusedTextItem(), item);
  const platform::RealFont* dialog = EnsureFontAt(FontForKind('d'), 0, 0);
  ASSERT_TRUE(dialog);
  const platform::InputMethodAnswers asked = platform::QueryInputMethod(Native());
  EXPECT_EQ(asked.family, platform::FamilyForFace(dialog->request().face));
  EXPECT_EQ(asked.pixelSize, dialog->request().pixelSize);
  // The caret, after "abc" in the item's text.
  const Zone box = WindowBox(item);
  EXPECT_GE(asked.caret.left, box.left);
  EXPECT_LE(asked.caret.left, box.right);
  EXPECT_GE(asked.caret.top, box.top - 2);
  EXPECT_LE(asked.caret.top, box.bottom);
  // What the input method commits is typed into the item.
  platform::SimulateInputMethodCommit(Native(), "한");
  EXPECT_NE(PlainText(TextItemTree(item)), "abc") << "the committed syllable went into the item";
}

TEST_F(TextInputMethodInAWindow, TheCaretTheInputMethodIsToldFollowsTheTyping) {
  NewFocusedItem();
  Type("a");
  Blink();
  const int before = platform::QueryInputMethod(Native()).caret.left;
  Type("bbbbbbbbbb");
  Blink();
  EXPECT_GT(platform::QueryInputMethod(Native()).caret.left, before);
}

}  // namespace
}  // namespace calvora
