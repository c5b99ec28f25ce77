#include "shell/startup/quit.h"

#include "core/current_state.h"
#include "platform/windows/application.h"
#include "core/app_flags.h"
#include "shell/startup/app.h"
#include "ui/window_set.h"

namespace calvora {
namespace {

// Asks every window that is still in the set to close; floating ones last. False when one
// refused (when stopAtRefusal, the rest are then not asked).
bool CloseRound(bool stopAtRefusal) {
  bool all = true;
  for (bool floating : {false, true}) {
    for (AppWindow* w : WindowSetSnapshot()) {
      if (!InWindowSet(w) || w->isFloatingWindow() != floating) continue;
      if (!w->close() && InWindowSet(w)) {
        all = false;
        if (stopAtRefusal) return false;
      }
    }
  }
  return all;
}

}  // namespace

void RequestQuit() { RequestQuitWithCode(0); }

void RequestQuitWithCode(int code) {
  AppFlags& flags = GetAppFlags();
  bool already = flags.quitRequested;
  flags.quitRequested = true;
  if (flags.loopRunning && !already) platform::QuitEventLoop(code);
}

bool QuitIfNoDocumentWindows() {
  const AppFlags& flags = GetAppFlags();
  CVzApp* app = GetApp();
  if (flags.startingUp || (app && app->isEmbedded()) || AnyDocumentWindow()) return false;
  CloseAllWindowsAndQuit(false);
  return true;
}

bool CloseAllWindowsAndQuit(bool emergency) {
  MutableCurrentState().emergencyClose = emergency;
  if (!CloseRound(true)) return false;
  RequestQuit();
  return true;
}

void OnServedObjectGone() {
  AppFlags& flags = GetAppFlags();
  int was = flags.servedObjectCount--;
  CVzApp* app = GetApp();
  if (was == 1 && !flags.serverLocked && app && app->isEmbedded()) CloseAllWindowsAndQuit(false);
}

void CloseAllWindows() {
  if (WindowSetEmpty() || CloseRound(false)) return;
  MutableCurrentState().emergencyClose = true;
  if (CloseRound(false)) return;
  for (AppWindow* w : WindowSetSnapshot())
    if (InWindowSet(w)) {
      w->destroyWithoutAsking();
      RemoveFromWindowSet(w);  // the pointer is only compared, never followed
    }
}

}  // namespace calvora
