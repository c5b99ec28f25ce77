#include "dialogs/dialogs/key_roles_dialog.h"

#include <gtest/gtest.h>

#include "dialogs/dialogs/font_key_dialogs.h"
#include "dialogs/font_key_dialogs_fixture.h"
#include "notebook/current_notebook.h"
#include "notebook/notebook.h"

namespace calvora {
namespace {

using platform::DialogHandle;

// Applying the settings marks the notebook changed: its edit count tells how often they were
// applied.
struct KeyRolesDialogTest : testing::FontKeyDialogFixture {
  void TearDown() override {
    ClearCurrentNotebook();
    FontKeyDialogFixture::TearDown();
  }
};

TEST_F(KeyRolesDialogTest, DefaultSettingsShowTheirRolesAndOkStoresTheChoices) {
  Notebook nb;
  SetCurrentNotebook(&nb);
  Answer([](DialogHandle d) {
    EXPECT_EQ(platform::ComboSelection(d, kItemRoleReturn), 0);
    EXPECT_EQ(platform::ComboSelection(d, kItemRoleEnter), 1);
    EXPECT_EQ(platform::ComboSelection(d, kItemRoleShiftReturn), 2);
    EXPECT_EQ(platform::ComboSelection(d, kItemRoleShiftEnter), 1);
    EXPECT_EQ(platform::CheckState(d, kItemHyphenIsMinus), platform::kUnchecked);
    platform::SimulateComboChoice(d, kItemRoleReturn, 1);
    platform::SimulateComboChoice(d, kItemRoleShiftEnter, 2);
    platform::SimulateButton(d, kItemHyphenIsMinus);
    EXPECT_EQ(platform::CheckState(d, kItemHyphenIsMinus), platform::kChecked);
    platform::SimulateButton(d, 1);
  });
  AskKeyRoles();
  EXPECT_EQ(nb.settings.returnKeyCode, kRoleNewText);
  EXPECT_EQ(nb.settings.enterKeyCode, kRoleNewText);
  EXPECT_EQ(nb.settings.shiftReturnKeyCode, kRoleNewMatrixRow);
  EXPECT_EQ(nb.settings.shiftEnterKeyCode, kRoleNewMatrixRow);
  EXPECT_EQ(nb.settings.hyphenIsMinus, 1);
  EXPECT_EQ(nb.editCount, 1) << "the settings are applied";
}

TEST_F(KeyRolesDialogTest, CancelOrNoNotebookChangesNothing) {
  int asked = 0;
  platform::SetDialogAnswerer([&](DialogHandle d, int) {
    ++asked;
    platform::SimulateComboChoice(d, kItemRoleReturn, 2);
    platform::SimulateButton(d, kItemHyphenIsMinus);
    platform::SimulateButton(d, 2);
  });
  AskKeyRoles();
  EXPECT_EQ(asked, 0);
  Notebook nb;
  SetCurrentNotebook(&nb);
  AskKeyRoles();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(nb.settings.returnKeyCode, kRoleNewAssumption);
  EXPECT_EQ(nb.settings.hyphenIsMinus, 0);
  EXPECT_EQ(nb.editCount, 0);
}

TEST_F(KeyRolesDialogTest, AnUnknownRoleShowsNothingAndStaysUnlessChosen) {
  KeyRolesArgs args;
  args.returnRole = 1234;
  args.hyphenIsMinus = 7;
  Answer([](DialogHandle d) {
    EXPECT_EQ(platform::ComboSelection(d, kItemRoleReturn), -1);
    EXPECT_EQ(platform::CheckState(d, kItemHyphenIsMinus), platform::kChecked);
    platform::SimulateButton(d, 1);
  });
  EXPECT_EQ(KeyRolesDialog(&args), 1);
  EXPECT_EQ(args.returnRole, 1234);
  EXPECT_EQ(args.hyphenIsMinus, 1);
}

TEST_F(KeyRolesDialogTest, TheCommandsAreRegisteredUnderTheirNames) {
  std::vector<std::string> names;
  RegisterFontAndKeyDialogs([&](std::string_view name, void (*)()) { names.emplace_back(name); });
  EXPECT_EQ(names, (std::vector<std::string>{"DoNotebookKeysDialog", "MathFontDialog"}));
}

}  // namespace
}  // namespace calvora
