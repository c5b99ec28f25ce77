// A key press or release as the program sees it, without the window system's types: the key
// (numbered like the Windows virtual keys: letters 'A'-'Z', digits '0'-'9', kVk... below),
// the modifiers held, and the characters it types in the program's code page.
#pragma once
#include <optional>
#include <string>

namespace calvora::platform {

inline namespace virtual_keys {
inline constexpr int kVkBack = 0x08;
inline constexpr int kVkTab = 0x09;
inline constexpr int kVkClear = 0x0C;
inline constexpr int kVkReturn = 0x0D;
inline constexpr int kVkShift = 0x10;
inline constexpr int kVkControl = 0x11;
inline constexpr int kVkMenu = 0x12;  // Alt
inline constexpr int kVkPause = 0x13;
inline constexpr int kVkCapital = 0x14;
inline constexpr int kVkEscape = 0x1B;
inline constexpr int kVkSpace = 0x20;
inline constexpr int kVkPrior = 0x21;
inline constexpr int kVkNext = 0x22;
inline constexpr int kVkEnd = 0x23;
inline constexpr int kVkHome = 0x24;
inline constexpr int kVkLeft = 0x25;
inline constexpr int kVkUp = 0x26;
inline constexpr int kVkRight = 0x27;
inline constexpr int kVkDown = 0x28;
inline constexpr int kVkInsert = 0x2D;
inline constexpr int kVkDelete = 0x2E;
inline constexpr int kVkLWin = 0x5B;
inline constexpr int kVkRWin = 0x5C;
inline constexpr int kVkApps = 0x5D;
inline constexpr int kVkNumpad0 = 0x60;  // to 0x69
inline constexpr int kVkMultiply = 0x6A;
inline constexpr int kVkAdd = 0x6B;
inline constexpr int kVkSeparator = 0x6C;
inline constexpr int kVkSubtract = 0x6D;
inline constexpr int kVkDecimal = 0x6E;
inline constexpr int kVkDivide = 0x6F;
inline constexpr int kVkF1 = 0x70;   // to kVkF24 = 0x87
inline constexpr int kVkF24 = 0x87;
inline constexpr int kVkNumLock = 0x90;
inline constexpr int kVkScroll = 0x91;
inline constexpr int kVkOem = 0xBA;  // keys of punctuation with no number of their own
}  // namespace virtual_keys

inline constexpr unsigned kModShift = 1;
inline constexpr unsigned kModCtrl = 2;
inline constexpr unsigned kModAlt = 4;

struct KeyEvent {
  int virtualKey = 0;
  unsigned modifiers = 0;  // kMod... held when the key went down or up
  bool extended = false;   // the extended-key flag: keypad Enter and '/', navigation keys off the keypad
  bool keypad = false;     // the key is on the numeric keypad
  std::string text;        // what the key types, in the code page (empty: nothing)
  int latinChar = 0;       // the typed character as a Windows-1252 byte, or 0
  int baseChar = 0;        // the key's character with the Shift state held and no Ctrl or Alt
  int deadChar = 0;        // a dead key: the accent it waits to put on the next letter (1252)
};

// The key's name as the keyboard labels it ("Enter", "F1", "A"), in the code page; empty when
// it has none.
std::string VirtualKeyName(int virtualKey, bool extended);
// The modifiers held now.
unsigned QueryKeyboardModifiers();
// Tests: the modifiers QueryKeyboardModifiers answers (none: the window system's again).
void SetModifiersForTest(std::optional<unsigned> held);

}  // namespace calvora::platform
