// Stand-ins for the shell above the dialogs, installed with ScopedServices<DialogsServices>
// (the message recorder with ScopedServices<UserServices>).
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/user_services.h"
#include "dialogs/dialogs_services.h"

namespace calvora::testing {

// Records the messages the dialogs show instead of showing a box.
class MessageRecorder : public UserServices {
 public:
  explicit MessageRecorder(std::vector<int>& into) : into_(into) {}
  void ShowError(int message) override { into_.push_back(message); }

 private:
  std::vector<int>& into_;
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
