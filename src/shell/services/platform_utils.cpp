#include "shell/services/platform_utils.h"

#include <ctime>

#include "platform/windows/application.h"
#include "platform/system/clock.h"
#include "shell/errors/message_boxes.h"

namespace calvora {

std::uint32_t GetTicks() { return platform::Ticks(); }

std::uint32_t CaretBlinkTime() { return platform::CaretBlinkTime(); }

void WaitTicks(std::uint32_t ms) { platform::SleepTicks(ms); }

void SysBeep() { platform::Beep(); }

std::string CurrentTimeText() {
  std::time_t now = platform::CurrentTime();
  char buffer[32] = {};
  if (!ctime_r(&now, buffer)) return {};
  std::string text(buffer);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

}  // namespace calvora
