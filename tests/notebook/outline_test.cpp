// The outline of statements: rows and subtrees, indenting, outdenting, moving, folding,
// locking, revealing and the drop zones of a drag.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/nodes/constructors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "editing/selection.h"
#include "editing/drag_feedback.h"
#include "notebook/notebook.h"
#include "notebook/outline.h"
#include "notebook_fakes.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

class OutlineTest : public ::testing::Test {
 protected:
  void SetUp() override { SetCurrentNotebook(&nb_); }

  // Items p0, p1, ... of the root with the levels given: "1" level 1, "255" inline, a
  // trailing 'c' folded, 'l' locked.
  void Build(const std::vector<std::string>& items) {
    ObjHandle root = nb_.root;
    for (std::size_t i = 0; i < items.size(); ++i) {
      ObjHandle item = NewProp(MakeName(("p" + std::to_string(i)).c_str()));
      InsertChild(root, ChildCount(root), item);
      const std::string& s = items[i];
      ObjPtr(item)->level = static_cast<std::uint8_t>(std::stoi(s));
      if (s.find('c') != std::string::npos) SetFlags(item, kFlagCollapsed, 0);
      if (s.find('l') != std::string::npos) SetFlags(item, kFlagLocked, 0);
    }
  }
  ObjHandle Item(int i) { return GetChild(nb_.root, FirstProp(nb_.root) + i); }
  // Gives the root and its items laid-out boxes, stacked 20 units apart and 16 high: item i
  // at {10, 20 i, 100, 20 i + 16}, the root {0, 0, 200, 20 x items}.
  void StackBoxes() {
    ObjHandle root = nb_.root;
    const int n = ChildCount(root) - FirstProp(root);
    ObjPtr(root)->box = Zone{0, 0, 200, 20 * n, 0, 0};
    SetFlags(root, kFlagSizeCached, 0);
    for (int i = 0; i < n; ++i) {
      ObjPtr(Item(i))->box = Zone{10, 20 * i, 100, 20 * i + 16, 0, 0};
      SetFlags(Item(i), kFlagSizeCached, 0);
    }
  }
  int At(int i) { return FirstProp(nb_.root) + i; }
  int Rel(int index) { return index - FirstProp(nb_.root); }
  // The item's name: the first operand that is a name, depth first.
  static ObjHandle NameOf(ObjHandle node) {
    if (TypeOf(node) == kObjName) return node;
    for (int i = 0; i < ChildCount(node); ++i)
      if (ObjHandle n = NameOf(GetChild(node, i))) return n;
    return kNoObj;
  }
  // Puts the expression next to the item's name: the item holds name = expression.
  void Attach(int i, ObjHandle expression) {
    ObjHandle item = Item(i);
    SetChild(item, 0, MakeEquation(TakeChild(item, 0), expression));
  }
  // "p0:0 p1:1c ..." in item order.
  std::string Describe() {
    std::ostringstream out;
    for (int i = FirstProp(nb_.root); i < ChildCount(nb_.root); ++i) {
      ObjHandle item = GetChild(nb_.root, i);
      if (i > FirstProp(nb_.root)) out << ' ';
      out << LeafText(NameOf(item)) << ':' << int(ObjPtr(item)->level);
      if (FlagsOf(item) & kFlagCollapsed) out << 'c';
      if (FlagsOf(item) & kFlagLocked) out << 'l';
    }
    return out.str();
  }
  void SelectOnly(ObjHandle node) {
    ClearSelection();
    ToggleSelect(node, kSelWhole);
  }

  test::NotebookFakes fakes_;
  Notebook nb_;
};

TEST_F(OutlineTest, RowAndSubtreeEnds) {
  const struct {
    std::vector<std::string> levels;
    int item, treeEnd, rowEnd, shownEnd;
  } cases[] = {
      {{"0", "1", "2", "1", "0"}, 0, 4, 1, 1},
      {{"0", "1", "2", "1", "0"}, 1, 3, 2, 2},
      {{"0", "1", "2", "1", "0"}, 4, 5, 5, 5},
      {{"0", "255", "255", "1"}, 0, 4, 3, 3},
      {{"0", "255", "255", "1"}, 1, 3, 3, 3},  // an inline item's subtree: the inline run
      {{"0", "255", "255", "1"}, 3, 4, 4, 4},
      {{"0c", "1", "0"}, 0, 2, 1, 2},
      {{"0c", "255", "1", "0"}, 1, 2, 2, 3},  // shown with its folded row head
      {{"2", "1", "0"}, 0, 1, 1, 1},
  };
  for (const auto& c : cases) {
    DeleteChildRange(nb_.root, FirstProp(nb_.root), ChildCount(nb_.root));
    Build(c.levels);
    std::string where = Describe() + " item " + std::to_string(c.item);
    EXPECT_EQ(Rel(EndOfTreeProp(nb_.root, At(c.item))), c.treeEnd) << where;
    EXPECT_EQ(Rel(EndOfRowProp(nb_.root, At(c.item))), c.rowEnd) << where;
    EXPECT_EQ(Rel(EndOfShownProp(nb_.root, At(c.item))), c.shownEnd) << where;
  }
  EXPECT_EQ(EndOfShownProp(nb_.root, ChildCount(nb_.root) + 3), ChildCount(nb_.root));
}

TEST_F(OutlineTest, RowHeads) {
  Build({"0", "255", "255", "1"});
  EXPECT_EQ(StartOfRowProp(Item(2)), Item(0));
  EXPECT_EQ(StartOfRowProp(GetChild(Item(2), 0)), Item(0));  // from a node inside the item
  EXPECT_EQ(StartOfRowProp(Item(3)), Item(3));
  EXPECT_TRUE(test::NotebookFakes::Checks().empty());
  ObjPtr(Item(0))->level = 255;
  EXPECT_EQ(StartOfRowProp(Item(2)), Item(0));
  EXPECT_EQ(test::NotebookFakes::Checks(),
            (std::vector<std::string>{"StartOfRowProp: All inline."}));
}

TEST_F(OutlineTest, IndentingThreeTimesMakesAChildThenInlineThenBeeps) {
  Build({"0", "0"});
  const char* after[] = {"p0:0 p1:1", "p0:0 p1:255", "p0:0 p1:255"};
  for (int k = 0; k < 3; ++k) {
    ClearSelection();
    IndentProp(SelRec{Item(1), kSelWhole});
    EXPECT_EQ(Describe(), after[k]) << k;
    EXPECT_EQ(fakes_.services.beeps, k == 2 ? 1 : 0);
    EXPECT_EQ(SelCount(nb_.selList), 1);
    EXPECT_EQ(nb_.selList.slots[0].obj, Item(1));
  }
}

TEST_F(OutlineTest, IndentAndOutdentTable) {
  const struct {
    std::vector<std::string> levels;
    bool indent;
    int item;
    const char* after;
    int beeps;
  } cases[] = {
      {{"0", "0", "1"}, true, 1, "p0:0 p1:1 p2:2", 0},        // the subtree comes along
      {{"0", "1", "2", "0"}, true, 3, "p0:0 p1:1 p2:2 p3:1", 0},  // behind the level-1 item
      {{"0c", "1", "2", "0"}, true, 3, "p0:0 p1:1 p2:2 p3:1", 0},  // and revealed
      {{"0", "0"}, true, 0, "p0:0 p1:0", 0},                   // the first item stays
      {{"0", "255"}, false, 1, "p0:0 p1:1", 0},                // inline: a row of its own
      {{"0", "255", "255"}, false, 1, "p0:0 p1:1 p2:255", 0},  // with the rest of its run
      {{"0", "1", "2"}, false, 1, "p0:0 p1:0 p2:1", 0},
      {{"0", "1", "1"}, false, 1, "p0:0 p2:1 p1:0", 0},  // behind the parent's subtree
      {{"0", "0"}, false, 1, "p0:0 p1:0", 1},            // level 0 beeps
  };
  for (const auto& c : cases) {
    DeleteChildRange(nb_.root, FirstProp(nb_.root), ChildCount(nb_.root));
    fakes_.services.beeps = 0;
    Build(c.levels);
    std::string before = Describe();
    ClearSelection();
    SelRec entry{Item(c.item), kSelWhole};
    if (c.indent) {
      IndentProp(entry);
    } else {
      OutdentProp(entry);
    }
    EXPECT_EQ(Describe(), c.after) << before << (c.indent ? " indent p" : " outdent p") << c.item;
    EXPECT_EQ(fakes_.services.beeps, c.beeps) << before;
    EXPECT_EQ(test::TreeLinkFault(nb_.root), "");
  }
}

TEST_F(OutlineTest, InliningALockedItemRaises825AndMovesNothing) {
  Build({"0", "1l", "2"});
  ClearSelection();
  int error = RunGuarded([&] { IndentProp(SelRec{Item(1), kSelWhole}); });
  EXPECT_EQ(error, kMsgLockedItemInline);
  EXPECT_EQ(GetErrorObj(), Item(1));
  ClearErrorFlag();
  ClearErrorObj();
  EXPECT_EQ(Describe(), "p0:0 p1:1l p2:2");
  // A locked item deeper in the block refuses too.
  DeleteChildRange(nb_.root, FirstProp(nb_.root), ChildCount(nb_.root));
  Build({"0", "1", "2l"});
  EXPECT_EQ(RunGuarded([&] { MoveRowsProp(nb_.root, At(1), At(0), false, false, true); }),
            kMsgLockedItemInline);
  ClearErrorFlag();
  ClearErrorObj();
  EXPECT_EQ(Describe(), "p0:0 p1:1 p2:2l");
}

TEST_F(OutlineTest, MoveRowsTable) {
  const struct {
    std::vector<std::string> levels;
    int start, dest;
    bool afterTree, indent, makeInline;
    const char* after;
  } cases[] = {
      {{"0", "1", "0", "1"}, 0, 2, true, false, false, "p2:0 p3:1 p0:0 p1:1"},
      {{"0", "1", "0", "1"}, 2, 0, false, false, false, "p2:0 p3:1 p0:0 p1:1"},
      {{"0", "1", "0", "1"}, 2, 0, false, true, false, "p0:0 p2:1 p3:2 p1:1"},
      {{"0", "1", "0", "1"}, 2, 0, false, false, true, "p0:0 p2:255 p3:255 p1:1"},
      {{"0c", "1", "0", "1"}, 2, 0, false, true, false, "p0:0 p2:1 p3:2 p1:1"},  // unfolded
      {{"0cl", "1", "0"}, 2, 0, false, true, false, "p0:0cl p2:1 p1:1"},      // locked: stays
      {{"0", "1c", "0"}, 1, 0, false, false, true, "p0:0 p1:255"
                                                   " p2:0"},  // inline loses its fold
      {{"0", "255", "0"}, 1, 2, true, false, false, "p0:0 p2:0 p1:0"},
  };
  for (const auto& c : cases) {
    DeleteChildRange(nb_.root, FirstProp(nb_.root), ChildCount(nb_.root));
    Build(c.levels);
    std::string before = Describe();
    MoveRowsProp(nb_.root, At(c.start), At(c.dest), c.afterTree, c.indent, c.makeInline);
    EXPECT_EQ(Describe(), c.after) << before << " move p" << c.start << " to p" << c.dest;
    EXPECT_EQ(test::TreeLinkFault(nb_.root), "");
  }
  EXPECT_EQ(nb_.dirty, 1);
}

TEST_F(OutlineTest, HideAllAndShowAll) {
  Build({"0", "1", "0l", "1", "0c"});
  ObjHandle sum = MakeSum(MakeName("a"), MakeName("b"));
  SetFlags(sum, kFlagCollapsed, 0);  // an elided sum inside p1
  Attach(1, sum);
  ToggleSelect(Item(4), kSelWhole);
  SetAllCollapsed(true);
  EXPECT_EQ(Describe(), "p0:0c p1:1 p2:0l p3:1 p4:0");  // no subtree: never folded
  EXPECT_TRUE(FlagsOf(sum) & kFlagCollapsed);
  EXPECT_EQ(SelCount(nb_.selList), 0);
  SetFlags(Item(2), kFlagCollapsed, 0);
  SetAllCollapsed(false);
  EXPECT_EQ(Describe(), "p0:0 p1:1 p2:0cl p3:1 p4:0");  // the locked fold stays
  EXPECT_FALSE(FlagsOf(sum) & kFlagCollapsed);
}

TEST_F(OutlineTest, ShowHideAndToggleTheSelection) {
  Build({"0", "1", "0"});
  EXPECT_EQ(RunGuarded([] { ShowHideSelected(true); }), kMsgNothingToShowHide);
  ClearErrorFlag();
  ToggleSelect(Item(0), kSelWhole);
  ToggleSelect(Item(2), kSelWhole);
  ShowHideSelected(true);
  EXPECT_EQ(Describe(), "p0:0c p1:1 p2:0");
  ShowHideSelected(false);
  EXPECT_EQ(Describe(), "p0:0 p1:1 p2:0");
  EXPECT_TRUE(ToggleCollapseSelected());
  EXPECT_EQ(Describe(), "p0:0c p1:1 p2:0");
  EXPECT_TRUE(ToggleCollapseSelected());
  EXPECT_EQ(Describe(), "p0:0 p1:1 p2:0");
  SelectOnly(Item(2));
  EXPECT_FALSE(ToggleCollapseSelected());
}

TEST_F(OutlineTest, HideMovesTheElisionPointOfAnElidedSum) {
  const struct {
    int point;
    std::int32_t range;
    int pointAfter;
    std::int32_t rangeAfter;
  } cases[] = {
      {2, RunRange(0, 2), 1, RunRange(0, 1)},  // the selection left of the point
      {0, kSelBefore, 0, RunRange(1, 5)},
      {2, RunRange(3, 5), 3, RunRange(4, 5)},  // right of it
      {4, RunRange(5, 5), 4, RunRange(0, 4)},  // at the last operand
  };
  for (const auto& c : cases) {
    DeleteChildRange(nb_.root, FirstProp(nb_.root), ChildCount(nb_.root));
    Build({"0"});
    ObjHandle sum = test::BuildTree("+(a, b, c, d, e)");
    Attach(0, sum);
    SetFlags(sum, kFlagCollapsed, 0);
    ObjPtr(sum)->level = static_cast<std::uint8_t>(c.point);
    ClearSelection();
    Select(sum, c.range);
    ShowHideSelected(true);
    EXPECT_EQ(ObjPtr(sum)->level, c.pointAfter) << c.point << " " << c.range;
    EXPECT_EQ(nb_.selList.slots[0].range, c.rangeAfter) << c.point << " " << c.range;
    EXPECT_TRUE(FlagsOf(sum) & kFlagCollapsed);
  }
}

TEST_F(OutlineTest, LockingNeedsOneFoldedItem) {
  Build({"0c", "1", "0"});
  EXPECT_EQ(RunGuarded([] { ToggleLockItem(); }), kMsgLockNeedsOneFold);
  SelectOnly(Item(2));
  EXPECT_EQ(RunGuarded([] { ToggleLockItem(); }), kMsgLockNeedsOneFold);
  SelectOnly(GetChild(Item(0), 0));  // a node inside the folded item
  ToggleLockItem();
  EXPECT_EQ(Describe(), "p0:0cl p1:1 p2:0");
  EXPECT_EQ(SelCount(nb_.selList), 0);
  SelectOnly(Item(0));
  ToggleLockItem();
  EXPECT_EQ(Describe(), "p0:0c p1:1 p2:0");
  SelectOnly(Item(0));
  nb_.lockedBody = 1;
  EXPECT_EQ(RunGuarded([] { ToggleLockItem(); }), kMsgNotebookLocked);
  EXPECT_EQ(Describe(), "p0:0c p1:1 p2:0");
  ClearErrorFlag();
}

TEST_F(OutlineTest, ARevealUnfoldsWhatHidesTheNodeAndStopsAtALockedFold) {
  Build({"0c", "1c", "2", "0"});
  ObjHandle sum = test::BuildTree("+(a, b)");
  SetFlags(sum, kFlagCollapsed, 0);
  Attach(2, sum);
  EXPECT_EQ(RevealProp(GetChild(sum, 1)), Item(2));
  EXPECT_EQ(Describe(), "p0:0 p1:1 p2:2 p3:0");
  EXPECT_FALSE(FlagsOf(sum) & kFlagCollapsed);

  DeleteChildRange(nb_.root, FirstProp(nb_.root), ChildCount(nb_.root));
  Build({"0cl", "1c", "2"});
  ClearSelection();
  RevealAndSelect(GetChild(Item(2), 0));
  EXPECT_EQ(Describe(), "p0:0cl p1:1 p2:2");
  ASSERT_EQ(SelCount(nb_.selList), 1);
  EXPECT_EQ(nb_.selList.slots[0].obj, Item(0));  // the locked fold is what is selected
}

TEST_F(OutlineTest, SelectingAStatementCoversTheStatementsIndentedUnderIt) {
  Build({"0", "1", "2", "0"});
  Select(Item(2), kSelWhole);
  Select(Item(0), kSelWhole);  // overlaps through the outline: no change
  ASSERT_EQ(SelCount(nb_.selList), 1);
  EXPECT_EQ(nb_.selList.slots[0].obj, Item(2));
  Select(Item(3), kSelWhole);
  ToggleSelect(Item(0), kSelWhole);  // removes the indented one
  ASSERT_EQ(SelCount(nb_.selList), 1);
  EXPECT_EQ(nb_.selList.slots[0].obj, Item(3));
  EXPECT_TRUE(ObjContains(Item(0), GetChild(Item(1), 0)));
  EXPECT_FALSE(ObjContains(Item(1), Item(3)));
  // A statement inside a case theory indented under p0 is covered by p0 too.
  ObjHandle cases = NewCaseTheory();
  ObjHandle inner = NewProp(MakeName("q"));
  InsertChild(cases, ChildCount(cases), inner);
  InsertChild(nb_.root, At(1), cases);
  ObjPtr(cases)->level = 1;
  EXPECT_TRUE(ObjContains(Item(0), GetChild(inner, 0)));
  EXPECT_FALSE(ObjContains(Item(2), GetChild(inner, 0)));
}

// With many entries the overlap is found from the new place's ancestors: the outline rules
// are the same.
TEST_F(OutlineTest, ManyEntriesKeepTheOutlineOverlapRules) {
  Build({"0", "1", "2", "0", "0", "0", "0", "0", "0", "0", "0", "0"});
  for (int i = 3; i < 12; ++i) Select(Item(i), kSelWhole);
  Select(Item(2), kSelWhole);
  ASSERT_EQ(SelCount(nb_.selList), 10);
  Select(Item(0), kSelWhole);  // its outline holds p2
  Select(GetChild(Item(2), 0), kSelWhole);  // inside p2
  EXPECT_EQ(SelCount(nb_.selList), 10);
  ToggleSelect(Item(0), kSelWhole);  // removes p2, the entry its outline holds
  ASSERT_EQ(SelCount(nb_.selList), 9);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(nb_.selList.slots[i].obj, Item(i + 3));
  Select(Item(0), kSelWhole);
  Select(Item(1), kSelWhole);  // inside p0's outline
  EXPECT_EQ(SelCount(nb_.selList), 10);
  EXPECT_EQ(nb_.selList.slots[9].obj, Item(0));
}

TEST_F(OutlineTest, DropZones) {
  Build({"0", "1", "0"});
  StackBoxes();
  // Item i's box is {10, 20 i, 100, 20 i + 16}; icons 16, rule gap 2.
  DropZones z = PropDropZones(nb_.root, At(0), Item(1));
  EXPECT_EQ((std::vector<int>{z.inlineZone.left, z.inlineZone.top, z.inlineZone.right,
                              z.inlineZone.bottom}),
            (std::vector<int>{96, 0, 128, 16}));
  // p1 already stands indented right after p0's row: no indent zone.
  EXPECT_GE(z.indentZone.left, z.indentZone.right);
  EXPECT_EQ((std::vector<int>{z.afterZone.left, z.afterZone.top, z.afterZone.right,
                              z.afterZone.bottom}),
            (std::vector<int>{10, 38, 26, 42}));
  z = PropDropZones(nb_.root, At(0), Item(2));
  EXPECT_EQ((std::vector<int>{z.indentZone.left, z.indentZone.top, z.indentZone.right,
                              z.indentZone.bottom}),
            (std::vector<int>{26, 14, 58, 18}));
  EXPECT_GE(z.afterZone.left, z.afterZone.right);  // p2 already follows p0's subtree
  z = PropDropZones(nb_.root, At(2), Item(0));
  EXPECT_EQ(z.afterZone.top, 58);  // the notebook's bottom, 60, when nothing follows
}

TEST_F(OutlineTest, DraggingOntoAZoneMovesTheSelectedItems) {
  Build({"0", "1", "0", "0"});
  StackBoxes();
  ToggleSelect(Item(3), kSelWhole);
  EXPECT_FALSE(DragProps(Point{500, 500}, false));
  ASSERT_TRUE(DragProps(Point{30, 15}, false));  // p0's indent zone: feedback only
  ASSERT_EQ(DragFeedbackZones().size(), 2u);
  EXPECT_EQ(DragFeedbackZones()[0].left, 26);
  EXPECT_EQ(DragFeedbackZones()[1].right, 26);  // the icon square of the target
  EXPECT_EQ(Describe(), "p0:0 p1:1 p2:0 p3:0");
  ASSERT_TRUE(DragProps(Point{30, 15}, true));
  EXPECT_EQ(Describe(), "p0:0 p3:1 p1:1 p2:0");
  ASSERT_EQ(SelCount(nb_.selList), 1);
  EXPECT_EQ(nb_.selList.slots[0].obj, Item(1));  // p3, selected again where it went
  // Items of different containers are not dragged.
  ClearSelection();
  ToggleSelect(Item(0), kSelWhole);
  ToggleSelect(GetChild(Item(3), 0), kSelWhole);
  EXPECT_FALSE(DragProps(Point{30, 15}, true));
}

}  // namespace
}  // namespace calvora
