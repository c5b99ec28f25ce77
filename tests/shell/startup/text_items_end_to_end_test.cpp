// Text items in a real notebook window, as a user meets them: keypad Enter makes one that
// takes typed text, a click on its text focuses it again after a statement was selected,
// Undo takes back the last text edit, and the text menu's colours reach it.
#include <gtest/gtest.h>

#include <string>

#include "support/display_plain_text.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_types.h"
#include "display/items/text_items.h"
#include "display/objects/word.h"
#include "editing/selection.h"
#include "editing/textitems/text_focus.h"
#include "text_item_window_fixture.h"

namespace calvora {
namespace {

using namespace platform::virtual_keys;

using TextItemsInAWindow = test::TextItemWindowTest;

TEST_F(TextItemsInAWindow, ANewTextItemTakesTypedProseAndAClickFocusesItAgain) {
  Type("1");
  Press(kVkReturn, 0, /*keypad=*/true);
  ObjHandle item = LastTextItem();
  ASSERT_TRUE(item);
  ASSERT_EQ(FocusedTextItem(), item);
  Type("Hello world");
  EXPECT_EQ(PlainText(TextItemTree(item)), "Hello world");

  // Selecting the statement ends the text editing: keys go to the statement.
  ClickOn(StatementExpr(-1));
  EXPECT_FALSE(FocusedTextItem());
  // A click on the text focuses the item again, and typing goes on in it.
  ClickText(item);
  ASSERT_EQ(FocusedTextItem(), item);
  Type("!");
  EXPECT_EQ(PlainText(TextItemTree(item)).find('!') != std::string::npos, true)
      << PlainText(TextItemTree(item));
}

TEST_F(TextItemsInAWindow, UndoTakesBackTheLastTextEditOnly) {
  Press(kVkReturn, 0, /*keypad=*/true);
  ObjHandle item = LastTextItem();
  ASSERT_TRUE(item);
  const std::string made = PlainText(TextItemTree(item));
  Type("ab");
  PaintNow();
  Type(" cd");
  const std::string typed = PlainText(TextItemTree(item));
  EXPECT_NE(typed.find("ab cd"), std::string::npos) << typed;
  Ctrl('Z');
  // A run of typing is one edit: Undo gives back the item as it was before its first key.
  EXPECT_EQ(PlainText(TextItemTree(LastTextItem())), made) << "Undo took back the typing";
  Ctrl('Z');
  EXPECT_FALSE(LastTextItem()) << "the second Undo is the notebook's own: the new item goes";
}

TEST_F(TextItemsInAWindow, NewTextOnAFocusedItemSplitsItAtTheCaret) {
  Press(kVkReturn, 0, /*keypad=*/true);
  ObjHandle item = LastTextItem();
  ASSERT_TRUE(item);
  Type("one two");
  // The caret goes back over "two" and the item splits there.
  for (int i = 0; i < 3; ++i) Press(kVkLeft);
  Press(kVkReturn, 0, /*keypad=*/true);
  ObjHandle root = Nb().root;
  const int at = IndexInParent(item);
  ASSERT_GT(at, 0);
  ObjHandle before = GetChild(root, at - 1);
  ASSERT_EQ(TypeOf(before), kObjTextItem);
  EXPECT_EQ(PlainText(TextItemTree(before)), "one ");
  EXPECT_EQ(PlainText(TextItemTree(item)), "two");
  EXPECT_EQ(FocusedTextItem(), item);
}

TEST_F(TextItemsInAWindow, TheTextMenuColoursTheTypedTextAndTheItemsBackground) {
  Press(kVkReturn, 0, /*keypad=*/true);
  ObjHandle item = LastTextItem();
  ASSERT_TRUE(item);
  Type("ab");
  // Text colour: red, then what is typed next is red.
  ASSERT_TRUE(platform::ChooseMenuItemInWindow(Native(), 1286));
  platform::ProcessPendingEvents();
  Type("c");
  bool red = false;
  const eExpr* tree = TextItemTree(item);
  for (int i = 0; i < tree->count(); ++i) red = red || tree->child(i)->colour == 0xE0;
  EXPECT_TRUE(red) << "a red run holds the typed text";
  // Background colour: red.
  ASSERT_TRUE(platform::ChooseMenuItemInWindow(Native(), 1542));
  platform::ProcessPendingEvents();
  EXPECT_EQ(TextItemRecord(item)->backColor, 0xFFFF0000u);
  EXPECT_TRUE(boxes_.empty());
}

}  // namespace
}  // namespace calvora
