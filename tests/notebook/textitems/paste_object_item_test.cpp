// A pasted picture becomes a comment after the selected item: the tree it carries, or the
// picture among the characters.
#include <gtest/gtest.h>

#include <optional>

#include "core/current_state.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "display/items/text_items.h"
#include "display/objects/foreign_object.h"
#include "display/objects/leaf.h"
#include "display/objects/row.h"
#include "display/objects/word.h"
#include "editing/selection.h"
#include "notebook/textitems/insert_text_item.h"
#include "../file/file_fixture.h"

namespace calvora {
namespace {

class PasteObjectItemTest : public test::FileTest {
 protected:
  void SetUp() override {
    nb_ = Read(WithHeader("~A(a=1)~p0\n0 "));
    CurrentState s = Cur();
    s.curNotebook = nb_.get();
    s.curRoot = nb_->root;
    s.curSelList = &nb_->selList;
    current_.emplace(s);
    statement_ = GetChild(nb_->root, FirstProp(nb_->root));
  }
  void TearDown() override { current_.reset(); }
  // The content of the item's paragraph.
  static const eExpr* Content(ObjHandle item) {
    const eExpr* p = TextItemTree(item);
    return p && p->count() == 1 ? p->child(0) : nullptr;
  }

  std::unique_ptr<Notebook> nb_;
  std::optional<ScopedCurrentState> current_;
  ObjHandle statement_;
};

TEST_F(PasteObjectItemTest, APictureCarryingATreeGivesTheTreeAfterTheItem) {
  auto carried = WrapInSimpString(NewWord("ab", 0, dobj::UnsetStyle(), 0));
  ObjHandle item = PasteObjectAsTextItem(statement_, new WinUfo(), std::move(carried));
  ASSERT_TRUE(item);
  EXPECT_EQ(IndexInParent(item), IndexInParent(statement_) + 1);
  const eExpr* content = Content(item);
  ASSERT_TRUE(content && content->isString());
  EXPECT_EQ(static_cast<const eWord*>(content->child(0))->text(), "ab");
  EXPECT_TRUE(IsCommentTextItem(item));
  EXPECT_EQ(SelectedNode(0), item) << "the new item is selected whole";
}

TEST_F(PasteObjectItemTest, APictureWithoutATreeStandsAmongTheCharacters) {
  for (bool emptyTree : {true, false}) {
    auto* picture = new WinUfo();
    ObjHandle item = PasteObjectAsTextItem(statement_, picture, emptyTree ? NewEmptySimpString() : nullptr);
    ASSERT_TRUE(item);
    const eExpr* content = Content(item);
    ASSERT_TRUE(content && content->isUFO()) << emptyTree;
    EXPECT_EQ(static_cast<const eUFO*>(content)->picture(), picture);
  }
  EXPECT_EQ(PasteObjectAsTextItem(statement_, nullptr, nullptr), kNoObj) << "nothing to paste";
}

}  // namespace
}  // namespace calvora
