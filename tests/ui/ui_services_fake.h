// A stand-in for the shell above the windows: it records what the windows ask of it, and
// answers from its fields. Tests install it with ScopedServices<UiServices>.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/user_services.h"
#include "ui/key_target.h"
#include "ui/ui_services.h"

namespace calvora::testing {

class FakeUiServices : public UiServices, public UserServices {
 public:
  void LastDocumentWindowClosed(int exitCode) override { lastWindowCodes.push_back(exitCode); }
  void DocumentWindowShown() override { ++documentWindowsShown; }
  void ShowError(int message) override { errors.push_back(message); }
  // A key goes to the focus target as the keystroke of its virtual key.
  bool KeyDown(const platform::KeyEvent& event, KeyTarget* focus) override {
    keysDown.push_back(event.virtualKey);
    return focus && focus->keystroke(event.virtualKey);
  }
  bool KeyUp(const platform::KeyEvent& event) override {
    keysUp.push_back(event.virtualKey);
    return false;
  }
  void ReadModifierKeys() override { ++modifierReads; }

  std::vector<int> lastWindowCodes;
  std::vector<int> errors;
  std::vector<int> keysDown;
  std::vector<int> keysUp;
  int documentWindowsShown = 0;
  int modifierReads = 0;
  ScopedServices<UserServices> userScope_{*this};  // the user's side, while the double lives
};

}  // namespace calvora::testing
