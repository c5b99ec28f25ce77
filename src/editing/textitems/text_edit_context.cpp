#include "editing/textitems/text_edit_context.h"

namespace calvora {

TextFocusState& TextFocus() {
  static TextFocusState state;
  return state;
}

std::uint8_t TextColourIndex(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return static_cast<std::uint8_t>((red >> 5) << 5 | (green >> 5) << 2 | blue >> 6);
}

TextColourBytes TextColourOfIndex(std::uint8_t c) {
  // Each field is widened to eight bits by repeating its bits (x 73 is 1001001 in binary);
  // the two bits of blue are widened to three first.
  const int blue3 = ((c << 1) & 7) | ((c >> 1) & 1);
  TextColourBytes out;
  out.red = static_cast<std::uint8_t>(((c & 0xE0) * 73) >> 6);
  out.green = static_cast<std::uint8_t>(((c & 0x1C) * 73) >> 3);
  out.blue = static_cast<std::uint8_t>((blue3 * 73) >> 1);
  return out;
}

}  // namespace calvora
