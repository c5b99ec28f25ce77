#include "dialogs/dialogs/key_roles_dialog.h"

#include <array>

#include "dialogs/framework/calc_dialog_link.h"
#include "dialogs/framework/dialog_controls.h"
#include "dialogs/framework/dialog_menu_combo.h"
#include "dialogs/framework/dialog_proc.h"
#include "dialogs/framework/dialog_runner.h"
#include "notebook/current_notebook.h"
#include "notebook/notebook_settings.h"
#include "notebook/notebook_settings_commands.h"

namespace calvora {
namespace {

// The values of menu 103 by position.
constexpr std::int32_t kRoleValues[] = {kRoleNewAssumption, kRoleNewText, kRoleNewMatrixRow};
constexpr int kRoleCount = 3;

struct RoleList {
  int combo;
  std::int32_t KeyRolesArgs::*field;
};
constexpr std::array<RoleList, 4> kRoleLists = {{
    {kItemRoleReturn, &KeyRolesArgs::returnRole},
    {kItemRoleEnter, &KeyRolesArgs::enterRole},
    {kItemRoleShiftReturn, &KeyRolesArgs::shiftReturnRole},
    {kItemRoleShiftEnter, &KeyRolesArgs::shiftEnterRole},
}};

class KeyRolesDialogProc : public DialogProc {
 public:
  explicit KeyRolesDialogProc(KeyRolesArgs* args) : DialogProc(kDialogKeyRoles), args_(args) {}

 protected:
  void fillControls() override {
    for (std::size_t i = 0; i < kRoleLists.size(); ++i) {
      int position = -1;
      FillMenuComboBox(kMenuKeyRoles, &menus_[i], &position, kRoleLists[i].combo, kRoleValues,
                       args_->*kRoleLists[i].field, kRoleCount);
    }
    SetDlgCheck(kItemHyphenIsMinus, args_->hyphenIsMinus != 0);
  }

  bool ownCommand(int id, int, std::intptr_t) override {
    switch (id) {
      case kItemHyphenIsMinus: return true;  // the host's check box turns itself over
      case kItemRoleReturn:
      case kItemRoleEnter:
      case kItemRoleShiftReturn:
      case kItemRoleShiftEnter: return true;
      default: return false;
    }
  }

  void readBack() override {
    for (std::size_t i = 0; i < kRoleLists.size(); ++i) {
      int position = ComboIndexToMenuPosition(kRoleLists[i].combo, menus_[i]);
      if (position >= 0 && position < kRoleCount) args_->*kRoleLists[i].field = kRoleValues[position];
    }
    args_->hyphenIsMinus = GetDlgCheck(kItemHyphenIsMinus) ? 1 : 0;
  }

 private:
  KeyRolesArgs* args_;
  std::array<std::intptr_t, 4> menus_{};
};

}  // namespace

int KeyRolesDialog(KeyRolesArgs* args) {
  KeyRolesDialogProc proc(args);
  return RunDialog(kDialogKeyRoles, proc);
}

}  // namespace calvora

namespace calvora {

void AskKeyRoles() {
  NotebookSettings* s = Cur().curSettings;
  if (!Cur().curNotebook || !s) return;
  KeyRolesArgs args;
  args.returnRole = s->returnKeyCode;
  args.enterRole = s->enterKeyCode;
  args.shiftReturnRole = s->shiftReturnKeyCode;
  args.shiftEnterRole = s->shiftEnterKeyCode;
  args.hyphenIsMinus = s->hyphenIsMinus;
  if (KeyRolesDialog(&args) != 1) return;
  s->returnKeyCode = args.returnRole;
  s->enterKeyCode = args.enterRole;
  s->shiftReturnKeyCode = args.shiftReturnRole;
  s->shiftEnterKeyCode = args.shiftEnterRole;
  s->hyphenIsMinus = args.hyphenIsMinus != 0 ? 1 : 0;
  ApplyNotebookSettings();
}

}  // namespace calvora
