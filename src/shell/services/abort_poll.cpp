#include "shell/services/abort_poll.h"

#include "core/errors.h"
#include "platform/system/clock.h"
#include "platform/windows/input_pending.h"
#include "platform/windows/key_state.h"
#include "shell/errors/message_boxes.h"
#include "ui/cursors.h"
#include "ui/window_set.h"

namespace calvora {
namespace {

std::uint32_t g_count = 0;
std::uint32_t g_start = 0;
bool g_armed = false;

}  // namespace

void ShellCheckUserAbort() {
  const ModalState& modal = GetModalState();
  if (modal.currentDialog != platform::kNoDialog || modal.abortPollSuspended) return;
  if (g_count++ == 0) {
    g_start = platform::Ticks();
    return;
  }
  if (platform::Ticks() - g_start > kBusyCursorDelay) BeginBusyCursor();
  if (g_count % kEscapePollPeriod == kEscapePollPeriod - 1 && platform::IsEscapeDown())
    RaiseError(kMsgUserCancelled);
}

void ResetAbortPoll() { g_count = 0; }

std::uint32_t AbortPollCount() { return g_count; }

void InstallUserAbortPoll() { g_armed = true; }

void CheckUserAbortIfArmed() {
  if (g_armed) ShellCheckUserAbort();
}

bool IsInputPending() {
  if (!FocusWindow() && GetModalState().currentDialog == platform::kNoDialog) return false;
  return platform::InputMayBePending();
}

}  // namespace calvora
