#include "support/display_plain_text.h"
#include "support/test_root.h"
#include "notebook/textitems/paste_text_item.h"

#include <gtest/gtest.h>

#include <string>

#include "core/current_state.h"
#include "core/nodes/constructors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/placement.h"
#include "display/items/text_items.h"
#include "display/objects/foreign_object.h"
#include "display/objects/paragraph.h"
#include "display/objects/word.h"
#include "editing/selection.h"
#include "editing/textitems/text_focus.h"

namespace calvora {
namespace {

using test::PlainText;

class PasteIntoTextItemTest : public ::testing::Test {
 public:
  PasteIntoTextItemTest() {
    item_ = NewTextItem(nullptr, 'c');
    AppendProp(item_, root_);
    SetTextFocus(item_);
  }
  ~PasteIntoTextItemTest() override { ClearTextFocus(); }
  test::TestRoot notebook_;
  ObjHandle root_ = notebook_.handle(), item_;
};

TEST_F(PasteIntoTextItemTest, ProseIsTypedInWithLineEndsAndControlsDropped) {
  TextItemClip clip;
  clip.hasText = true;
  clip.text = "see the\r\nbook\x01.";
  PasteIntoTextItem(clip);
  EXPECT_EQ(PlainText(TextItemTree(item_)), "see thebook.");
  EXPECT_EQ(FocusedTextItem(), item_);
}

TEST_F(PasteIntoTextItemTest, AnItemNotACommentTakesNoText) {
  TextItemRecord(item_)->kind = 'x';
  TextItemClip clip;
  clip.hasText = true;
  clip.text = "words";
  PasteIntoTextItem(clip);
  EXPECT_EQ(PlainText(TextItemTree(item_)), "");
}

int gTablePastes = 0;
void CountTablePaste() { ++gTablePastes; }

// Numbers go to the notebook's table paste, after the item (the focus ends, the item is the
// selection the table goes after); without that paste they are typed.
TEST_F(PasteIntoTextItemTest, ATableOfNumbersIsPastedAsATable) {
  gTablePastes = 0;
  TextItemClip clip;
  clip.hasText = true;
  clip.text = "1 2 3\n4 5 6";
  clip.pasteTable = &CountTablePaste;
  PasteIntoTextItem(clip);
  EXPECT_EQ(gTablePastes, 1);
  EXPECT_FALSE(FocusedTextItem());
  EXPECT_EQ(SelectedNode(0), item_);
  EXPECT_EQ(PlainText(TextItemTree(item_)), "");
}

TEST_F(PasteIntoTextItemTest, APictureGoesInAsItselfOrAsTheExpressionItKeeps) {
  TextItemClip bare;
  bare.picture = new WinUfo();
  PasteIntoTextItem(bare);
  eExpr* tree = TextItemTree(item_);
  bool ufo = false;
  for (int i = 0; i < tree->count(); ++i) ufo = ufo || tree->child(i)->isUFO();
  EXPECT_TRUE(ufo) << "the picture among the characters";
  EXPECT_EQ(bare.picture, nullptr) << "the item owns the picture now";

  TextItemClip kept;
  kept.picture = new WinUfo();
  auto paragraph = NewDxString(1, nullptr);
  paragraph->setChild(0, NewWord("kept", 0, dobj::UnsetStyle(), 0));
  kept.carried = std::move(paragraph);
  PasteIntoTextItem(kept);
  EXPECT_NE(PlainText(TextItemTree(item_)).find("kept"), std::string::npos) << PlainText(TextItemTree(item_));
}

}  // namespace
}  // namespace calvora
