#include "shell/shell_hooks.h"

#include "shell/app_flags.h"

namespace calvora {
namespace {

StepTrace g_trace = nullptr;

}  // namespace

ShellHooks& GetShellHooks() {
  static ShellHooks hooks;
  return hooks;
}

AppFlags& GetAppFlags() {
  static AppFlags flags;
  return flags;
}

void SetStepTrace(StepTrace trace) { g_trace = trace; }

void TraceStep(const char* step) {
  if (g_trace) g_trace(step);
}

}  // namespace calvora
