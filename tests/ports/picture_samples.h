// Small pictures and colour checks shared by the tests of the picture players, the packed
// DIBs and the foreign objects that hold them.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "ports/ports/color.h"

namespace calvora::testing {

using Bytes = std::vector<std::uint8_t>;
inline constexpr Rgba kRed{255, 0, 0, 255};
inline constexpr Rgba kBlue{0, 0, 255, 255};

// The same colour, whatever the alpha.
inline bool Same(Rgba a, Rgba b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

inline void Put32(Bytes& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// A Windows metafile of a red rectangle (10,10)-(50,40) drawn without a pen, in a window of
// 100 x 50 (placeable: given by the placeable header at 96 units an inch, else by records).
inline Bytes RedRectangleWmf(bool placeable) {
  Bytes b;
  auto u16 = [&](int v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  auto record = [&](int fn, std::initializer_list<int> params) {
    const auto words = static_cast<std::uint32_t>(3 + params.size());
    u16(static_cast<int>(words & 0xFFFF));
    u16(static_cast<int>(words >> 16));
    u16(fn);
    for (int p : params) u16(p);
  };
  if (placeable) {
    u16(0xCDD7), u16(0x9AC6), u16(0);
    u16(0), u16(0), u16(100), u16(50);  // the box
    u16(96), u16(0), u16(0), u16(0);    // units per inch, reserved, checksum
  }
  u16(1), u16(9), u16(0x300), u16(0), u16(0), u16(2), u16(0), u16(0), u16(0);
  if (!placeable) {
    record(0x020B, {0, 0});     // window origin
    record(0x020C, {50, 100});  // window extent (y, x)
  }
  record(0x02FC, {0, 0x00FF, 0x0000, 0});  // solid red brush
  record(0x012D, {0});
  record(0x02FA, {5, 0, 0, 0, 0});  // the null pen
  record(0x012D, {1});
  record(0x041B, {40, 50, 10, 10});  // bottom, right, top, left
  record(0x0000, {});
  return b;
}

}  // namespace calvora::testing
