#include "core/core_services.h"

#include <cstdio>

namespace calvora {

void CoreServices::ShowErrorWithNoFrame(int message) {
  std::fprintf(stderr, "calvora: error %d with no error frame open\n", message);
}

void CoreServices::InternalCheckFailed(const char* message, const char* file, unsigned line) {
  std::fprintf(stderr, "Assertion failure (%s) on (%s:%u)\n", message, file, line);
}

}  // namespace calvora
