// Small helpers shared by the calculator tests.
#pragma once
#include <string>
#include <vector>

#include "core/errors.h"

namespace calvora::calc_test {

// Collects the internal checks reported while it lives.
class InternalCheckLog {
 public:
  InternalCheckLog();
  ~InternalCheckLog();
  const std::vector<std::string>& messages() const;
};

}  // namespace calvora::calc_test
