// Whether a modal dialog or a message box is up. Read by the windows (no activation while
// one is up), the timer, key translation, hover tips and the abort poll; written by the
// dialog runner, the message boxes and the mouse-drag loop.
#pragma once
#include "platform/dialog_host/message_box.h"

namespace calvora {

struct ModalState {
  // The modal dialog that is up, kBoxIsUp while a message box is up, or kNoDialog.
  platform::DialogHandle currentDialog = platform::kNoDialog;
  // Set while a box is up (and by mouse drags): CheckUserAbort then does nothing.
  bool abortPollSuspended = false;
};
ModalState& GetModalState();

}  // namespace calvora
