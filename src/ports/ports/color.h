// Colour records of the ports and their packed form for the drawing layer.
#pragma once
#include <cstdint>

#include "platform/surfaces/surface.h"

namespace calvora {

// Red, green, blue, alpha, each 0-255.
using Rgba = platform::Rgba;

inline constexpr Rgba kOpaqueBlack{0, 0, 0, 255};
inline constexpr Rgba kOpaqueWhite{255, 255, 255, 255};

// The packed colour word R | G << 8 | B << 16 with the palette-relative flag 0x2000000.
inline constexpr std::uint32_t ColorRef(const Rgba& c) {
  return static_cast<std::uint32_t>(c.r) | static_cast<std::uint32_t>(c.g) << 8 |
         static_cast<std::uint32_t>(c.b) << 16 | 0x2000000u;
}

}  // namespace calvora
