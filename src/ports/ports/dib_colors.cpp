#include "ports/ports/dib_colors.h"

#include <cstdint>

namespace calvora {
namespace {

constexpr std::size_t kCoreHeaderSize = 12;
constexpr std::size_t kInfoHeaderSize = 40;

std::uint32_t Read32(const unsigned char* p) {
  return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
unsigned Read16(const unsigned char* p) { return p[0] | p[1] << 8; }

bool IsCoreHeader(const unsigned char* header, std::size_t size) {
  return size >= kCoreHeaderSize && Read32(header) == kCoreHeaderSize;
}

}  // namespace

unsigned DibColorCount(const unsigned char* header, std::size_t size) {
  if (!header || size < 4) return 0;
  unsigned bits = 0;
  if (IsCoreHeader(header, size)) {
    bits = Read16(header + 10);
  } else {
    if (size < kInfoHeaderSize || Read32(header) < kInfoHeaderSize) return 0;
    if (std::uint32_t used = Read32(header + 32)) return used & 0xFFFF;
    bits = Read16(header + 14);
  }
  return bits == 1 ? 2 : bits == 4 ? 16 : bits == 8 ? 256 : 0;
}

unsigned DibColorTableSize(const unsigned char* header, std::size_t size) {
  return DibColorCount(header, size) * (IsCoreHeader(header, size) ? 3 : 4);
}

}  // namespace calvora
