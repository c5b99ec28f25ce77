#include "dialogs/framework/dialog_state.h"

#include "ui/event_routing.h"
#include "ui/modal_state.h"

namespace calvora {

DialogState& Dialogs() {
  static DialogState state;
  return state;
}

platform::DialogHandle CurrentDialog() { return GetModalState().currentDialog; }

void SetCurrentDialog(platform::DialogHandle dialog) { GetModalState().currentDialog = dialog; }

bool DoubleClickFlag() { return Routing().doubleClick; }

void SetDoubleClickFlag(bool on) { Routing().doubleClick = on; }

char* SharedTextBuffer() { return Dialogs().sharedText; }

DialogPoint* DialogPositionEntry(int dialogId) {
  if (dialogId < kFirstDialogId || dialogId > kLastDialogId) return nullptr;
  return &Dialogs().positions[dialogId - kFirstDialogId];
}

void ResetDialogState() {
  Dialogs() = DialogState{};
  SetCurrentDialog(platform::kNoDialog);
  SetDoubleClickFlag(false);
}

}  // namespace calvora
