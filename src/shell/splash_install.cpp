#include "shell/shell_hooks.h"
#include "shell/splash.h"
#include "shell/status_bar.h"

namespace calvora {

void InstallSplashAndStatusBar() {
  ShellHooks& hooks = GetShellHooks();
  hooks.showSplash = ShowSplash;
  hooks.waitForSplash = WaitForSplash;
  InstallStatusBar();
}

}  // namespace calvora
