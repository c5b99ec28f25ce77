#include "shell/startup/notebook_lock_install.h"

#include <string_view>

#include "dialogs/dialogs/notebook_lock_dialog.h"
#include "notebook/current_notebook.h"
#include "notebook/file/notebook_lock.h"
#include "notebook/notebook.h"
#include "notebook/notebook_settings_commands.h"
#include "shell/errors/message_boxes.h"
#include "core/command_actions.h"

namespace calvora {
namespace {

// The password lives only in the dialog's record, which wipes itself when this returns.
void DoLockNotebook() {
  Notebook* nb = Cur().curNotebook;
  if (nb == nullptr) return;
  CheckNotLocked(nb);
  PasswordRecord record;
  if (SetPasswordDialog(&record) != 1) return;
  const int note = LockNotebookWithPassword(*nb, std::string_view(record.password));
  record.wipe();
  ShowNote(note);
  ApplyNotebookSettings();
}

void DoUnlockNotebook() {
  Notebook* nb = Cur().curNotebook;
  if (nb == nullptr) return;
  PasswordRecord record;
  if (UnlockPasswordDialog(&record) != 1) return;
  const int message = UnlockNotebookWithPassword(*nb, std::string_view(record.password));
  record.wipe();
  if (message == kMsgWrongPassword) {
    ShowError(message);
  } else {
    ShowNote(message);
  }
  ApplyNotebookSettings();
}

}  // namespace

void InstallNotebookLockCommands() {
  RegisterCommandAction("DoLockNotebook", [](const CommandArgs&) { DoLockNotebook(); });
  RegisterCommandAction("DoUnlockNotebook", [](const CommandArgs&) { DoUnlockNotebook(); });
}

}  // namespace calvora
