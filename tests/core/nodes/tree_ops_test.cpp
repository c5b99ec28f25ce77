#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/nodes/block_alloc.h"
#include "core/nodes/constructors.h"
#include "core/nodes/equality.h"
#include "core/errors.h"
#include "core/nodes/items.h"
#include "core/nodes/menu_button.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/obj_types.h"
#include "core/nodes/tree_height.h"
#include "../check_log.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using test::BuildTree;
using test::TreeText;

// Every node of a tree, for checking that two trees share none.
void CollectCells(ObjHandle tree, std::vector<ObjCell*>* cells) {
  TraverseObj(tree, [&](ObjHandle n) { cells->push_back(n.cell); }, [](ObjHandle) {});
}

TEST(TreeOps, DupObjIsEqualSharesNoNodeAndFreesToTheStartingCount) {
  std::size_t start = TrackedBytes();
  ObjHandle original = BuildTree("=(y, +(*(2, ^(x, 2)), -(/(1, x)), m(a, b; c, d), n\"1.5\"))");
  SetFlags(original, kFlagSizeCached | kFlagDrawn | kFlagLocked, 0);
  ObjHandle copy = DupObj(original);
  EXPECT_TRUE(IsEqual(copy, original));
  EXPECT_EQ(TreeText(copy), TreeText(original));
  EXPECT_EQ(test::TreeLinkFault(copy), "");
  EXPECT_EQ(FlagsOf(copy), kFlagLocked);  // layout-cache bits cleared
  std::vector<ObjCell*> a, b;
  CollectCells(original, &a);
  CollectCells(copy, &b);
  for (ObjCell* c : b) EXPECT_EQ(std::count(a.begin(), a.end(), c), 0);
  DisposeObj(original);
  DisposeObj(copy);
  EXPECT_EQ(TrackedBytes(), start);
}

// Random inserts and deletes against a plain list of the same children.
TEST(TreeOps, InsertsAndDeletesAgreeWithAListModel) {
  std::size_t start = TrackedBytes();
  ObjHandle m = MakeMatrix(1, 0);
  std::vector<int> model;
  unsigned seed = 12345;
  auto next = [&](int n) { seed = seed * 1103515245 + 12345; return int((seed >> 16) % n); };
  for (int step = 0; step < 500; ++step) {
    if (model.empty() || next(3) > 0) {
      int at = next(static_cast<int>(model.size()) + 1);
      InsertChild(m, at, MakeInteger(step));
      model.insert(model.begin() + at, step);
    } else {
      int from = next(static_cast<int>(model.size()));
      int to = from + 1 + next(3);
      DeleteChildRange(m, from, to);
      model.erase(model.begin() + from, model.begin() + std::min<int>(to, model.size()));
    }
    ASSERT_EQ(ChildCount(m), static_cast<int>(model.size()));
    ASSERT_EQ(TailWord(m), 1 << 16);  // the dimension word rides along untouched
  }
  for (int i = 0; i < ChildCount(m); ++i) ASSERT_EQ(IntValue(GetChild(m, i)), model[i]);
  EXPECT_EQ(test::TreeLinkFault(m), "");
  DisposeObj(m);
  EXPECT_EQ(TrackedBytes(), start);
}

TEST(TreeOps, HandleStaysValidWhileInsertChildGrowsTheNode) {
  ObjHandle sum = BuildTree("+(a, b)");
  ObjHandle b = GetChild(sum, 1);
  unsigned char* firstBlock = sum.cell->block;
  for (int i = 0; i < 200; ++i) InsertChild(sum, 1, MakeInteger(i));
  EXPECT_NE(sum.cell->block, firstBlock);  // the block moved at least once
  EXPECT_EQ(ChildCount(sum), 202);
  EXPECT_EQ(TreeText(GetChild(sum, 0)), "a");
  EXPECT_EQ(GetChild(sum, 201), b);
  EXPECT_EQ(IndexInParent(b), 201);
  EXPECT_EQ(ParentOf(b), sum);
  for (int i = 0; i < ChildCount(sum); ++i) ASSERT_EQ(IndexInParent(GetChild(sum, i)), i);
  DisposeObj(sum);
}

TEST(TreeOps, InsertChildMovesTheTailWithTheSlots) {
  ObjHandle m = BuildTree("m(a, b)");
  InsertChild(m, 1, MakeName("x"));
  EXPECT_EQ(TailWord(m), 1 << 16 | 2);
  EXPECT_EQ(TreeText(GetChild(m, 1)), "x");
  DisposeObj(m);
}

TEST(TreeOps, InsertChildSlackDependsOnTheContainer) {
  const std::pair<ObjHandle (*)(), int> containers[] = {
      {[] { return NewMainTheory(nullptr); }, 2}, {[] { return NewCaseTheory(); }, 4},
      {[] { return MakeNary('+', 0); }, 8}};
  for (const auto& [make, divisor] : containers) {
    ObjHandle c = make();
    int grown = 0;
    for (int i = 0; i < 64; ++i) {
      std::size_t before = HandleCapacity(c);
      int count = ChildCount(c);
      std::size_t needed = kObjHeaderBytes + ObjPtr(c)->payloadBytes + kSlotBytes;
      InsertChild(c, count, MakeZero());
      if (HandleCapacity(c) == before) continue;
      ++grown;
      EXPECT_EQ(HandleCapacity(c), needed + kSlotBytes * (count / divisor)) << divisor;
    }
    EXPECT_GT(grown, 3);
    EXPECT_LT(grown, 64);
    DisposeObj(c);
  }
}

TEST(TreeOps, AStaleHandleToADisposedNodeIsDetected) {
  ObjHandle x = MakeName("x");
  DisposeObj(x);
  ObjHandle y = MakeName("y");  // reuses x's cell
  EXPECT_EQ(y.cell, x.cell);
  EXPECT_FALSE(IsLiveHandle(x));
  test::CheckLog log;
  EXPECT_EQ(RunGuarded([&] { TypeOf(x); }), 0);
  EXPECT_TRUE(log.Saw("stale handle"));
  EXPECT_EQ(TreeText(y), "y");
  DisposeObj(x);  // reported, and y is untouched
  EXPECT_TRUE(log.Saw("DisposeObj of a stale handle"));
  EXPECT_TRUE(IsLiveHandle(y));
  DisposeObj(y);
}

TEST(TreeOps, DisposingAChildLeavesAnEmptySlotNotAStaleOne) {
  ObjHandle sum = BuildTree("+(a, b)");
  DisposeObj(GetChild(sum, 0));
  EXPECT_FALSE(GetChild(sum, 0));
  EXPECT_EQ(TreeText(sum), "+(~, b)");
  DisposeObj(sum);
}

TEST(TreeOps, SetChildFreesTheOldChild) {
  ObjHandle sum = BuildTree("+(a, b)");
  ObjHandle old = GetChild(sum, 0);
  SetChild(sum, 0, MakeName("c"));
  EXPECT_FALSE(IsLiveHandle(old));
  EXPECT_EQ(TreeText(sum), "+(c, b)");
  SetChild0(sum, GetChild(sum, 0));  // the same child again: kept
  EXPECT_EQ(TreeText(sum), "+(c, b)");
  DisposeObj(sum);
}

TEST(TreeOps, SetChildTakesAChildOutOfItsOldParent) {
  ObjHandle a = BuildTree("+(x, y)"), b = BuildTree("*(p, q)");
  SetChild(b, 0, GetChild(a, 1));
  EXPECT_EQ(TreeText(a), "+(x, ~)");
  EXPECT_EQ(TreeText(b), "*(y, q)");
  DisposeObj(a);
  DisposeObj(b);
}

TEST(TreeOps, SetChildOutOfRangeDisposesTheChild) {
  test::CheckLog log;
  std::size_t start = TrackedBytes();
  ObjHandle neg = MakeNegate(MakeOne());
  SetChild(neg, 3, MakeName("lost"));
  EXPECT_TRUE(log.Saw("SetChild"));
  DisposeObj(neg);
  EXPECT_EQ(TrackedBytes(), start);
}

TEST(TreeOps, TakeChildDetaches) {
  ObjHandle q = BuildTree("/(1, x)");
  ObjHandle x = TakeChild1(q);
  EXPECT_FALSE(ParentOf(x));
  EXPECT_EQ(IndexInParent(x), -1);
  EXPECT_EQ(TreeText(q), "/(1, ~)");
  EXPECT_FALSE(TakeChild(q, 1));
  ObjHandle one = TakeFromParent(GetChild(q, 0));
  EXPECT_EQ(TreeText(q), "/(~, ~)");
  DisposeObj(one);
  DisposeObj(x);
  DisposeObj(q);
}

TEST(TreeOps, DeleteChildRangeClosesTheGap) {
  std::size_t start = TrackedBytes();
  ObjHandle sum = BuildTree("+(a, b, c, d, e)");
  DeleteChildRange(sum, 1, 3);
  EXPECT_EQ(TreeText(sum), "+(a, d, e)");
  EXPECT_EQ(IndexInParent(GetChild(sum, 2)), 2);
  DeleteChildRange(sum, 2, 99);  // clamped
  EXPECT_EQ(TreeText(sum), "+(a, d)");
  ObjHandle m = BuildTree("m(a, b, c)");
  DeleteChildRange(m, 0, 1);
  EXPECT_EQ(TailWord(m), 1 << 16 | 3);  // the tail moved down; the caller fixes the dims
  DisposeObj(m);
  DisposeObj(sum);
  EXPECT_EQ(TrackedBytes(), start);
}

TEST(TreeOps, ReplaceInParentFreesTheOldNode) {
  ObjHandle eq = BuildTree("=(y, +(a, b))");
  ObjHandle old = GetChild(eq, 1);
  ReplaceInParent(old, MakeName("z"));
  EXPECT_EQ(TreeText(eq), "=(y, z)");
  EXPECT_FALSE(IsLiveHandle(old));
  DisposeObj(eq);

  test::CheckLog log;
  ObjHandle lone = MakeName("lone"), other = MakeName("other");
  ReplaceInParent(lone, other);
  EXPECT_TRUE(log.Saw("ReplaceInParent"));
  EXPECT_FALSE(IsLiveHandle(lone));
  DisposeObj(other);
}

TEST(TreeOps, CopyChildRange) {
  ObjHandle sum = BuildTree("+(a, b, c, d)");
  ObjHandle part = CopyChildRange(sum, 1, 3);
  ObjHandle one = CopyChildRange(sum, 2, 3);
  EXPECT_EQ(TreeText(part), "+(b, c)");
  EXPECT_EQ(TreeText(one), "c");
  EXPECT_EQ(TreeText(sum), "+(a, b, c, d)");
  DisposeObj(part);
  DisposeObj(one);
  DisposeObj(sum);
}

// A list gives its entries, a list nested in it staying one entry; anything else is one entry.
TEST(TreeOps, ListEntriesReadsAListOrOneNode) {
  struct Case {
    const char* tree;
    std::vector<std::string> entries;
  };
  const Case cases[] = {
      {",(a, +(b, c), 2)", {"a", "+(b, c)", "2"}},
      {"+(a, b)", {"+(a, b)"}},
      {",(,(a, b), c)", {",(a, b)", "c"}},
  };
  for (const Case& c : cases) {
    ObjHandle tree = BuildTree(c.tree);
    std::vector<std::string> texts;
    for (ObjHandle entry : ListEntries(tree)) texts.push_back(TreeText(entry));
    EXPECT_EQ(texts, c.entries) << c.tree;
    DisposeObj(tree);
  }
  EXPECT_TRUE(ListEntries(kNoObj).empty());
}

TEST(TreeOps, TraverseVisitsBeforeAndAfterInOrder) {
  ObjHandle t = BuildTree("+(a, *(b, c))");
  std::string trace;
  TraverseObj(
      t, [&](ObjHandle n) { trace += "<" + std::string(1, TypeOf(n)); },
      [&](ObjHandle n) { trace += std::string(1, TypeOf(n)) + ">"; });
  EXPECT_EQ(trace, "<+<''><*<''><''>*>+>");
  DisposeObj(t);
}

// A chain of `levels` sums, each holding a leaf beside the next sum: deeper than the frames a
// walk keeps on the stack, so the walk goes on into its spilled frames and back.
ObjHandle SumChain(int levels) {
  ObjHandle tree = MakeName("z");
  for (int i = 0; i < levels; ++i) tree = MakeSum(MakeName("a"), tree);
  return tree;
}

// The same walk by recursion, as the reference.
void RecursiveTrace(ObjHandle n, std::string& trace) {
  trace += "<" + std::string(1, TypeOf(n));
  for (int i = FirstChildIndex(n); i < ChildCount(n); ++i)
    if (IsOperandSlot(n, i)) RecursiveTrace(GetChild(n, i), trace);
  trace += std::string(1, TypeOf(n)) + ">";
}

TEST(TreeOps, TraverseOfADeepTreeMatchesTheRecursiveWalk) {
  for (int levels : {15, 16, 17, 40, 100}) {
    ObjHandle t = SumChain(levels);
    std::string walked, expected;
    TraverseObj(
        t, [&](ObjHandle n) { walked += "<" + std::string(1, TypeOf(n)); },
        [&](ObjHandle n) { walked += std::string(1, TypeOf(n)) + ">"; });
    RecursiveTrace(t, expected);
    EXPECT_EQ(walked, expected) << levels;
    DisposeObj(t);
  }
}

TEST(TreeOps, TreeHeightCountsLevelsWithoutParenthesesAndStopsPastTheBound) {
  struct Case {
    const char* what;
    ObjHandle tree;
    int stopAbove;
    int height;
  };
  const Case cases[] = {
      {"a leaf", MakeName("x"), kMaxTreeHeight, 1},
      {"a leaf past a bound of 0", MakeName("x"), 0, 1},
      {"a leaf past a negative bound", MakeName("x"), -3, -2},
      {"parentheses around a leaf", MakeUnary(kObjParens, MakeName("x")), kMaxTreeHeight, 1},
      {"a sum of leaves", MakeSum(MakeName("a"), MakeName("b")), kMaxTreeHeight, 2},
      {"a chain deeper than the stack frames", SumChain(40), kMaxTreeHeight, 41},
      {"a chain past its bound", SumChain(40), 10, 11},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TreeHeight(c.tree, c.stopAbove), c.height) << c.what;
    DisposeObj(c.tree);
  }
}

TEST(TreeOps, TheoriesCopyWithoutSharingTheirKnowledge) {
  std::size_t start = TrackedBytes();
  ObjHandle root = NewMainTheory(nullptr);
  PutSlot(root, 0, AllocObjHandle(56));  // a knowledge table
  InsertChild(root, 2, NewProp(MakeName("x")));
  ObjHandle copy = DupObj(root);
  EXPECT_FALSE(GetChild(copy, 0));  // rebuilt for the copy, never shared
  EXPECT_EQ(TreeText(GetChild(copy, 2)), "A(x)");
  DisposeObj(copy);
  DisposeObj(root);  // frees the table too
  EXPECT_EQ(TrackedBytes(), start);
}

TEST(TreeOps, GraphDataSlotsAreCopiedAsDataAndItsBlocksOwned) {
  std::size_t start = TrackedBytes();
  ObjHandle g = NewOperator('G', kGraph2DSlots, 0);
  PutSlot(g, 0, AllocObjHandle(56));  // knowledge
  PutSlot(g, 1, AllocObjHandle(8));   // contingency list
  SetSlotWord(g, 2, -7);
  SetSlotFloat(g, 74, 0.5f);
  StoreMenuButton(g, 9, MakeMenuButton(87, 4, 3));
  SetChild(g, 82, BuildTree("=(x, :(0, 1))"));
  ObjHandle curve = NewOperator('L', 2, 0);
  PutSlot(curve, 0, AllocObjHandle(32));  // samples
  SetChild(curve, 1, MakeName("f"));
  InsertChild(g, kGraph2DSlots, curve);

  ObjHandle copy = DupObj(g);
  EXPECT_FALSE(GetChild(copy, 0));
  EXPECT_TRUE(IsLiveHandle(GetChild(copy, 1)));
  EXPECT_NE(GetChild(copy, 1), GetChild(g, 1));
  EXPECT_EQ(SlotWord(copy, 2), -7);
  EXPECT_EQ(SlotFloat(copy, 74), 0.5f);
  EXPECT_EQ(LoadMenuButton(copy, 9).command, 87 << 8 | 4);
  EXPECT_EQ(LoadMenuButton(copy, 9).value, 3);
  EXPECT_EQ(TreeText(GetChild(copy, 82)), "=(x, :(0, 1))");
  ObjHandle curveCopy = GetChild(copy, kGraph2DSlots);
  EXPECT_NE(GetChild(curveCopy, 0), GetChild(curve, 0));
  EXPECT_EQ(TreeText(GetChild(curveCopy, 1)), "f");
  DisposeObj(copy);
  DisposeObj(g);
  EXPECT_EQ(TrackedBytes(), start);
}

TEST(TreeOps, RawBlocksInOperandSlotsAreCopiedAndFreed) {
  std::size_t start = TrackedBytes();
  ObjHandle c = MakeBinary('C', MakeName("x"), AllocObjHandle(12));
  ObjHandle copy = DupObj(c);
  EXPECT_NE(GetChild(copy, 1), GetChild(c, 1));
  EXPECT_EQ(HandleKind(GetChild(copy, 1)), BlockKind::kRaw);
  EXPECT_EQ(TypeOf(GetChild(copy, 1)), 0);  // generic readers see no node there
  EXPECT_EQ(ChildCount(GetChild(copy, 1)), 0);
  EXPECT_EQ(TreeText(copy), "C(x, <block>)");
  DisposeObj(c);
  DisposeObj(copy);
  EXPECT_EQ(TrackedBytes(), start);
}

TEST(TreeOps, TextItemsAreNotCopiedWithASharedPointer) {
  test::CheckLog log;
  ObjHandle q = NewObj('Q', sizeof(void*));
  PayloadOf(ObjPtr(q))[0] = 0x5A;
  ObjHandle copy = DupObj(q);
  EXPECT_EQ(PayloadOf(ObjPtr(copy))[0], 0);
  EXPECT_TRUE(log.Saw("UnDup"));
  static int dupCalls = 0;
  ASSERT_TRUE(InstallDupHandler('Q', [](ObjHandle n) { ++dupCalls; return UnDup(n); }));
  DisposeObj(DupObj(q));
  EXPECT_EQ(dupCalls, 1);
  DisposeObj(q);
  DisposeObj(copy);
}

}  // namespace
}  // namespace calvora
