// The symbolic engine on a current notebook with the shell's own answers: the selection is
// the notebook's, parts are cut out and put back by the editing layer, and the recompute
// queue is the notebook's and its timer runs it.
#include "shell/services/algebra_services_impl.h"

#include <gtest/gtest.h>

#include "algebra/algebra_services_overlay.h"
#include "algebra/commands/manipulations/algebra_commands.h"
#include "algebra/commands/steps/recompute.h"
#include "algebra/record/step.h"
#include "algebra/record/switches.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "core/services.h"
#include "editing/selection.h"
#include "notebook/engine_switches.h"
#include "notebook/notebook_fakes.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using test::BuildTree;
using test::TreeText;

// The shell's algebra services on a current notebook, for the length of a test.
class EngineOnNotebook : public ::testing::Test {
 protected:
  void SetUp() override { SetCurrentNotebook(&nb_, &view_); }
  ObjHandle AddGiven(const char* text) {
    ObjHandle given = NewProp(BuildTree(text));
    AppendProp(given, nb_.root);
    return given;
  }
  ObjHandle Item(int i) { return GetChild(nb_.root, FirstProp(nb_.root) + i); }

  test::NotebookFakes fakes_;
  ScopedServices<AlgebraServices> algebra_{ShellAlgebraServices()};
  Notebook nb_;
  test::FakeView view_{&nb_};
};

// The in-place modifier held, over the shell's answers.
class AltHeld : public test::AlgebraServicesOverlay {
 public:
  bool InPlaceModifier() override { return true; }
};

TEST_F(EngineOnNotebook, SimplifyDerivesAConclusionAndTheTimerDerivesItAgain) {
  ObjHandle given = AddGiven("=(+(x, x), y)");
  Select(GetChild(given, 0), kSelWhole);
  DoSimplify();
  ObjHandle conclusion = Item(1);
  ASSERT_EQ(TypeOf(conclusion), kObjConclusion);
  EXPECT_EQ(TreeText(GetChild(conclusion, 0)), "=(*(2, x), y)");
  ASSERT_EQ(GetSteps(conclusion).size(), 1u);
  EXPECT_EQ(GetSteps(conclusion)[0].kind, kStepSimplify);
  ASSERT_EQ(SelCount(nb_.selList), 1);
  EXPECT_EQ(nb_.selList.slots[0].obj, GetChild(conclusion, 0));
  EXPECT_EQ(nb_.dirty, 1);

  SetChild(given, 0, BuildTree("=(+(x, x, x), y)"));
  PropChanged(given);
  EXPECT_EQ(nb_.recomputeQueue.size(), 1u);
  EXPECT_TRUE(nb_.tick());
  EXPECT_EQ(TreeText(GetChild(conclusion, 0)), "=(*(3, x), y)");
  EXPECT_TRUE(nb_.recomputeQueue.empty());
  EXPECT_GT(view_.invalidations, 0) << "the view is drawn again when the queue runs empty";
}

TEST_F(EngineOnNotebook, ARunOfASumIsCutOutAndPutBack) {
  ObjHandle given = AddGiven("+(x, x, 1)");
  Select(GetChild(given, 0), RunRange(0, 2));
  DoSimplify();
  EXPECT_EQ(TreeText(GetChild(Item(1), 0)), "+(*(2, x), 1)");
  ASSERT_EQ(GetSteps(Item(1)).size(), 1u);

  // The replay cuts out the same run.
  SetChild(given, 0, BuildTree("+(y, y, 1)"));
  EXPECT_TRUE(ReplayConclusion(Item(1)));
  EXPECT_EQ(TreeText(GetChild(Item(1), 0)), "+(*(2, y), 1)");
}

TEST_F(EngineOnNotebook, TheModifierWorksInPlaceAndTheSwitchesFollowTheSettings) {
  AltHeld alt;
  ObjHandle given = AddGiven("=(+(x, 2), 5)");
  Select(GetChild(GetChild(GetChild(given, 0), 0), 1), kSelWhole);
  nb_.settings.autoSimplify = 0;
  CopyEngineSwitches(nb_.settings);
  DoMoveOver();
  EXPECT_EQ(ChildCount(nb_.root), FirstProp(nb_.root) + 1) << "no new conclusion";
  EXPECT_EQ(TreeText(GetChild(given, 0)), "=(x, +(5, -(2)))");
  nb_.settings.autoSimplify = 1;
  CopyEngineSwitches(nb_.settings);
  EXPECT_EQ(AutoSimplifyFlag(), 1);
}

}  // namespace
}  // namespace calvora
