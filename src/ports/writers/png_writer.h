// PNG pictures that carry the text of the expression they show.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>
#include "message_numbers.h"

namespace calvora {

// Key of the text entry that holds the display-object encoding of the pictured expression.
inline constexpr const char* kPngExprKey = "ExprEncoding";

// Encodes width x height 4-byte pixels as a complete PNG file in memory, with one compressed
// text entry "ExprEncoding" holding `text` (up to its first NUL byte). Row i starts at
// base + i * stride (stride may be negative for bottom-up pictures). Without alpha each pixel
// is a filler byte followed by red, green and blue (written as an RGB picture); with alpha it
// is red, green, blue, alpha. Escape during the rows raises 613; any other failure raises 655
// with the reason as the error's detail text, and nothing is returned.
std::vector<std::uint8_t> WritePngWithExpr(const std::uint8_t* base, int width, int height,
                                           std::ptrdiff_t stride, std::string_view text, bool alpha);

}  // namespace calvora
