#include "core/nodes/fresh_nodes.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/nodes/block_alloc.h"
#include "core/nodes/constructors.h"
#include "core/nodes/equality.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/obj_types.h"
#include "core/nodes/unique_tree.h"
#include "../check_log.h"

namespace calvora {
namespace {

constexpr std::uint8_t kMark = kFlagSimplified;

// -(3 * x * y^2): made top down in place, as an expansion writes a term.
ObjHandle FreshTerm(ObjHandle x, ObjHandle y) {
  ObjHandle negate = FreshNode(kNoObj, 0, kObjNegate, 1, 0, kMark);
  UniqueTree owner(negate);
  ObjHandle product = FreshNode(negate, 0, kObjProduct, 3, 0, kMark);
  FreshInteger(product, 0, 3, kMark);
  FreshLeafCopy(product, 1, x, 0);
  ObjHandle power = FreshNode(product, 2, kObjPower, 2, 0, kMark);
  FreshLeafCopy(power, 0, y, 0);
  FreshInteger(power, 1, 2, kMark);
  return owner.release();
}

// Every node's children point back at it, at their own index.
void ExpectLinked(ObjHandle node) {
  for (int i = 0; i < ChildCount(node); ++i) {
    ObjHandle child = GetChild(node, i);
    ASSERT_TRUE(child) << "empty slot " << i;
    EXPECT_EQ(ParentOf(child), node);
    EXPECT_EQ(IndexInParent(child), i);
    ExpectLinked(child);
  }
}

TEST(FreshNodes, ATreeMadeInPlaceIsTheTreeTheConstructorsMake) {
  UniqueTree x(MakeName("x")), y(MakeName("y"));
  SetFlags(x.get(), kFlagSizeCached | kFlagDrawn | kFlagLocked, 0);  // a laid-out leaf
  UniqueTree fresh(FreshTerm(x.get(), y.get()));
  UniqueTree made(MakeNegate(MakeProduct3(MakeInteger(3), DupObj(x.get()), MakePower(DupObj(y.get()), MakeInteger(2)))));
  EXPECT_TRUE(IsEqual(fresh.get(), made.get()));
  EXPECT_EQ(ParentOf(fresh.get()), kNoObj);
  EXPECT_EQ(IndexInParent(fresh.get()), -1);
  ExpectLinked(fresh.get());
  // The copy of x keeps its own flags but not its layout cache; the new operators carry the mark.
  ObjHandle copyOfX = GetChild(GetChild(fresh.get(), 0), 1);
  EXPECT_EQ(FlagsOf(copyOfX), kFlagLocked);
  EXPECT_EQ(FlagsOf(GetChild(fresh.get(), 0)), kMark);
  EXPECT_STREQ(LeafText(copyOfX), "x");
  // A copy of the fresh tree is equal to it, and freeing it gives every cell back.
  std::size_t live = LiveCellCount();
  DisposeObj(DupObj(fresh.get()));
  EXPECT_EQ(LiveCellCount(), live);
}

TEST(FreshNodes, ASlotOutOfRangeIsRefusedAndLeavesNoCell) {
  UniqueTree power(FreshNode(kNoObj, 0, kObjPower, 2, 0, 0));
  std::size_t live = LiveCellCount();
  test::CheckLog log;
  EXPECT_EQ(RunGuarded([&] { FreshInteger(power.get(), 2, 1, 0); }), 0);
  EXPECT_TRUE(log.Saw("FreshNode's slot"));
  EXPECT_EQ(LiveCellCount(), live);
  EXPECT_FALSE(GetChild(power.get(), 0));
}

TEST(FreshNodes, AnAllocationRefusedHalfWayLeavesNothingBehind) {
  UniqueTree x(MakeName("x")), y(MakeName("y"));
  std::size_t live = LiveCellCount(), bytes = TrackedBytes();
  // Room for the first nodes only: one of the later ones is refused.
  int message = 0;
  {
    AllocBudgetScope budget(3 * 80, 614);
    message = RunGuarded([&] { DisposeObj(FreshTerm(x.get(), y.get())); });
  }
  EXPECT_EQ(message, 614);
  EXPECT_EQ(LiveCellCount(), live);
  EXPECT_EQ(TrackedBytes(), bytes);
}

}  // namespace
}  // namespace calvora
