// A picture on the clipboard pasted into a notebook window with Ctrl+V: a new text item after
// the selected statement holds it; into a focused text item it goes among the characters.
#include <gtest/gtest.h>

#include <string>

#include "editing/selection.h"
#include "platform/surfaces/bitmap.h"
#include "platform/windows/clipboard.h"
#include "text_item_window_fixture.h"

namespace calvora {
namespace {

class PastePictureInAWindow : public test::TextItemWindowTest {
 protected:
  // The item right after the statement whose expression is given, or none.
  ObjHandle ItemAfter(ObjHandle expr) {
    ObjHandle statement = ParentOf(expr);
    const int at = IndexInParent(statement) + 1;
    return at < ChildCount(Nb().root) ? GetChild(Nb().root, at) : kNoObj;
  }
};

TEST_F(PastePictureInAWindow, APictureFromAnotherProgramBecomesATextItemAfterTheSelection) {
  Type("1");
  ObjHandle expr = StatementExpr(-1);
  ClickOn(expr);
  platform::Bitmap image(4, 3, platform::BitmapFormat::kRgb32);
  platform::Clipboard().publish({}, &image);
  Ctrl('V');
  ObjHandle item = ItemAfter(expr);
  ASSERT_EQ(TypeOf(item), kObjTextItem);
  const eExpr* tree = TextItemTree(item);
  ASSERT_TRUE(tree);
  ASSERT_EQ(tree->count(), 1);
  EXPECT_TRUE(tree->child(0)->isUFO()) << "the picture itself among the characters";
  EXPECT_EQ(SelectedNode(0), item) << "the new item is selected whole";
  EXPECT_TRUE(boxes_.empty());
}

// Into a focused text item: a picture goes in among the characters; a table of numbers
// becomes a table after the item.
TEST_F(PastePictureInAWindow, IntoATextItemAPictureGoesInAndNumbersMakeATable) {
  ObjHandle item = NewFocusedItem();
  ASSERT_TRUE(item);
  Type("see ");
  platform::Bitmap image(4, 3, platform::BitmapFormat::kRgb32);
  platform::Clipboard().publish({}, &image);
  Ctrl('V');
  const eExpr* tree = TextItemTree(item);
  bool ufo = false;
  for (int i = 0; tree && i < tree->count(); ++i) ufo = ufo || tree->child(i)->isUFO();
  EXPECT_TRUE(ufo) << PlainText(tree);
  EXPECT_EQ(FocusedTextItem(), item);

  platform::Clipboard().publish({{"text/plain", std::string("1 2 3\n4 5 6")}}, nullptr);
  Ctrl('V');
  const int at = IndexInParent(item) + 1;
  ASSERT_LT(at, ChildCount(Nb().root));
  EXPECT_EQ(TypeOf(GetChild(Nb().root, at)), kObjTableFunction) << "the table follows the item";
  EXPECT_EQ(PlainText(TextItemTree(item)).find('1'), std::string::npos) << "no number was typed";
  EXPECT_TRUE(boxes_.empty());
}

}  // namespace
}  // namespace calvora
