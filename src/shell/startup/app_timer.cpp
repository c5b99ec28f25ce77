#include "shell/startup/app_timer.h"

#include <new>

#include "core/errors.h"
#include "core/nodes/memory.h"
#include "core/nodes/numsupport.h"
#include "platform/windows/timer.h"
#include "core/app_flags.h"
#include "shell/errors/message_boxes.h"
#include "shell/startup/quit.h"
#include "ui/window_set.h"

namespace calvora {
namespace {

struct AppTimer {
  int id = 0;
  int useCount = 0;
};
AppTimer* g_timer = nullptr;
bool g_lowMemoryShown = false;

void ArmTimer() { g_timer->id = platform::StartOneShotTimer(kAppTimerInterval, AppTimerProc); }

// The out-of-memory close: message 640 once, then every window closes, saving what it can.
void LowMemoryClose() {
  if (!g_lowMemoryShown) {
    g_lowMemoryShown = true;
    ShowError(kMsgLowMemoryQuit);
  }
  CloseAllWindowsAndQuit(true);
}

bool DialogOrBoxUp() { return GetModalState().currentDialog != platform::kNoDialog; }

}  // namespace

void AcquireAppTimer() {
  if (!g_timer) {
    g_timer = new AppTimer;
    ArmTimer();
  }
  ++g_timer->useCount;
}

void ReleaseAppTimer() {
  if (!g_timer) return;
  if (--g_timer->useCount > 0) return;
  platform::KillOneShotTimer(g_timer->id);
  delete g_timer;
  g_timer = nullptr;
}

int AppTimerUseCount() { return g_timer ? g_timer->useCount : 0; }

void AppTimerProc() {
  if (!g_timer) return;
  platform::KillOneShotTimer(g_timer->id);
  g_timer->id = 0;
  VisitWindowsOnTimer();
  if (g_timer && g_timer->id == 0) ArmTimer();
}

void VisitWindowsOnTimer() {
  AppFlags& flags = GetAppFlags();
  if (DialogOrBoxUp() || IsPainting() || flags.tickRunning || QuitIfNoDocumentWindows()) return;
  flags.tickRunning = true;
  int raised = 0;
  try {
    raised = RunGuarded([] {
      InitFloatingPoint();
      for (AppWindow* w : WindowSetSnapshot()) {
        if (!InWindowSet(w) || !w->isShown()) continue;
        if (!TickWindow(w)) break;
      }
    });
  } catch (const std::exception&) {
    CALVORA_INTERNAL_CHECK("VisitWindowsOnTimer");
  }
  flags.tickRunning = false;
  if (raised != 0) {
    ClearErrorFlag();
    ShowError(raised);
  }
}

bool TickWindow(AppWindow* window) {
  if (MemoryAvailable()) {
    g_lowMemoryShown = false;
    try {
      window->tick();
    } catch (const std::bad_alloc&) {
      NoteLowMemory();
    }
  }
  if (MemoryAvailable()) return true;
  LowMemoryClose();
  return false;
}

}  // namespace calvora
