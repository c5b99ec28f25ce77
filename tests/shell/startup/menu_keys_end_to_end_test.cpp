// The road of a menu row that sends command codes, with the program's own start-up wiring:
// the dispatcher runs the "DoKey" action, and the codes edit the selected part as typed keys.
#include <gtest/gtest.h>

#include <vector>

#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/placement.h"
#include "editing/commands/do_key.h"
#include "editing/selection.h"
#include "notebook/current_notebook.h"
#include "platform/dialog_host/dialog_host.h"
#include "core/command_actions.h"
#include "shell/menus/dispatch.h"
#include "support/tree_builder.h"
#include "wired_notebook_fixture.h"

namespace calvora {
namespace {

constexpr int kInverseCommand = 7946;  // sends 0x4202, '-', '1': the power -1

using MenuKeysOnNotebook = test::WiredNotebookTest;

TEST_F(MenuKeysOnNotebook, ARowOfCommandCodesTypesIntoTheSelection) {
  ObjHandle given = NewProp(test::BuildTree("x"));
  AppendProp(given, nb_.root);
  Select(GetChild(given, 0), kSelWhole);
  EXPECT_TRUE(HasCommandAction(kDoKeyAction));
  EXPECT_TRUE(DispatchMenuCommand(kInverseCommand));
  EXPECT_EQ(test::TreeText(GetChild(given, 0)), "^(x, -(n\"1\"))");
}

TEST_F(MenuKeysOnNotebook, IndentCodeMovesTheSelectedStatementOneLevelIn) {
  AppendProp(NewProp(test::BuildTree("x")), nb_.root);
  ObjHandle second = NewProp(test::BuildTree("y"));
  AppendProp(second, nb_.root);
  Select(second, kSelWhole);
  DoKey(0x6632);
  EXPECT_EQ(OutlineLevel(nb_.root, IndexInParent(second)), 1);
  DoKey(0x6631);
  EXPECT_EQ(OutlineLevel(nb_.root, IndexInParent(second)), 0);
}

// A row that acts on the current notebook runs while one is current, and not without one.
TEST_F(MenuKeysOnNotebook, APaletteLayoutRowActsOnTheCurrentNotebookOnly) {
  constexpr int kSkinnyPaletteCommand = 3074;  // SetPaletteLayout(2)
  nb_.settings.paletteLayout = 0;
  EXPECT_TRUE(DispatchMenuCommand(kSkinnyPaletteCommand));
  EXPECT_EQ(nb_.settings.paletteLayout, 2);
  ClearCurrentNotebook();
  nb_.settings.paletteLayout = 0;
  EXPECT_TRUE(DispatchMenuCommand(kSkinnyPaletteCommand));
  EXPECT_EQ(nb_.settings.paletteLayout, 0);
}

// Number Cells (the code its palette button sends) asks how to number with dialog 4105 and
// numbers the selected cells: the first choices give each cell its row number.
TEST_F(MenuKeysOnNotebook, NumberCellsAsksAndNumbersTheSelectedCells) {
  std::vector<int> asked;
  platform::SetDialogAnswerer([&](platform::DialogHandle dialog, int id) {
    asked.push_back(id);
    platform::SimulateEnter(dialog);
  });
  ObjHandle given = NewProp(test::BuildTree("m(?, ?; ?, ?)"));
  AppendProp(given, nb_.root);
  Select(GetChild(given, 0), kSelWhole);
  DoKey(0x6300);  // select inside: the four cells
  CommandArgs code;
  code.count = 1;
  code.v[0] = 0x5401;
  EXPECT_TRUE(RunCommandAction(kDoKeyAction, code));
  platform::SetDialogAnswerer(nullptr);
  EXPECT_EQ(asked, std::vector<int>{4105});
  EXPECT_EQ(test::TreeText(GetChild(given, 0)), "m(1, 1; 2, 2)");
}

}  // namespace
}  // namespace calvora
