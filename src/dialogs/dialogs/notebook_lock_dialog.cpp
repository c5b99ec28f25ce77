#include "dialogs/dialogs/notebook_lock_dialog.h"

#include <cstring>

#include "core/code_page_copy.h"
#include "dialogs/framework/dialog_controls.h"
#include "dialogs/framework/dialog_proc.h"
#include "dialogs/framework/dialog_runner.h"
#include "dialogs/framework/dialog_state.h"
#include "dialogs/dialogs/name_dialog.h"

namespace calvora {
namespace {

// 4136 and 4137 differ only in their ids: the edit gets the record's password and, on OK,
// gives it back. Whatever the ending, the field and the shared buffer are wiped before the
// dialog goes, so the password lives on only in the caller's record.
class PasswordDialogProc : public DialogProc {
 public:
  PasswordDialogProc(int dialogId, int fieldId, PasswordRecord* record)
      : DialogProc(dialogId), fieldId_(fieldId), record_(record) {}

 protected:
  void fillControls() override { SetDlgText(fieldId_, record_->password); }

  bool ownCommand(int id, int, std::intptr_t) override {
    return id == fieldId_;  // the edit's notifications do nothing
  }

  void readBack() override {
    record_->wipe();
    CopyStringCut(record_->password, sizeof record_->password, GetDlgText(fieldId_));
    WipeSecret(SharedTextBuffer(), kSharedTextSize);
  }

  // The dialog is no longer current here, so its field is reached through its window.
  void deleteViews() override {
    platform::SetItemText(window(), fieldId_, "");
    WipeSecret(SharedTextBuffer(), kSharedTextSize);
  }

 private:
  int fieldId_;
  PasswordRecord* record_;
};

// The confirmation: "잠금" gives 1, "취소" 0; nothing is filled or read.
class LockStatementDialogProc : public DialogProc {
 public:
  LockStatementDialogProc() : DialogProc(kDialogLockStatement) {}
};

}  // namespace

void WipeSecret(void* data, std::size_t size) {
  volatile unsigned char* p = static_cast<volatile unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) p[i] = 0;
}

void PasswordRecord::wipe() { WipeSecret(password, sizeof password); }

int SetPasswordDialog(PasswordRecord* record) {
  PasswordDialogProc proc(kDialogSetPassword, kItemSetPasswordField, record);
  return RunDialog(kDialogSetPassword, proc);
}

int UnlockPasswordDialog(PasswordRecord* record) {
  PasswordDialogProc proc(kDialogUnlockPassword, kItemUnlockPasswordField, record);
  return RunDialog(kDialogUnlockPassword, proc);
}

int LockStatementDialog(void*) {
  LockStatementDialogProc proc;
  return RunDialog(kDialogLockStatement, proc);
}

}  // namespace calvora
