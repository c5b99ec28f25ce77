#include "ports/ports/pixel_format.h"

namespace calvora {

int FormatRedIndex(std::uint32_t f) { return (f >> 6) & 3; }
int FormatGreenIndex(std::uint32_t f) { return (f >> 4) & 3; }
int FormatBlueIndex(std::uint32_t f) { return (f >> 2) & 3; }
int FormatAlphaIndex(std::uint32_t f) { return f & 3; }

int FormatBitsPerPixel(std::uint32_t f) {
  if (f & kFormat32) return 32;
  if (f & kFormat8) return 8;
  if (f & kFormat16) return 16;
  if (f & kFormat24) return 24;
  return 1;
}

int FormatBytesPerPixel(std::uint32_t f) { return (FormatBitsPerPixel(f) + 7) / 8; }

bool SameFormat(std::uint32_t a, std::uint32_t b) { return (a & 0x1FFF) == (b & 0x1FFF); }

std::uint32_t ShiftChannelsUp(std::uint32_t f) {
  std::uint32_t out = f & 0xFF00;
  out |= ((FormatRedIndex(f) + 1) << 6) & 0xFF;
  out |= ((FormatGreenIndex(f) + 1) << 4) & 0x3F;
  out |= (4 * FormatBlueIndex(f) + 4) & 0xF;
  if (f & kFormatAlpha) out |= (FormatAlphaIndex(f) + 1) & 3;
  return out;
}

std::uint32_t occPackPixel(const Rgba& c, std::uint32_t f) {
  std::uint32_t w = static_cast<std::uint32_t>(c.r) << (8 * FormatRedIndex(f)) |
                    static_cast<std::uint32_t>(c.g) << (8 * FormatGreenIndex(f)) |
                    static_cast<std::uint32_t>(c.b) << (8 * FormatBlueIndex(f));
  if (f & kFormatAlpha) w |= static_cast<std::uint32_t>(c.a) << (8 * FormatAlphaIndex(f));
  return w;
}

Rgba occUnpackPixel(std::uint32_t w, std::uint32_t f) {
  auto byteAt = [w](int index) { return static_cast<std::uint8_t>(w >> (8 * index)); };
  Rgba c{byteAt(FormatRedIndex(f)), byteAt(FormatGreenIndex(f)), byteAt(FormatBlueIndex(f)), 255};
  if (f & kFormatAlpha) c.a = byteAt(FormatAlphaIndex(f));
  return c;
}

std::uint8_t occPack332(const Rgba& c) {
  return static_cast<std::uint8_t>((c.r & 0xE0) | ((c.g >> 3) & 0x1C) | (c.b >> 6));
}

Rgba occExpand332(std::uint8_t v) {
  static const std::uint8_t kLevels3[8] = {0, 36, 73, 109, 145, 182, 218, 255};
  static const std::uint8_t kLevels2[4] = {0, 73, 182, 255};
  return Rgba{kLevels3[(v >> 5) & 7], kLevels3[(v >> 2) & 7], kLevels2[v & 3], 255};
}

}  // namespace calvora
