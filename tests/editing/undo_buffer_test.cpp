#include "editing/undo_buffer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/knowledge/build_knowledge.h"
#include "core/nodes/constructors.h"
#include "core/errors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "editing/editing_fixture.h"
#include "ports/check_log.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using editing_test::EditingTest;
using editing_test::FakeNotebook;
using Texts = std::vector<std::string>;

class UndoTest : public EditingTest {
 public:
  UndoTest() {
    Declare("x", 2);
    BuildKnowledge(root_);
  }

  // One recorded action: a new group, then the change with its saves.
  void Act(const std::function<void()>& change) {
    UndoReset();
    change();
  }

  // Replaces the child, saving it first.
  void ReplaceSaved(ObjHandle parent, int index, const char* text) {
    UndoSave(parent, index);
    SetChild(parent, index, test::BuildTree(text));
  }

  void DeleteSaved(ObjHandle item) {
    UndoSavePropDel(item);
    DeleteChildRange(ParentOf(item), IndexInParent(item), IndexInParent(item) + 1);
  }

  std::string LinkFault() const { return test::TreeLinkFault(root_); }
};

struct KindCase {
  const char* name;
  // Builds the notebook's items, then does the recorded action on them.
  std::function<void(UndoTest&)> setUp;
  std::function<void(UndoTest&)> action;
};

class UndoKindTest : public UndoTest, public ::testing::WithParamInterface<int> {
 public:
  void RunCase(const KindCase& c) {
    c.setUp(*this);
    BuildKnowledge(root_);
    const Texts before = ItemTexts();
    Act([&] { c.action(*this); });
    const Texts after = ItemTexts();
    ASSERT_NE(before, after);
    DoUndo();
    EXPECT_EQ(ItemTexts(), before) << "undo";
    DoUndo();
    EXPECT_EQ(ItemTexts(), after) << "redo";
    DoUndo();
    EXPECT_EQ(ItemTexts(), before) << "undo again";
    EXPECT_EQ(LinkFault(), "");
  }
};

// Replace, a two-item delete and an insert, each undone, redone and undone again. Names
// saved as references come back as references (the copies are kept as names and bound again
// by the rebuild after each play).
const KindCase kKindCases[] = {
    {"replace",
     [](UndoTest& t) { t.AddGiven("=(y, +(x, 1))"); },
     [](UndoTest& t) {
       ObjHandle sum = UndoTest::At(t.Items()[1], {0, 1});
       t.ReplaceSaved(sum, 0, "2");
     }},
    {"two-item delete",
     [](UndoTest& t) {
       t.AddGiven("=(a, x)");
       t.AddGiven("=(b, 2)");
       t.AddGiven("=(c, x)");
     },
     [](UndoTest& t) {
       std::vector<ObjHandle> items = t.Items();
       t.DeleteSaved(items[1]);
       t.DeleteSaved(items[3]);
     }},
    {"insert",
     [](UndoTest& t) { t.AddGiven("=(a, x)"); },
     [](UndoTest& t) {
       ObjHandle item = NewProp(test::BuildTree("=(b, 3)"));
       InsertChild(t.root_, IndexInParent(t.Items()[0]) + 1, item);
       UndoSavePropIns(item);
     }},
};

TEST_P(UndoKindTest, UndoRedoUndoGivesTheTreesBack) {
  const KindCase& c = kKindCases[GetParam()];
  SCOPED_TRACE(c.name);
  RunCase(c);
}

INSTANTIATE_TEST_SUITE_P(Kinds, UndoKindTest, ::testing::Range(0, 3));

TEST_F(UndoTest, TheRestoredReferenceIsBoundAgain) {
  ObjHandle given = AddGiven("=(y, x)");
  BuildKnowledge(root_);
  ASSERT_EQ(ItemText(given), "A:=(y, @x)");
  Act([&] { ReplaceSaved(GetChild(given, 0), 1, "3"); });
  ASSERT_EQ(TypeOf(UndoEntry(0).copy), kObjName) << "the saved copy holds a name, not a reference";
  DoUndo();
  EXPECT_EQ(ItemText(given), "A:=(y, @x)");
}

// Every key is an action of its own: only the last is taken back.
TEST_F(UndoTest, OnlyTheLastActionIsUndone) {
  ObjHandle given = AddGiven("=(y, 0)");
  ObjHandle eq = GetChild(given, 0);
  for (const char* typed : {"1", "2", "3"}) Act([&] { ReplaceSaved(eq, 1, typed); });
  DoUndo();
  EXPECT_EQ(ItemText(given), "A:=(y, 2)");
}

TEST_F(UndoTest, UndoInAnotherNotebookDoesNothing) {
  ObjHandle given = AddGiven("=(y, 0)");
  Act([&] { ReplaceSaved(GetChild(given, 0), 1, "5"); });
  core_.notebook = FakeNotebook(1);
  DoUndo();
  EXPECT_EQ(ItemText(given), "A:=(y, 5)");
  core_.notebook = FakeNotebook(0);
  DoUndo();
  EXPECT_EQ(ItemText(given), "A:=(y, 0)");
}

TEST_F(UndoTest, TheTextSnapshotIsRestoredInstead) {
  ObjHandle given = AddGiven("=(y, 0)");
  Act([&] { ReplaceSaved(GetChild(given, 0), 1, "5"); });
  editing_.snapshot = true;
  DoUndo();
  EXPECT_EQ(editing_.snapshotsRestored, 1);
  EXPECT_EQ(ItemText(given), "A:=(y, 5)");
  EXPECT_EQ(editing_.pauses, 1) << "the animation is paused first";
}

// A group of n changes: all of them undone at 251, none at 252 (the 252nd change was not
// recorded, so Undo tells the user and changes nothing).
class UndoOverflowTest : public UndoTest, public ::testing::WithParamInterface<int> {};

TEST_P(UndoOverflowTest, OnlyAGroupThatHoldsEveryChangeIsPlayed) {
  const int changes = GetParam();
  ObjHandle sum = MakeNary(kObjSum, changes);
  for (int i = 0; i < changes; ++i) SetChild(sum, i, MakeInteger(i));
  ObjHandle given = NewProp(sum);
  AppendProp(given, root_);
  const std::string before = ItemText(given);
  Act([&] {
    for (int i = 0; i < changes; ++i) ReplaceSaved(sum, i, "7");
  });
  const std::string after = ItemText(given);
  DoUndo();
  if (changes <= kUndoSlots) {
    EXPECT_TRUE(editing_.errors.empty());
    EXPECT_EQ(ItemText(given), before);
  } else {
    EXPECT_TRUE(UndoIncomplete());
    EXPECT_EQ(editing_.errors, std::vector<int>{kMsgTooManyChanges});
    EXPECT_EQ(ItemText(given), after);
  }
}

INSTANTIATE_TEST_SUITE_P(Counts, UndoOverflowTest, ::testing::Values(251, 252));

// Deletes that shift the indexes are not played at shifted places after an overflow.
TEST_F(UndoTest, AnOverflowedDeleteGroupLeavesTheItemsAlone) {
  for (int i = 0; i < kUndoSlots + 2; ++i) AddGiven("=(a, 1)");
  Act([&] {
    for (int i = 0; i < kUndoSlots + 1; ++i) DeleteSaved(Items()[1]);
  });
  ASSERT_EQ(Items().size(), 2u);  // the declaration and one given
  DoUndo();
  EXPECT_EQ(Items().size(), 2u);
  EXPECT_EQ(editing_.errors, std::vector<int>{kMsgTooManyChanges});
}

TEST_F(UndoTest, AClosedOwnerLeavesNothingToUndo) {
  ObjHandle given = AddGiven("=(y, 0)");
  Act([&] { ReplaceSaved(GetChild(given, 0), 1, "5"); });
  UndoNotebookClosed(FakeNotebook(1));
  EXPECT_EQ(UndoCount(), 1) << "another notebook's closing leaves the group";
  UndoNotebookClosed(FakeNotebook(0));
  EXPECT_EQ(UndoOwner(), nullptr);
  EXPECT_EQ(UndoCount(), 0);
  // The notebook's trees go; a notebook opened at the same place finds nothing to undo.
  DisposeObj(TakeChild(root_, IndexInParent(given)));
  DoUndo();
  EXPECT_TRUE(editing_.errors.empty());
}

ObjHandle RaiseOnCopy(ObjHandle) { RaiseError(kMsgTooManyChanges + 1); }

// A copy handler that fails for range products while the object lives.
class FailingCopies {
 public:
  FailingCopies() { InstallDupHandler(kObjRangeProduct, RaiseOnCopy); }
  ~FailingCopies() { InstallDupHandler(kObjRangeProduct, UnDup); }
};

TEST_F(UndoTest, AFailedCopyIsToldAtUndoAndTheEditGoesAhead) {
  ObjHandle given = AddGiven("=(y, +(x(k, 1, 2, k), 1))");
  ObjHandle sum = At(given, {0, 1});
  {
    FailingCopies failing;
    Act([&] {
      ReplaceSaved(sum, 1, "4");  // recorded
      ReplaceSaved(sum, 0, "3");  // its copy fails
      ReplaceSaved(GetChild(given, 0), 0, "z");  // not recorded after the failure
    });
  }
  EXPECT_EQ(ErrorDepth(), 0);
  EXPECT_EQ(ItemText(given), "A:=(z, +(3, 4))");
  EXPECT_TRUE(UndoIncomplete());
  DoUndo();
  EXPECT_EQ(editing_.errors, std::vector<int>{kMsgTooManyChanges});
  EXPECT_EQ(ItemText(given), "A:=(z, +(3, 4))");
}

// A place that went away (its parent freed) is skipped; the other changes are played.
TEST_F(UndoTest, AChangeWhoseParentWasFreedIsSkipped) {
  testing::CheckLog checks;
  ObjHandle given = AddGiven("=(+(a, 1), 0)");
  ObjHandle eq = GetChild(given, 0);
  Act([&] {
    ReplaceSaved(At(eq, {0}), 1, "2");  // inside the sum that goes below
    ReplaceSaved(eq, 1, "9");
  });
  SetChild(eq, 0, test::BuildTree("b"));  // the sum is freed without a save
  DoUndo();
  EXPECT_EQ(ItemText(given), "A:=(b, 0)");
  EXPECT_EQ(checks.all(), std::vector<std::string>{"DoUndo lost place"});
}

// A delete saved at an index past the end when another item went away meanwhile.
TEST_F(UndoTest, AnIndexOutOfRangeIsSkipped) {
  testing::CheckLog checks;
  AddGiven("=(a, 1)");
  ObjHandle second = AddGiven("=(b, 2)");
  Act([&] { UndoSavePropIns(second); });
  DeleteChildRange(root_, IndexInParent(second), IndexInParent(second) + 1);
  DoUndo();
  EXPECT_EQ(ItemTexts(), (Texts{"V:x", "A:=(a, 1)"}));
  EXPECT_EQ(checks.all(), std::vector<std::string>{"DoUndo lost place"});
}

// A node about to be rebuilt takes the changes saved inside it: two changes of two of its
// children, and one below them, come back whole however its children move.
TEST_F(UndoTest, WideningKeepsEveryChangeInsideTheRebuiltNode) {
  ObjHandle given = AddGiven("=(y, *(a, b, +(c, d)))");
  ObjHandle product = At(given, {0, 1});
  const std::string before = ItemText(given);
  Act([&] {
    ReplaceSaved(product, 0, "p");
    ReplaceSaved(At(product, {2}), 1, "q");
    ReplaceSaved(product, 1, "r");
    ReplaceSaved(product, 1, "s");  // the same slot saved twice
  });
  UndoWidenSaved(product);
  for (int i = 0; i < UndoCount(); ++i) {
    EXPECT_EQ(UndoEntry(i).parent, GetChild(given, 0));
    EXPECT_EQ(UndoEntry(i).index, 1);
  }
  // The rebuild: the product's factors regrouped.
  ObjHandle last = TakeChild(product, 2);
  DeleteChildRange(product, 2, 3);
  SetChild(product, 0, MakeBinary(kObjApply, TakeChild(product, 0), last));
  const std::string after = ItemText(given);
  DoUndo();
  EXPECT_EQ(ItemText(given), before);
  DoUndo();
  EXPECT_EQ(ItemText(given), after);
  EXPECT_EQ(LinkFault(), "");
}

}  // namespace
}  // namespace calvora
