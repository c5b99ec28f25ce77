// Collects the internal checks reported while a test runs.
#pragma once
#include <string>
#include <vector>

#include "core/errors.h"

namespace calvora::test {

class CheckLog {
 public:
  CheckLog() {
    Messages().clear();
    SetInternalCheckSink([](const char* message, const char*, unsigned) {
      Messages().push_back(message);
    });
  }
  ~CheckLog() { SetInternalCheckSink(nullptr); }
  const std::vector<std::string>& messages() const { return Messages(); }
  bool Saw(const std::string& m) const {
    for (const auto& s : Messages())
      if (s == m) return true;
    return false;
  }

 private:
  static std::vector<std::string>& Messages() {
    static std::vector<std::string> messages;
    return messages;
  }
};

}  // namespace calvora::test
