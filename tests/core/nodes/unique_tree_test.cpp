#include <gtest/gtest.h>

#include <utility>

#include "core/nodes/constructors.h"
#include "core/errors.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/unique_tree.h"

namespace calvora {
namespace {

bool Alive(ObjHandle h) { return IsLiveHandle(h); }

TEST(UniqueTree, FreesItsTreeWhenAnErrorLeavesTheScope) {
  ObjHandle tree = kNoObj;
  int raised = RunGuarded([&] {
    UniqueTree owner(MakeSum(MakeName("a"), MakeOne()));
    tree = owner.get();
    RaiseError(1);
  });
  EXPECT_EQ(raised, 1);
  EXPECT_FALSE(Alive(tree));
}

TEST(UniqueTree, ReleaseHandsTheTreeOverAndMoveKeepsOneOwner) {
  UniqueTree first(MakeName("x"));
  ObjHandle tree = first.get();
  UniqueTree second(std::move(first));
  EXPECT_FALSE(first);
  EXPECT_EQ(second.get(), tree);
  ObjHandle taken = second.release();
  EXPECT_FALSE(second);
  EXPECT_TRUE(Alive(taken));
  DisposeObj(taken);
}

TEST(UniqueTree, ResetFreesTheOldTreeAndKeepsTheSameOne) {
  UniqueTree owner(MakeName("x"));
  ObjHandle old = owner.get();
  owner.reset(old);  // the same tree again is kept, not freed
  EXPECT_TRUE(Alive(old));
  owner.reset(MakeName("y"));
  EXPECT_FALSE(Alive(old));
  owner = UniqueTree();
  EXPECT_FALSE(owner);
}

}  // namespace
}  // namespace calvora
