// The state of the one running dialog, shared by the runner, the procedures and the control
// routines, and what the dialogs need of the shell above them (reached through a link the
// start-up wiring fills, never through an include of the shell).
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/dialog_host.h"
#include "platform/message_box.h"

namespace calvora {

inline constexpr int kFirstDialogId = 4098;
inline constexpr int kLastDialogId = 4341;
inline constexpr int kDialogPositionCount = kLastDialogId - kFirstDialogId + 1;  // 244
inline constexpr std::size_t kSharedTextSize = 1025;

// A remembered position: screen coordinates of the top-left corner; (-1, -1): centre it.
struct DialogPoint {
  std::int32_t x = -1;
  std::int32_t y = -1;
};

struct DialogState {
  std::int32_t result = -1;        // DialogResult: -1 while a dialog runs
  bool initDone = false;           // DialogInitDone: the controls are filled
  bool busy = false;               // DialogBusy: a live action runs
  platform::DialogOwnerRef owner;  // DialogOwner: the owner chosen last
  DialogPoint positions[kDialogPositionCount];  // DialogPosition, by id - 4098
  char sharedText[kSharedTextSize] = {};        // SharedTextBuffer
  bool doubleClick = false;        // the double-click flag while the shell lends none
  platform::DialogHandle current = platform::kNoDialog;  // ... and CurrentDialog
};
DialogState& Dialogs();

// The dialog whose procedure runs (kNoDialog none, kBoxIsUp while a system box is up). It
// lives where the link says (the shell's modal state), else in DialogState.
platform::DialogHandle CurrentDialog();
void SetCurrentDialog(platform::DialogHandle dialog);
// The shell's double-click flag (DoubleClickFlag).
bool DoubleClickFlag();
void SetDoubleClickFlag(bool on);
// SharedTextBuffer: 1025 bytes that every text routine reads into or formats in.
char* SharedTextBuffer();

// The position entry of a dialog id, or null for an id outside 4098-4341.
DialogPoint* DialogPositionEntry(int dialogId);
// Every entry back to (-1, -1), the flags and the result as at start (tests, start-up).
void ResetDialogState();

// What the dialogs need of the shell. Unset members fall back to: our own current-dialog and
// double-click slots, an owner found among the live dialogs only, no other windows to
// disable, no modifier keys to read.
struct DialogShellLink {
  platform::DialogHandle* currentDialog = nullptr;  // the shell's CurrentDialog slot
  bool* doubleClickFlag = nullptr;                  // the shell's DoubleClickFlag
  // GetOwnerWindow(noActive): the frame window, else the live current dialog, else (when
  // noActive is false) the active window.
  platform::DialogOwnerRef (*ownerWindow)(bool noActive) = nullptr;
  // Whether a remembered owner still exists (a window of the window list or a live dialog).
  bool (*ownerAlive)(platform::DialogOwnerRef owner) = nullptr;
  // EnableOtherWindows(except, enable) over the shell's window list.
  void (*enableOtherWindows)(platform::DialogOwnerRef except, bool enable) = nullptr;
  void (*readModifierKeys)() = nullptr;
};
void SetDialogShellLink(const DialogShellLink& link);
const DialogShellLink& GetDialogShellLink();

}  // namespace calvora
