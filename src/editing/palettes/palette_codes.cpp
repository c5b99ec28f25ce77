#include "editing/palettes/palette_codes.h"

namespace calvora {

PaletteKind KindOfCode(std::int32_t code) {
  if (code == 0) return PaletteKind::kEmpty;
  if ((code & 0xC000) == 0) return PaletteKind::kCharacter;
  switch (HighByte(code)) {
    case 0x60: return PaletteKind::kTextStyle;
    case 0x50: return PaletteKind::kDisplayObj;
    case 0x67: return PaletteKind::kTextColour;
    case 0x68: return PaletteKind::kSubPalette;
    case 0x69: return PaletteKind::kHeader;
    case 0x62: return PaletteKind::kToggle;
    case 0x56: return PaletteKind::kDeclaredName;
    case 0x55: return PaletteKind::kWildcard;
    case 0x49: return PaletteKind::kDigits;
    default: break;
  }
  if (code == 0x6400) return PaletteKind::kFontButton;
  return PaletteKind::kPicture;
}

int ButtonRowsOfCode(std::int32_t code) {
  int high = HighByte(code);
  if (code == kCodeSpecialE || high == 0x49 || high == 0x69) return 1;
  if (high == 0x56) return 2;
  return 3;
}

bool ButtonRunsWide(std::int32_t code) {
  int high = HighByte(code);
  return high == 0x64 || high == 0x56 || high == 0x69;
}

}  // namespace calvora
