#include "ports/ports/pattern_bitmaps.h"

#include <array>
#include <optional>

#include "ports/ports/line_patterns.h"

namespace calvora {
namespace {

std::array<std::optional<platform::Pattern8>, 16>& Cache() {
  static std::array<std::optional<platform::Pattern8>, 16> cache;
  return cache;
}

}  // namespace

const platform::Pattern8& GetCachedBitmap(int index) {
  static const platform::Pattern8 none{};
  if (index < 0 || index >= 16) return none;
  auto& slot = Cache()[index];
  if (!slot) {
    if (index < 4) {
      platform::Pattern8 solid;
      for (auto& row : solid.rows) row = 0xFF;
      slot = solid;
    } else {
      slot = LoadPattern(512 + index);
    }
  }
  return *slot;
}

int PatternBitmap(int style, int direction) {
  if (direction < 0 || direction > 3) direction = 0;
  switch (style) {
    case 1: return 8 + direction;
    case 2: return 4 + direction;
    case 3: return 12 + direction;
    default: return direction;
  }
}

void ClearBitmapCache() {
  for (auto& slot : Cache()) slot.reset();
}

}  // namespace calvora
