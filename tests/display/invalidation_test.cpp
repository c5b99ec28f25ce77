// Invalidation after a change: only the changed chain is laid out again, and the active view
// is invalidated in the smallest rectangles the old and new boxes allow; declarations, the
// tables' second child, missing views and very deep chains take their own roads.
#include <gtest/gtest.h>

#include <cstring>

#include "core/nodes/constructors.h"
#include "core/knowledge/decl.h"
#include "core/errors.h"
#include "core/nodes/obj_tree.h"
#include "display/invalidation/invalidation.h"
#include "display/items/text_items.h"
#include "display/item_fixture.h"
#include "display/layout/obj_layout.h"

namespace calvora::display_test {
namespace {

class RecordingView : public InvalView {
 public:
  void invalidate(const Zone* zone) override { log.push_back(zone ? testing::ZoneText(*zone) : "all"); }
  Zone visibleZone() const override { return visible; }
  std::vector<std::string> log;
  Zone visible{0, 0, 400, 300, 0, 0};
};

class InvalidationTest : public ItemTest {
 protected:
  InvalidationTest() : layout(measurePort, settings) {
    Use(layout);
    root = Root();
    first = Add(root, Given("+(x, 1)"));
    second = Add(root, Given("y"));
    third = Add(root, Given("z"));
    SizeObjAt(layout, root, 0);
    layout.nodesMeasured = 0;
    target.root = root;
    target.views = {&active, &other};
    target.active = &active;
    target.ctx = &layout;
    target.items = &state;
  }

  static void SetInteger(ObjHandle leaf, std::int32_t v) { std::memcpy(PayloadOf(ObjPtr(leaf)), &v, sizeof v); }

  DisplayContext layout;
  RecordingView active, other;
  ChangeTarget target;
  ObjHandle root, first, second, third;
};

TEST_F(InvalidationTest, AWiderLeafInvalidatesTheRestOfItsRowsAndNothingElse) {
  ObjHandle leaf = GetChild(GetChild(first, 0), 1);  // the 1 of x + 1
  SetInteger(leaf, 100);
  InvalChange(target, leaf);
  EXPECT_EQ(layout.nodesMeasured, 4);  // the leaf, the sum, the given, the root
  EXPECT_EQ(active.log, (std::vector<std::string>{
                            "45,1,53,12",   // the leaf's old area, in every view
                            "0,0,400,18",   // the given's row, from its left to the view's right
                            "20,0,81,18",   // the given from the sum's left edge on
                            "45,1,69,16"}));  // the sum from the leaf's left edge on
  EXPECT_EQ(other.log, (std::vector<std::string>{"45,1,53,12"}));
  EXPECT_EQ(BoxText(GetChild(first, 0)), "20,1,69,16/8");
  EXPECT_EQ(BoxText(second), "0,18,45,36/9");  // not moved, not laid out again
}

TEST_F(InvalidationTest, ATallerItemInvalidatesEverythingFromItsTopDown) {
  ObjHandle fraction = MakeQuotient(MakeInteger(1), MakeInteger(2));
  SetChild(second, 0, fraction);
  InvalChange(target, fraction);
  // The new node was never laid out: its old area is empty and invalidates nothing.
  // The fraction's digits stand at the second script level: the given is 42 wide, 19 high.
  const std::vector<std::string> expected = {
      "0,18,400,37",   // the given's row: its width changed (to the next item's new top)
      "0,18,400,300",  // and its height: from its top to the bottom of the view
      "0,18,42,37"};   // its parent row (the given) whole, for the fraction's new height
  EXPECT_EQ(active.log, expected);
  EXPECT_EQ(other.log, (std::vector<std::string>{"0,18,42,37"}));
}

TEST_F(InvalidationTest, AChangeInsideADeclarationLaysTheNotebookOutAgainAndRebuildsThePalettes) {
  ObjHandle decl = Add(root, MakeVarDecl(MakeName("a"), kClassVariable));
  InvalSizeUp(state, decl);
  SizeObjAt(layout, root, 0);
  layout.nodesMeasured = 0;
  InvalChange(target, GetChild(decl, 0));
  EXPECT_EQ(services.log, (std::vector<std::string>{"palettes"}));
  // The name's own area, then every view whole.
  EXPECT_EQ(active.log, (std::vector<std::string>{"137,57,150,72", "all"}));
  EXPECT_EQ(other.log, (std::vector<std::string>{"137,57,150,72", "all"}));
  EXPECT_EQ(layout.nodesMeasured, 11);  // every node of the notebook
  EXPECT_EQ(DeclData(decl)->nameBoxesValid, 1);  // measured again with the declaration
}

TEST_F(InvalidationTest, AChangeOfATablesSecondChildOnlyInvalidatesItsOwnArea) {
  ObjHandle table = Add(root, NewOperator(kObjTableFunction, 2, 0));
  SetChild(table, 1, MakeInteger(7));
  InvalSizeUp(state, table);
  SizeObjAt(layout, root, 0);
  layout.nodesMeasured = 0;
  ObjHandle cell = GetChild(table, 1);
  ObjPtr(cell)->box = Zone{2, 3, 12, 13, 5, 0};
  SetFlags(cell, kFlagSizeCached, 0);
  InvalChange(target, cell);
  EXPECT_EQ(layout.nodesMeasured, 0);
  EXPECT_EQ(active.log, (std::vector<std::string>{"2,57,12,67"}));
  EXPECT_TRUE(FlagsOf(table) & kFlagSizeCached);
}

TEST_F(InvalidationTest, WithoutAnActiveViewTheChainLosesItsLayoutAndNothingIsDrawn) {
  target.active = nullptr;
  ObjHandle leaf = GetChild(GetChild(first, 0), 0);
  InvalChange(target, leaf);
  EXPECT_EQ(layout.nodesMeasured, 0);
  for (ObjHandle n : {leaf, GetChild(first, 0), first, root}) EXPECT_FALSE(FlagsOf(n) & kFlagSizeCached);
  EXPECT_TRUE(FlagsOf(second) & kFlagSizeCached);
  EXPECT_EQ(other.log, (std::vector<std::string>{"20,1,33,16"}));
  DisplayContext drawing(screen, settings);
  target.ctx = &drawing;
  screen.calls.clear();
  RedrawChange(target, GetChild(GetChild(second, 0), 0));
  EXPECT_TRUE(screen.calls.empty());
}

TEST_F(InvalidationTest, AChainOfThirtyOrMoreLaysTheWholeNotebookOutAgain) {
  ObjHandle deep = MakeName("x");
  for (int i = 0; i < 30; ++i) deep = MakeNegate(deep);
  ObjHandle item = Add(root, NewGivenOf(deep));
  DisposeObj(deep);
  InvalSizeUp(state, item);
  SizeObjAt(layout, root, 0);
  ObjHandle leaf = GetChild(item, 0);
  while (ChildCount(leaf)) leaf = GetChild(leaf, 0);
  InvalChange(target, leaf);
  EXPECT_EQ(active.log.back(), "all");
  EXPECT_EQ(other.log.back(), "all");
  // Every layout dropped, also past the thirty links of the chain.
  for (ObjHandle n : {root, first, item, leaf}) EXPECT_FALSE(FlagsOf(n) & kFlagSizeCached);
}

TEST_F(InvalidationTest, RedrawChangeDrawsTheAreaAroundTheChangeAtOnce) {
  DisplayContext drawing(screen, settings);
  Use(drawing);
  drawing.cachePictures = false;
  target.ctx = &drawing;
  SizeObjAt(drawing, root, 0);
  ObjHandle leaf = GetChild(GetChild(first, 0), 1);
  SetInteger(leaf, 100);
  screen.calls.clear();
  RedrawChange(target, leaf);
  // The area is the given (two steps up, its parent being the root): erased old and new, then
  // drawn, the leaf's new digits among it.
  EXPECT_EQ(CallsStarting(screen.calls, "eraseZone"),
            (std::vector<std::string>{"eraseZone 0,0,65,18", "eraseZone 0,0,81,18"}));
  const std::vector<std::string> texts = CallsStarting(screen.calls, "drawDeluxeString");
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[2].substr(0, 22), "drawDeluxeString \"100\"");
  EXPECT_EQ(BoxText(first), "0,0,81,18/9");  // moved back into its parent
}

TEST_F(InvalidationTest, AnEscapeDuringTheRelayoutLeavesTheContextAsItWas) {
  ObjHandle leaf = GetChild(GetChild(first, 0), 1);
  SetInteger(leaf, 100);
  layout.vertical = true;
  layout.level = 1;
  {
    AbortAfter abort(1);
    EXPECT_THROW(InvalChange(target, leaf), CalvoraError);
  }
  EXPECT_TRUE(layout.vertical);
  EXPECT_EQ(layout.level, 1);
  EXPECT_EQ(layout.parenDepth, 0);
  // The dropped layouts are redone by the next layout from the root.
  EXPECT_FALSE(FlagsOf(first) & kFlagSizeCached);
  SizeObjAt(layout, root, 0);
  EXPECT_EQ(BoxText(first), "0,0,81,18/9");
}

TEST_F(InvalidationTest, InvalSizeUpDropsTheChainAndTheItemsPictureOnly) {
  ObjHandle leaf = GetChild(GetChild(first, 0), 0);
  DisplayContext drawing(screen, settings);
  Use(drawing);
  drawing.update = screen.frame;
  LayoutAndDrawAt(drawing, root, Point{0, 0});
  ASSERT_EQ(state.pictures.Size(), 3);
  InvalSizeUp(state, leaf);
  EXPECT_EQ(state.pictures.Size(), 2);
  for (ObjHandle n : {leaf, GetChild(first, 0), first, root}) EXPECT_FALSE(FlagsOf(n) & kFlagSizeCached);
  EXPECT_TRUE(active.log.empty());
}

TEST_F(InvalidationTest, InvalNotebookDropsEveryLayoutAndPicture) {
  DisplayContext drawing(screen, settings);
  Use(drawing);
  drawing.update = screen.frame;
  LayoutAndDrawAt(drawing, root, Point{0, 0});
  InvalNotebook(target);
  EXPECT_EQ(state.pictures.Size(), 0);
  EXPECT_EQ(active.log, (std::vector<std::string>{"all"}));
  EXPECT_EQ(other.log, (std::vector<std::string>{"all"}));
  for (ObjHandle n : {root, first, GetChild(first, 0), third})
    EXPECT_FALSE(FlagsOf(n) & (kFlagSizeCached | kFlagDrawn));
}

// A text item between statements: it is laid out anew and the views repaint whole; the
// statements keep their layout and pictures.
TEST_F(InvalidationTest, InvalTextItemsLaysOutTheTextItemsOnly) {
  ObjHandle text = NewTextItemFromString("some words", 0, 'c');
  InsertChild(root, IndexInParent(second), text);
  DisplayContext drawing(screen, settings);
  Use(drawing);
  drawing.update = screen.frame;
  LayoutAndDrawAt(drawing, root, Point{0, 0});
  const int pictures = state.pictures.Size();
  ASSERT_TRUE(FlagsOf(root) & kFlagSizeCached);
  ExprDisplayState st(measurePort);
  MeasureExprTree(*TextItemTree(text), st);
  ASSERT_TRUE(TextItemTree(text)->layoutValid());
  InvalTextItems(target);
  EXPECT_FALSE(FlagsOf(root) & kFlagSizeCached) << "the root is sized again around the item";
  EXPECT_FALSE(TextItemTree(text)->layoutValid());
  for (ObjHandle n : {first, GetChild(first, 0), third}) EXPECT_TRUE(FlagsOf(n) & kFlagSizeCached);
  EXPECT_GE(state.pictures.Size(), pictures - 1) << "only the text item's picture goes";
  EXPECT_EQ(active.log, (std::vector<std::string>{"all"}));
  EXPECT_EQ(other.log, (std::vector<std::string>{"all"}));
}

}  // namespace
}  // namespace calvora::display_test
