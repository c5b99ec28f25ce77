#include "dialogs/dialog_state.h"

namespace calvora {

namespace {
DialogShellLink g_link;
}

DialogState& Dialogs() {
  static DialogState state;
  return state;
}

platform::DialogHandle CurrentDialog() {
  return g_link.currentDialog ? *g_link.currentDialog : Dialogs().current;
}

void SetCurrentDialog(platform::DialogHandle dialog) {
  if (g_link.currentDialog) *g_link.currentDialog = dialog;
  else Dialogs().current = dialog;
}

bool DoubleClickFlag() { return g_link.doubleClickFlag ? *g_link.doubleClickFlag : Dialogs().doubleClick; }

void SetDoubleClickFlag(bool on) {
  if (g_link.doubleClickFlag) *g_link.doubleClickFlag = on;
  else Dialogs().doubleClick = on;
}

char* SharedTextBuffer() { return Dialogs().sharedText; }

DialogPoint* DialogPositionEntry(int dialogId) {
  if (dialogId < kFirstDialogId || dialogId > kLastDialogId) return nullptr;
  return &Dialogs().positions[dialogId - kFirstDialogId];
}

void ResetDialogState() {
  Dialogs() = DialogState{};
  SetCurrentDialog(platform::kNoDialog);
}

void SetDialogShellLink(const DialogShellLink& link) { g_link = link; }
const DialogShellLink& GetDialogShellLink() { return g_link; }

}  // namespace calvora
