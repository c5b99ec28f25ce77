#include "notebook/textitems/paste_text_item.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/current_state.h"
#include "core/nodes/constructors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/placement.h"
#include "display/items/text_items.h"
#include "display/objects/paragraph.h"
#include "display/objects/word.h"
#include "editing/selection.h"
#include "editing/textitems/text_focus.h"

namespace calvora {
namespace {

std::string PlainText(const eExpr* n) {
  if (!n) return "-";
  if (n->isWord()) return std::string(static_cast<const eWord*>(n)->text());
  if (n->isSpace()) return " ";
  std::string out;
  for (int i = 0; i < n->count(); ++i) out += PlainText(n->child(i));
  return out;
}

class PasteIntoTextItemTest : public ::testing::Test {
 public:
  PasteIntoTextItemTest() {
    root_ = NewMainTheory(nullptr);
    ClearSelList(list_);
    CurrentState state;
    state.curRoot = root_;
    state.curSelList = &list_;
    current_.emplace(state);
    item_ = NewTextItem(nullptr, 'c');
    AppendProp(item_, root_);
    SetTextFocus(item_);
  }
  ~PasteIntoTextItemTest() override {
    ClearTextFocus();
    current_.reset();
    DisposeObj(root_);
  }
  ObjHandle root_, item_;
  SelList list_;
  std::optional<ScopedCurrentState> current_;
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

}  // namespace
}  // namespace calvora
