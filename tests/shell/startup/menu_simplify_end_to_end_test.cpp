// The road of one menu command on a selection, with the program's own start-up wiring: the
// menu identifier of Simplify reaches the engine through the dispatcher, and the result is a
// new conclusion with one recorded step.
#include <gtest/gtest.h>

#include "algebra/record/step.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "editing/selection.h"
#include "core/command_actions.h"
#include "shell/menus/dispatch.h"
#include "support/tree_builder.h"
#include "wired_notebook_fixture.h"

namespace calvora {
namespace {

constexpr int kSimplifyCommand = 8711;  // "간략화"

using MenuCommandOnNotebook = test::WiredNotebookTest;

TEST_F(MenuCommandOnNotebook, SimplifyFromTheMenuMakesAConclusion) {
  ObjHandle given = NewProp(test::BuildTree("=(+(x, x), y)"));
  AppendProp(given, nb_.root);
  Select(GetChild(given, 0), kSelWhole);
  EXPECT_TRUE(DispatchMenuCommand(kSimplifyCommand));
  ASSERT_EQ(ChildCount(nb_.root), FirstProp(nb_.root) + 2);
  ObjHandle conclusion = GetChild(nb_.root, FirstProp(nb_.root) + 1);
  ASSERT_EQ(TypeOf(conclusion), kObjConclusion);
  EXPECT_EQ(test::TreeText(GetChild(conclusion, 0)), "=(*(2, x), y)");
  ASSERT_EQ(GetSteps(conclusion).size(), 1u);
  EXPECT_EQ(GetSteps(conclusion)[0].kind, kStepSimplify);
}

TEST_F(MenuCommandOnNotebook, FactorFromTheMenuMakesAFactoredConclusion) {
  constexpr int kFactorCommand = 8714;  // "인수분해"
  ObjHandle given = NewProp(test::BuildTree("=(+(^(x, 2), -(1)), y)"));
  AppendProp(given, nb_.root);
  Select(GetChild(GetChild(given, 0), 0), kSelWhole);
  EXPECT_TRUE(DispatchMenuCommand(kFactorCommand));
  ASSERT_EQ(ChildCount(nb_.root), FirstProp(nb_.root) + 2);
  ObjHandle conclusion = GetChild(nb_.root, FirstProp(nb_.root) + 1);
  EXPECT_EQ(TypeOf(GetChild(GetChild(conclusion, 0), 0)), kObjProduct)
      << test::TreeText(GetChild(conclusion, 0));
  ASSERT_EQ(GetSteps(conclusion).size(), 1u);
  EXPECT_EQ(GetSteps(conclusion)[0].kind, kStepFactor);
}

// The commands of the engine's later parts and of the graphs reach the dispatcher by name.
TEST_F(MenuCommandOnNotebook, LaterCommandsAreRegistered) {
  for (const char* name :
       {"DoFactor", "DoFactorNice", "DoTaylor", "DoIntegrateByParts", "DoIntegrateBySubst",
        "DoMiniExpand", "DoLimitByLHopital", "DoUnionLists", "DoCompleteSquare", "ExportVRML",
        "FindGraphRoot", "SaveAnimation", "DoIntegrateODE", "ExportGraph", "DoMakeTable",
        "DoGraphCommand", "DoGraphBlock", "DoNumericIntegrationOptions", "DoNotebookKeysDialog",
        "MathFontDialog", "DoGraphCreateOptions", "DoGraphSaveOptions", "DoGraphDrawOptions"})
    EXPECT_TRUE(HasCommandAction(name)) << name;
}

}  // namespace
}  // namespace calvora
