#include "shell/startup/startup.h"

#include <cstdio>
#include <string>
#include <vector>

#include "platform/windows/application.h"
#include "shell/menus/menus.h"
#include "shell/startup/app.h"
#include "shell/startup/message_loop.h"
#include "shell/startup/module_init.h"
#include "shell/step_trace.h"

namespace calvora {

int RunApplication(int argc, char** argv) {
  platform::ApplicationObject windowSystem(argc, argv);
  if (!windowSystem.exists()) {
    std::fprintf(stderr, "calvora: no display to show the windows on (DISPLAY is not set).\n");
    return 1;
  }
  // Read after the application object, which takes the window system's own options away.
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  SetApp(new CVzApp);
  CVzApp* app = GetApp();
  int code = 0;
  if (!app->fInitApplication(args)) {
    code = app->exitCodeOnEnd();
  } else {
    TraceStep("module initialisers");
    RunModuleInitialisers();
    // Every area has registered its commands: a menu row whose command is still to come shows
    // greyed.
    GreyCommandsToCome();
    if (!app->isEmbedded()) {
      TraceStep("open files");
      app->openQueuedFiles();
    }
    app->setRunning();
    TraceStep("message loop");
    code = RunMessageLoop();
  }
  DeleteApplication();
  return code;
}

}  // namespace calvora
