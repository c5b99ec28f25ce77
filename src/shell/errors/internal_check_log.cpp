#include "shell/errors/internal_check_log.h"

#include <cstdio>

#include "core/errors.h"
#include "platform/system/crash_handler.h"

namespace calvora {
namespace {

std::string& Log() {
  static std::string log;
  return log;
}

}  // namespace

void AppendInternalCheck(const char* message, const char* file, unsigned line) {
  std::string entry = std::string("Assertion failure (") + (message ? message : "") + ") on (" +
                      (file ? file : "") + ":" + std::to_string(line) + ")\n";
  Log() += entry;
  platform::AppendCrashLog(entry.data(), entry.size());
}

const std::string& LoggedInfo() { return Log(); }

void ClearInternalCheckLog() {
  Log().clear();
  platform::ClearCrashLog();
}

}  // namespace calvora
