// The state of the one running dialog, shared by the runner, the procedures and the control
// routines. Which dialog runs and whether the current click is a double click are the
// windows' own modal and routing state, which the dialogs share.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/dialog_host/dialog_host.h"
#include "platform/dialog_host/message_box.h"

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
};
DialogState& Dialogs();

// The dialog whose procedure runs (kNoDialog none, kBoxIsUp while a system box is up): the
// modal state of the windows.
platform::DialogHandle CurrentDialog();
void SetCurrentDialog(platform::DialogHandle dialog);
// The event routing's double-click flag (DoubleClickFlag).
bool DoubleClickFlag();
void SetDoubleClickFlag(bool on);
// SharedTextBuffer: 1025 bytes that every text routine reads into or formats in.
char* SharedTextBuffer();

// The position entry of a dialog id, or null for an id outside 4098-4341.
DialogPoint* DialogPositionEntry(int dialogId);
// Every entry back to (-1, -1), the flags and the result as at start (tests, start-up).
void ResetDialogState();

}  // namespace calvora
