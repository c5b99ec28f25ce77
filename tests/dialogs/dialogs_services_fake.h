// Stand-ins for the shell above the dialogs, installed with ScopedServices<DialogsServices>
// (the message recorder with ScopedServices<UserServices>, the shell's dialogs while they
// live).
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/user_services.h"
#include "core/user_services_overlay.h"
#include "dialogs/dialogs/requested_dialogs.h"
#include "dialogs/dialogs_services.h"

namespace calvora::testing {

// Records the messages the dialogs show instead of showing a box; the dialogs asked for
// through the user services run as the shell runs them.
class MessageRecorder : public UserServices {
 public:
  explicit MessageRecorder(std::vector<int>& into) : into_(into) {}
  void ShowError(int message) override { into_.push_back(message); }
  int RunDialog(int dialogId, DialogArgs& args) override { return RunRequestedDialog(dialogId, args); }

 private:
  std::vector<int>& into_;
};

// The dialogs asked for through the user services, run as the shell runs them (the table of
// dialogs/dialogs/requested_dialogs.h), over the user services installed before.
class ShellDialogs : public test::UserServicesOverlay {
 public:
  int Answer(int dialogId, DialogArgs& args) override { return RunRequestedDialog(dialogId, args); }
};

// A key map of its own: the code and the name of a key come from the functions.
class FakeKeyMap : public DialogsServices {
 public:
  FakeKeyMap(std::function<int(const platform::KeyEvent&)> code, std::function<std::string(int)> name)
      : code_(std::move(code)), name_(std::move(name)) {}
  int KeystrokeOfKey(const platform::KeyEvent& key) override { return code_(key); }
  std::string KeystrokeName(int code) override { return name_(code); }

 private:
  std::function<int(const platform::KeyEvent&)> code_;
  std::function<std::string(int)> name_;
};

}  // namespace calvora::testing
