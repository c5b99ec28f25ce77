#include "shell/startup/message_loop.h"

#include <new>

#include "core/errors.h"
#include "core/nodes/memory.h"
#include "core/nodes/numsupport.h"
#include "platform/windows/application.h"
#include "platform/system/clock.h"
#include "platform/windows/cursor.h"
#include "core/app_flags.h"
#include "shell/errors/message_boxes.h"
#include "shell/services/abort_poll.h"
#include "ui/cursors.h"
#include "ui/hover_tips.h"
#include "ui/window_set.h"

namespace calvora {
namespace {

bool g_blinkDue = true;  // the first idle pass blinks at once
std::uint32_t g_nextBlink = 0;

// A computation that ran is over, so the busy cursor ends and the cursor that the pane under
// the mouse wants shows again.
void SetWantedCursor() {
  EndBusyCursor();
  SetCursorKind(CurrentCursorKind());
}

void IdleSteps() {
  ResetAbortPoll();
  SetWantedCursor();
  InitFloatingPoint();
  IdleBlink();
  TimeHoverTips();
}

}  // namespace

void IdleBlink() {
  AppWindow* focus = FocusWindow();
  if (!focus) return;
  std::uint32_t now = platform::Ticks();
  if (!g_blinkDue && !platform::TicksReached(now, g_nextBlink)) return;
  focus->idle();
  g_blinkDue = false;
  g_nextBlink = now + platform::CaretBlinkTime();
}

void ResetBlinkTime() { g_blinkDue = true; }

void DoIdleWork() {
  if (platform::EventLoopLevel() > 1) return;
  if (!FocusWindow()) {
    // No window to ask for its cursor: the wait and busy cursors end with the work anyway.
    platform::SetAppCursor(platform::AppCursor::kNormal);
    return;
  }
  int raised = 0;
  try {
    raised = RunGuarded(IdleSteps);
  } catch (const std::bad_alloc&) {
    NoteLowMemory();
  } catch (const std::exception&) {
    CALVORA_INTERNAL_CHECK("DoIdleWork");
  }
  if (raised != 0) {
    // The box runs a loop of its own: not from inside the loop's going to wait.
    ClearErrorFlag();
    platform::PostTask([raised] { ShowError(raised); });
  }
}

int RunMessageLoop() {
  AppFlags& flags = GetAppFlags();
  if (flags.quitRequested) return 0;
  platform::SetIdleHook(DoIdleWork);
  flags.loopRunning = true;
  int code = platform::RunEventLoop();
  flags.loopRunning = false;
  platform::SetIdleHook(nullptr);
  return code;
}

}  // namespace calvora
