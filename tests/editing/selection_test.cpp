// The selection list: range codes, matrix blocks, adding and removing entries, the limit of
// 250 entries, stale entries and the refresh after a paste.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/core_services.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "editing/selection.h"
#include "core/services.h"
#include "editing/editing_services.h"
#include "core/current_state.h"
#include "editing/selection_matrix.h"
#include "support/core_doubles.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

// The list the selection works on: the current state's while the double lives.
class ListServices : public EditingServices {
 public:
  ScopedCurrentState current_{CurrentState{}};
  SelList*& list = MutableCurrentState().curSelList;
};

// The nodes the selection lays out again.
class LayoutLog : public CoreServices {
 public:
  void InvalChange(ObjHandle node) override { laidOut.push_back(node); }
  std::vector<ObjHandle> laidOut;
};

class SelectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearSelList(list_);
    services_.list = &list_;
  }
  void TearDown() override {
    for (ObjHandle t : trees_) DisposeObj(t);
  }
  ObjHandle Tree(const char* text) {
    trees_.push_back(test::BuildTree(text));
    return trees_.back();
  }
  bool SameList(const SelList& a, const SelList& b) {
    for (int i = 0; i < kSelListSlots; ++i) {
      if (a.slots[i].obj != b.slots[i].obj) return false;
      if (!a.slots[i].obj) return true;
      if (a.slots[i].range != b.slots[i].range) return false;
    }
    return true;
  }

  SelList list_;
  std::vector<ObjHandle> trees_;
  ListServices services_;
  ScopedServices<EditingServices> scoped_{services_};
  LayoutLog layout_;
  ScopedServices<CoreServices> scopedLayout_{layout_};
  test::CheckRecorder checks_;  // layered on the layout log
};

TEST_F(SelectionTest, RangeCodesDecode) {
  const struct {
    std::int32_t range;
    int start;
    int end;
  } cases[] = {
      {kSelWhole, 0, 7},       {kSelWholeParens, 0, 7}, {kSelBefore, 0, 0},
      {kSelAfter, 7, 7},       {3 << 16 | 5, 3, 5},     {3 << 16 | 5 | kSelWordEnded, 3, 5},
      {RunRange(4, 4), 4, 4},  {RunRange(-2, 70000), 0, 0x7FFF},
  };
  for (const auto& c : cases) {
    SelRec e{kNoObj, c.range};
    EXPECT_EQ(SelStart(e, 7), c.start) << c.range;
    EXPECT_EQ(SelEnd(e, 7), c.end) << c.range;
  }
  EXPECT_EQ(RunRange(2, 3, true), 2 << 16 | 3 | kSelWordEnded);
  // The largest run is still a run, never one of the negative codes.
  EXPECT_TRUE(IsRunRange(RunRange(0x7FFF, 0x7FFF, true)));
}

TEST_F(SelectionTest, MatrixBlocksPackUpTo127AndUnpack) {
  ObjHandle m = Tree("m(1, 2, 3; 4, 5, 6)");
  EXPECT_EQ(SelMatrixRange(m, kSelWhole), (MatrixRange{0, 0, 3, 2}));
  EXPECT_EQ(SelMatrixRange(m, kSelWholeParens), (MatrixRange{0, 0, 3, 2}));
  EXPECT_EQ(SelMatrixRange(m, kSelBefore), (MatrixRange{0, 0, 0, 2}));
  EXPECT_EQ(SelMatrixRange(m, kSelAfter), (MatrixRange{3, 0, 3, 2}));
  SelRec e{};
  ASSERT_TRUE(SetSelRecMatrix(e, m, 1, 0, 2, 2));
  EXPECT_EQ(e.range, 1 << 24 | 0 << 16 | 2 << 8 | 2);
  EXPECT_EQ(SelMatrixRange(m, e.range), (MatrixRange{0, 1, 2, 2}));

  std::int32_t code = 0;
  ASSERT_TRUE(PackMatrixRange(MatrixRange{127, 127, 127, 127}, &code));
  EXPECT_GT(code, 0);
  EXPECT_EQ(SelMatrixRange(m, code), (MatrixRange{127, 127, 127, 127}));
  // A block reaching row or column 128 cannot be selected: its code would turn negative or
  // spill into the next byte.
  SelRec before{m, 5};
  EXPECT_FALSE(SetSelRecMatrix(before, m, 128, 0, 129, 1));
  EXPECT_FALSE(SetSelRecMatrix(before, m, 0, 0, 1, 200));
  EXPECT_FALSE(PackMatrixRange(MatrixRange{2, 0, 1, 1}, &code));  // end before start
  EXPECT_EQ(before.range, 5);
}

TEST_F(SelectionTest, EntriesOfEveryRangeCode) {
  ObjHandle a = Tree("+(a, b, c)");
  ObjHandle b = Tree("alpha");
  ObjHandle c = Tree("x");
  ObjHandle d = Tree("y");
  ObjHandle e = Tree("z");
  ObjHandle m = Tree("m(1, 2; 3, 4)");
  SelRec block{};
  ASSERT_TRUE(SetSelRecMatrix(block, m, 0, 1, 2, 2));
  const SelRec wanted[] = {{a, RunRange(1, 3)}, {b, RunRange(5, 5, true)}, {c, kSelBefore},
                           {d, kSelAfter},      {e, kSelWholeParens},      {m, block.range}};
  for (const SelRec& w : wanted) Select(w.obj, w.range);
  ASSERT_EQ(SelCount(list_), 6);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(list_.slots[i].obj, wanted[i].obj);
    EXPECT_EQ(list_.slots[i].range, wanted[i].range);
  }
  EXPECT_FALSE(list_.slots[6].obj);
  // The same node again changes nothing.
  Select(a, kSelWhole);
  EXPECT_EQ(SelCount(list_), 6);
  Select(kNoObj, kSelWhole);
  EXPECT_EQ(SelCount(list_), 6);
}

TEST_F(SelectionTest, OverlapKeepsWithSelectAndRemovesWithToggle) {
  ObjHandle t = Tree("=(+(a, b), c)");
  ObjHandle sum = GetChild(t, 0);
  ObjHandle a = GetChild(sum, 0);
  Select(sum, kSelWhole);
  Select(a, kSelWhole);  // inside the selected sum
  ASSERT_EQ(SelCount(list_), 1);
  EXPECT_EQ(list_.slots[0].obj, sum);
  Select(t, kSelWhole);  // around it
  EXPECT_EQ(SelCount(list_), 1);

  ToggleSelect(a, kSelWhole);  // removes the ancestor's entry and adds nothing
  EXPECT_EQ(SelCount(list_), 0);
  ToggleSelect(a, kSelWhole);
  ToggleSelectRange(GetChild(t, 1), 0, 1);
  ASSERT_EQ(SelCount(list_), 2);
  EXPECT_EQ(list_.slots[1].range, RunRange(0, 1));
  ToggleSelect(a, kSelWhole);
  ASSERT_EQ(SelCount(list_), 1);
  EXPECT_EQ(list_.slots[0].obj, GetChild(t, 1));
}

TEST_F(SelectionTest, The251stEntryRaises822AndLeavesTheList) {
  std::vector<ObjHandle> leaves;
  ObjHandle sum = Tree("+(a, b)");
  for (int i = 0; i < kMaxSelEntries + 1; ++i) leaves.push_back(Tree("x"));
  for (int i = 0; i < kMaxSelEntries - 1; ++i) Select(leaves[i], kSelWhole);
  ToggleSelect(leaves[kMaxSelEntries - 1], kSelAfter);  // the 250th is accepted
  ASSERT_EQ(SelCount(list_), kMaxSelEntries);
  SelList before = list_;
  EXPECT_EQ(RunGuarded([&] { Select(leaves[kMaxSelEntries], kSelWhole); }), kMsgSelectionFull);
  EXPECT_TRUE(SameList(before, list_));
  EXPECT_EQ(RunGuarded([&] { ToggleSelect(sum, RunRange(0, 1)); }), kMsgSelectionFull);
  EXPECT_TRUE(SameList(before, list_));
  // A toggle that removes an entry needs no room.
  ToggleSelect(leaves[0], kSelWhole);
  EXPECT_EQ(SelCount(list_), kMaxSelEntries - 1);
  ClearErrorFlag();
}

// Many places far down one tree: each new place is checked against every entry, walking up
// only to where the entry's path meets the new place's ancestors.
TEST_F(SelectionTest, ManyDeepPlacesKeepTheOverlapRules) {
  constexpr int kDepth = 150;
  constexpr int kLeaves = kMaxSelEntries - 10;
  std::string text;
  for (int i = 0; i < kDepth; ++i) text += "-(";
  text += "*(a";
  for (int i = 1; i < kLeaves; ++i) text += ", a";
  text += ")" + std::string(kDepth, ')');
  ObjHandle top = Tree(text.c_str());
  std::vector<ObjHandle> chain{top};
  while (ChildCount(chain.back()) == 1) chain.push_back(GetChild(chain.back(), 0));
  ObjHandle product = chain.back();
  ASSERT_EQ(ChildCount(product), kLeaves);
  for (int i = 0; i < kLeaves; ++i) Select(GetChild(product, i), kSelWhole);
  ASSERT_EQ(SelCount(list_), kLeaves);
  const SelList all = list_;
  // Around the entries, or one of them again: no change.
  for (ObjHandle around : {top, chain[kDepth / 2], product, GetChild(product, kLeaves / 2)}) {
    Select(around, kSelWhole);
    EXPECT_TRUE(SameList(all, list_));
  }
  ObjHandle elsewhere = Tree("-(-(b))");
  Select(GetChild(GetChild(elsewhere, 0), 0), kSelWhole);
  EXPECT_EQ(SelCount(list_), kLeaves + 1);
  // A toggle around the entries removes the first of them.
  ToggleSelect(chain[kDepth / 2], kSelWhole);
  ASSERT_EQ(SelCount(list_), kLeaves);
  EXPECT_EQ(list_.slots[0].obj, GetChild(product, 1));
}

TEST_F(SelectionTest, UnselectRemovesTheEntryBelowAndMovesTheRestDown) {
  ObjHandle t = Tree("+(a, b, c)");
  for (int i = 0; i < 3; ++i) Select(GetChild(t, i), kSelWhole);
  Unselect(t);  // the first entry below t
  ASSERT_EQ(SelCount(list_), 2);
  EXPECT_EQ(list_.slots[0].obj, GetChild(t, 1));
  EXPECT_EQ(list_.slots[1].obj, GetChild(t, 2));
  EXPECT_FALSE(list_.slots[2].obj);
  Unselect(Tree("q"));  // nothing below it: no change
  EXPECT_EQ(SelCount(list_), 2);
}

TEST_F(SelectionTest, RemovingANodePrunesItsEntry) {
  ObjHandle t = Tree("+(a, b, c)");
  Select(GetChild(t, 0), kSelWhole);
  Select(GetChild(t, 2), kSelBefore);
  Select(GetChild(t, 1), kSelWhole);
  DisposeObj(GetChild(t, 2));  // the handle in the second entry turns stale
  SelList saved;
  SaveSelection(saved);
  ASSERT_EQ(SelCount(saved), 2);
  EXPECT_EQ(saved.slots[1].obj, GetChild(t, 1));
  EXPECT_FALSE(saved.slots[2].obj);
  ASSERT_FALSE(checks_.messages.empty());
  EXPECT_EQ(checks_.messages.back(), "stale selection entry");
}

TEST_F(SelectionTest, SaveRestoreAndClear) {
  ObjHandle t = Tree("+(a, b)");
  Select(GetChild(t, 0), kSelAfter);
  Select(GetChild(t, 1), RunRange(0, 1));
  SelList saved;
  SaveSelection(saved);
  ClearSelection();
  EXPECT_EQ(SelCount(list_), 0);
  RestoreSelection(saved);
  EXPECT_TRUE(SameList(saved, list_));

  services_.list = nullptr;  // no current notebook
  SaveSelection(saved);
  EXPECT_FALSE(saved.slots[0].obj);
  Select(t, kSelWhole);
  ToggleSelect(t, kSelWhole);
  Unselect(t);
  EXPECT_EQ(checks_.messages, (std::vector<std::string>{"Select_Nowin", "win", "Unselect_nowin"}));
}

TEST_F(SelectionTest, RefreshAfterPasteRemovesHiddenEntriesVisitingEachOnce) {
  ObjHandle t = Tree("+(a, *(b, c), d, e)");
  ObjHandle b = GetChild(GetChild(t, 1), 0);
  Select(GetChild(t, 0), kSelWhole);
  Select(b, kSelWhole);
  Select(GetChild(t, 2), kSelWhole);
  Select(GetChild(t, 3), kSelWhole);
  SetFlags(GetChild(t, 1), kFlagHidden, 0);  // b lies under a hidden node
  SetFlags(GetChild(t, 2), kFlagHidden, 0);  // the entry after it is hidden too
  RefreshSelectionAfterPaste();
  ASSERT_EQ(SelCount(list_), 2);
  EXPECT_EQ(list_.slots[0].obj, GetChild(t, 0));
  EXPECT_EQ(list_.slots[1].obj, GetChild(t, 3));
  EXPECT_EQ(layout_.laidOut, (std::vector<ObjHandle>{GetChild(t, 0), b, GetChild(t, 2), GetChild(t, 3)}));
}

TEST_F(SelectionTest, GetSelPropFindsTheItemOrReportsADetachedNode) {
  ObjHandle t = Tree("A(=(x, +(a, b)))");
  ObjHandle a = GetChild(GetChild(GetChild(t, 0), 1), 0);
  EXPECT_EQ(GetSelProp(a), t);
  EXPECT_FALSE(GetSelProp(Tree("+(a, b)")));
  EXPECT_EQ(checks_.messages, (std::vector<std::string>{"GetSelProp detached"}));
}

}  // namespace
}  // namespace calvora
