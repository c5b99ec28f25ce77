#include "platform/system/hand_off_records.h"

#include <cstdint>

#include "platform/system/single_instance.h"

namespace calvora::platform {

bool TakeHandOffRecords(std::string& buffer, std::vector<std::string>* paths) {
  std::size_t at = 0;
  while (buffer.size() - at >= 4) {
    auto byte = [&](std::size_t i) {
      return static_cast<std::uint32_t>(static_cast<unsigned char>(buffer[at + i]));
    };
    const std::uint32_t n = byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
    if (n > kMaxHandOffRecord) {
      buffer.clear();
      return false;
    }
    if (buffer.size() - at - 4 < n) break;
    paths->emplace_back(buffer, at + 4, n);
    at += 4 + std::size_t{n};
  }
  buffer.erase(0, at);
  return true;
}

std::string HandOffRecord(const std::string& path) {
  const auto n = static_cast<std::uint32_t>(path.size());
  std::string out{static_cast<char>(n >> 24), static_cast<char>(n >> 16), static_cast<char>(n >> 8),
                  static_cast<char>(n)};
  return out + path;
}

}  // namespace calvora::platform
