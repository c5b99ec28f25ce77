// Captures internal-check reports for the duration of a test.
#pragma once
#include <string>
#include <vector>

#include "core/errors.h"

namespace calvora::testing {

class CheckLog {
 public:
  CheckLog() {
    messages().clear();
    SetInternalCheckSink([](const char* m, const char*, unsigned) { messages().push_back(m); });
  }
  ~CheckLog() { SetInternalCheckSink(nullptr); }
  const std::vector<std::string>& all() const { return messages(); }

 private:
  static std::vector<std::string>& messages() {
    static std::vector<std::string> log;
    return log;
  }
};

}  // namespace calvora::testing
