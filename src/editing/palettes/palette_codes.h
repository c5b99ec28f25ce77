// What a palette button is, by the command code it sends.
#pragma once
#include <cstdint>
#include "message_numbers.h"

namespace calvora {

enum class PaletteKind {
  kEmpty,        // code 0
  kCharacter,    // below 0x4000: a typed character or a symbol letter
  kTextStyle,    // 0x60nn
  kDisplayObj,   // 0x50nn
  kTextColour,   // 0x67nn
  kSubPalette,   // 0x68nn
  kHeader,       // 0x69nn
  kFontButton,   // 0x6400
  kToggle,       // 0x62nn
  kDeclaredName, // 0x56nn
  kWildcard,     // 0x55nn
  kDigits,       // 0x49nn
  kPicture,      // anything else: the button table's picture
};

PaletteKind KindOfCode(std::int32_t code);
inline int HighByte(std::int32_t code) { return (code >> 8) & 0xFF; }
inline int LowByte(std::int32_t code) { return code & 0xFF; }

// The codes a button sends that the palettes themselves define.
inline constexpr std::int32_t kCodeNameFirst = 0x5600;   // + the declaration's number
inline constexpr std::int32_t kCodeClassButton = 0x6A10; // + the declaration class
inline constexpr std::int32_t kCodeHeader = 0x6900;      // + the header's number
inline constexpr std::int32_t kCodeSubPalette = 0x6800;  // + the sub-palette's number
inline constexpr std::int32_t kCodeSpecialE = 0x5330;

// Rows of a button of that code: 1 for headers, digit buttons and 0x5330, 2 for declared
// names, else 3. Columns: headers, the font button and declared names run as wide as their
// run (0 here), else 1.
int ButtonRowsOfCode(std::int32_t code);
bool ButtonRunsWide(std::int32_t code);

}  // namespace calvora
