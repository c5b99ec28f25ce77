#include "shell/menus/developer_keys.h"

#include <cstdlib>
#include <string_view>

namespace calvora {
namespace {

int gModeOn = -1;  // -1 not read yet

}  // namespace

bool DeveloperTestModeOn() {
  if (gModeOn < 0) {
#ifdef CALVORA_DEVELOPER_BUILD
    gModeOn = 1;
#else
    const char* setting = std::getenv("CALVORA_DEVELOPER_TESTS");
    gModeOn = setting && *setting && std::string_view(setting) != "0" ? 1 : 0;
#endif
  }
  return gModeOn == 1;
}

void ResetDeveloperTestMode() { gModeOn = -1; }

bool IsDeveloperTestKeystroke(std::int32_t keystroke) {
  return keystroke >= kFirstDeveloperTestKey && keystroke <= kLastDeveloperTestKey && DeveloperTestModeOn();
}

}  // namespace calvora
