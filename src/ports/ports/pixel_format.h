// The pixel format word of pixmaps, picture writers and pixel copies.
//
// Bits 6-7, 4-5, 2-3 and 0-1 hold the byte index (0-3) of red, green, blue and alpha within
// one pixel; 0x100 24 bits, 0x200 32 bits, 0x400 with alpha, 0x800 8 bits, 0x1000 16 bits,
// 0x8000 screen-compatible (no byte layout). No size bit means one bit per pixel.
#pragma once
#include <cstdint>

#include "ports/ports/color.h"

namespace calvora {

inline constexpr std::uint32_t kFormatMono = 0;
inline constexpr std::uint32_t kFormat24 = 0x100;
inline constexpr std::uint32_t kFormat32 = 0x200;
inline constexpr std::uint32_t kFormatAlpha = 0x400;
inline constexpr std::uint32_t kFormat8 = 0x800;
inline constexpr std::uint32_t kFormat16 = 0x1000;
inline constexpr std::uint32_t kFormatScreen = 0x8000;
inline constexpr std::uint32_t kFormatBgr24 = 400;    // 0x190: blue, green, red bytes
inline constexpr std::uint32_t kFormatXrgb32 = 912;   // 0x390: words 0x00RRGGBB
inline constexpr std::uint32_t kFormatRgb24 = 280;    // red, green, blue bytes
inline constexpr std::uint32_t kFormatXrgbBytes = 876;  // bytes X, R, G, B
inline constexpr std::uint32_t kFormatRgba32 = 1819;  // bytes R, G, B, A

int FormatRedIndex(std::uint32_t format);
int FormatGreenIndex(std::uint32_t format);
int FormatBlueIndex(std::uint32_t format);
int FormatAlphaIndex(std::uint32_t format);
int FormatBitsPerPixel(std::uint32_t format);
int FormatBytesPerPixel(std::uint32_t format);
// Equal in their low 13 bits.
bool SameFormat(std::uint32_t a, std::uint32_t b);
// Every byte index raised by one (for a layout promoted to 32 bits); bits 8-15 unchanged.
std::uint32_t ShiftChannelsUp(std::uint32_t format);

// Each channel placed at 8 x its byte index (alpha only with 0x400).
std::uint32_t occPackPixel(const Rgba& c, std::uint32_t format);
// The channels of a packed pixel; alpha 255 when the format has none.
Rgba occUnpackPixel(std::uint32_t word, std::uint32_t format);

// 8-bit 3-3-2 pixels.
std::uint8_t occPack332(const Rgba& c);
Rgba occExpand332(std::uint8_t v);

}  // namespace calvora
