#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/unique_tree.h"
#include "display/items/text_items.h"
#include "display/layout/obj_layout.h"
#include "display/objects/leaf.h"
#include "display/objects/paragraph.h"
#include "display/objects/word.h"
#include "display/templates/template.h"
#include "../item_fixture.h"

namespace calvora::display_test {
namespace {

// The leaves of a paragraph as "word" texts and "_" for a space.
std::vector<std::string> Leaves(const eExpr& p) {
  std::vector<std::string> out;
  for (int i = 0; i < p.count(); ++i) {
    const auto* leaf = static_cast<const eChar*>(p.child(i));
    out.push_back(leaf->isSpace() ? "_" : std::string(leaf->text()));
  }
  return out;
}

TEST(TextRunsTest, TextBecomesWordsOfAtMost17CharactersAndBlanksBecomeSpaces) {
  const std::string forty(40, 'x');
  const struct {
    std::string text;
    std::vector<std::string> leaves;
  } cases[] = {
      {"ab cd", {"ab", "_", "cd"}},
      {" a  b ", {"_", "a", "_", "_", "b", "_"}},
      {forty, {std::string(17, 'x'), std::string(17, 'x'), std::string(6, 'x')}},
      {std::string(17, 'y'), {std::string(17, 'y')}},
      {std::string(18, 'y'), {std::string(17, 'y'), "y"}},
      // A double-byte character is one character, never cut in two, in a double-byte run.
      {std::string(18, '\xB0') + "a", {std::string(18, '\xB0'), "a"}},
      {std::string(36, '\xB0'), {std::string(34, '\xB0'), "\xB0\xB0"}},
      {"", {}},
  };
  for (const auto& c : cases) {
    auto p = AppendTextRuns(NewDxString(0, nullptr), c.text, dobj::UnchangedStyle(), 5);
    EXPECT_EQ(Leaves(*p), c.leaves) << c.text;
    for (int i = 0; i < p->count(); ++i) {
      EXPECT_EQ(p->child(i)->colour, 5);
      const auto* leaf = static_cast<const eChar*>(p->child(i));
      if (!leaf->isWord()) continue;
      EXPECT_EQ(static_cast<const eWord*>(leaf)->isAsian(), static_cast<unsigned char>(leaf->text()[0]) >= 0x81);
    }
  }
}

TEST(TextRunsTest, AppendingKeepsWhatTheParagraphHeldAndItsWidth) {
  auto p = NewDxString(0, nullptr);
  p->width = 123;
  p = AppendTextRuns(std::move(p), "one", dobj::UnchangedStyle(), 0);
  p = AppendTextRuns(std::move(p), " two", dobj::UnchangedStyle(), 0);
  EXPECT_EQ(Leaves(*p), (std::vector<std::string>{"one", "_", "two"}));
  EXPECT_EQ(p->width, 123);
}

class TextItemTest : public ItemTest {};

TEST_F(TextItemTest, AnItemIsItsTreeWithTheIconColumnAndTwoUnits) {
  dobj::StyleRecord big = dobj::UnchangedStyle();
  big.size = 24;
  UniqueTree item(NewTextItem(AppendTextRuns(NewDxString(0, nullptr), "abc de", big, 0), 'c'));
  DisplayContext ctx(measurePort, settings);
  const LayoutSize size = SizeTextItem(ctx, item.get());
  const eHeader* tree = TextItemRoot(item.get());
  ASSERT_TRUE(tree && tree->layoutValid());
  const TypesetMetrics& m = ctx.metrics();
  const int width = tree->box.width(), height = tree->box.height();
  ASSERT_GE(height, m.iconSize);
  EXPECT_EQ(size.width, width + 2 * m.iconSize);
  EXPECT_EQ(size.height, height + m.twoUnits);
  EXPECT_EQ(size.baseline, tree->box.axis + m.unit);
  // The tree stands right of the icon column with its axis on the item's baseline.
  EXPECT_EQ(tree->box.left, m.iconSize + m.iconBaseline);
  EXPECT_EQ(tree->box.top + tree->box.axis, size.baseline);
}

TEST_F(TextItemTest, ASmallTreeMakesTheItemAnIconHigh) {
  dobj::StyleRecord tiny = dobj::UnchangedStyle();
  tiny.size = 6;
  UniqueTree item(NewTextItem(AppendTextRuns(NewDxString(0, nullptr), "a", tiny, 0), 'c'));
  DisplayContext ctx(measurePort, settings);
  const LayoutSize size = SizeTextItem(ctx, item.get());
  const TypesetMetrics& m = ctx.metrics();
  ASSERT_LT(TextItemRoot(item.get())->box.height(), m.iconSize);
  EXPECT_EQ(size.height, m.iconSize + m.twoUnits);
  EXPECT_EQ(size.baseline, m.iconBaseline + m.unit);
}

TEST_F(TextItemTest, DrawingFillsTheTextAreaWithTheItemsBackgroundAndDrawsTheText) {
  ObjHandle root = Root();
  Add(root, NewTextItemColored(AppendTextRuns(NewDxString(0, nullptr), "hello", dobj::UnchangedStyle(), 0), 'c',
                               PackTextItemBack(200, 10, 20)));
  MeasureItems(root);
  const std::vector<std::string>& calls = DrawItems(root);
  auto find = [&](const std::string& prefix, std::size_t from = 0) {
    for (std::size_t i = from; i < calls.size(); ++i)
      if (calls[i].rfind(prefix, 0) == 0) return i;
    return calls.size();
  };
  const std::size_t back = find("setColors 0,0,0,255 200,10,20,255");
  ASSERT_LT(back, calls.size());
  const std::size_t erase = find("eraseZone", back);
  const std::size_t text = find("drawDeluxeString \"hello\"", back);
  const std::size_t restored = find("setColors 0,0,0,255 255,255,255,255", back);
  EXPECT_LT(erase, text);
  EXPECT_LT(text, restored);
  EXPECT_LT(restored, calls.size());
}

TEST_F(TextItemTest, ARelayoutMeasuresOnlyTheItemAgain) {
  ObjHandle root = Root();
  Add(root, NewTextItemFromString("first item", 300, 'c'));
  ObjHandle edited = Add(root, NewTextItemFromString("second item", 300, 'c'));
  MeasureItems(root);
  RelayoutTextItem(edited);
  EXPECT_FALSE(TextItemRoot(edited)->layoutValid());
  EXPECT_EQ(FlagsOf(edited) & kFlagSizeCached, 0);
  EXPECT_EQ(FlagsOf(root) & kFlagSizeCached, 0);
  DisplayContext ctx(measurePort, settings);
  Use(ctx);
  SizeObjAt(ctx, root, 0);
  EXPECT_TRUE(TextItemRoot(edited)->layoutValid());
  // The root, the edited item and its tree: a paragraph, a header, two words and a space.
  EXPECT_EQ(ctx.nodesMeasured, 2 + 5);
}

TEST_F(TextItemTest, ACopyHasItsOwnTreeAndTheKindColourLevelAndFlags) {
  UniqueTree item(NewTextItemColored(AppendTextRuns(NewDxString(0, nullptr), "a b", dobj::UnchangedStyle(), 0), 'x',
                                     PackTextItemBack(1, 2, 3)));
  ObjPtr(item.get())->level = 3;
  SetFlags(item.get(), kFlagCollapsed | kFlagLocked, 0);
  UniqueTree copy(DupObj(item.get()));
  ASSERT_NE(TextItemRecord(copy.get()), nullptr);
  EXPECT_NE(TextItemTree(copy.get()), TextItemTree(item.get()));
  EXPECT_TRUE(TextItemTree(copy.get())->equal(*TextItemTree(item.get()), false));
  EXPECT_EQ(TextItemRoot(copy.get())->owner, copy.get());
  EXPECT_EQ(TextItemRecord(copy.get())->kind, 'x');
  EXPECT_EQ(TextItemRecord(copy.get())->backColor, PackTextItemBack(1, 2, 3));
  EXPECT_EQ(ObjPtr(copy.get())->level, 3);
  EXPECT_EQ(FlagsOf(copy.get()) & (kFlagCollapsed | kFlagLocked), kFlagCollapsed | kFlagLocked);
}

TEST(TextItemRecordTest, EveryMakerGivesAWhiteBackgroundUnlessAColourIsGiven) {
  UniqueTree engine(NewTextItemKind(nullptr, 'c'));
  UniqueTree plain(NewTextItem(nullptr, 'c'));
  for (ObjHandle item : {engine.get(), plain.get()}) {
    const Rgba back = TextItemBackRgba(TextItemRecord(item)->backColor);
    EXPECT_EQ(back, (Rgba{255, 255, 255, 255}));
    ASSERT_NE(TextItemTree(item), nullptr);
    EXPECT_TRUE(TextItemTree(item)->isDxString());
  }
}

}  // namespace
}  // namespace calvora::display_test
