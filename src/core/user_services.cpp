#include "core/user_services.h"

#include <chrono>

namespace calvora {

std::uint32_t UserServices::Ticks() {
  using namespace std::chrono;
  return static_cast<std::uint32_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace calvora
