#include "shell/startup/splash.h"

#include <memory>

#include "platform/windows/application.h"
#include "platform/dialog_host/splash.h"
#include "platform/windows/timer.h"
#include "core/app_flags.h"
#include "shell/errors/message_boxes.h"
#include "shell/startup/app.h"
#include "ui/window.h"

namespace calvora {
namespace {

struct SplashState {
  std::unique_ptr<platform::SplashWindow> window;
  SplashEnd done = kSplashWaiting;
  SplashEnd lastEnd = kSplashWaiting;
  int timer = 0;
  platform::NestedLoop* wait = nullptr;
};

SplashState& Splash() {
  static SplashState state;
  return state;
}

void End(SplashEnd how) {
  SplashState& s = Splash();
  if (s.done == kSplashWaiting) s.done = how;
  if (s.wait) s.wait->quit();
}

void OnInput() { End(kSplashByUser); }

void OnTimer() {
  Splash().timer = 0;
  End(kSplashTimedOut);
}

// The splash counts as the modal dialog while it is up: the timer visit and key translation
// stand still meanwhile, and a box shown during start-up is owned by it.
void Destroy() {
  SplashState& s = Splash();
  if (s.timer) platform::KillOneShotTimer(s.timer);
  s.timer = 0;
  ModalState& modal = GetModalState();
  if (s.window && modal.currentDialog == s.window->handle()) modal.currentDialog = platform::kNoDialog;
  if (s.window) s.window->hide();
  s.window.reset();
}

// The floating window or the document frame made before the wait comes to the front.
void FrontAfterSplash() {
  WindowState& w = Windows();
  if (!w.floating) w.floating = FirstFloatingWindow();
  if (!w.mainFrame)
    if (oWindow* first = FirstNonFloatingWindow(); first && first->isDocumentWindow()) w.mainFrame = first;
  oWindow* front = w.floating ? w.floating : w.mainFrame;
  if (!front || !front->native()) return;
  if (front == w.floating) ShowFloatingWindow(front);
  front->native()->activate();
  front->native()->updateNow();
}

}  // namespace

void ShowSplash() {
  AppFlags& flags = GetAppFlags();
  CVzApp* app = GetApp();
  if (app && app->isEmbedded()) flags.showSplash = false;
  if (!flags.showSplash || Splash().window) return;
  if (!platform::ApplicationObjectExists()) {
    flags.showSplash = false;
    return;
  }
  SplashState& s = Splash();
  s.done = kSplashWaiting;
  s.window = std::make_unique<platform::SplashWindow>(OnInput);
  GetModalState().currentDialog = s.window->handle();
  s.window->show();
  s.timer = platform::StartOneShotTimer(kSplashTimeoutMs, OnTimer);
}

void WaitForSplash() {
  AppFlags& flags = GetAppFlags();
  SplashState& s = Splash();
  if (!flags.showSplash || !s.window) return;
  s.window->holdOtherInput(true);
  if (s.done == kSplashWaiting) {
    platform::NestedLoop loop;
    s.wait = &loop;
    // The loop first handles what came before it: a click made during start-up ends it.
    loop.run();
    s.wait = nullptr;
  }
  s.window->holdOtherInput(false);
  s.lastEnd = s.done;
  s.done = kSplashWaiting;
  Destroy();
  FrontAfterSplash();
  flags.showSplash = false;
}

bool SplashShown() { return Splash().window != nullptr; }

SplashEnd LastSplashEnd() { return Splash().lastEnd; }

bool PostSplashInputForTest(bool key) {
  SplashState& s = Splash();
  if (!s.window) return false;
  if (key) s.window->postKey();
  else s.window->postClick();
  return true;
}

bool GrabSplashToPng(const char* path) {
  SplashState& s = Splash();
  return s.window && path && s.window->grabToPng(path);
}

}  // namespace calvora
