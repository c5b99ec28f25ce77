#include "editing/commands/key_map.h"

#include <array>

#include "editing/keys/command_codes.h"

namespace calvora {
namespace {

constexpr std::uint32_t kDeleteKeystroke = 127;

// Printable keys type themselves; the named keys of editing (the keystroke codes of the key
// map resource: Delete 127, Backspace 264, Tab 265, keypad Enter 259, Return 269, Shift+
// Return 333, Shift+keypad Enter 323, the arrows 284-287).
std::array<std::uint32_t, kKeyMapSize> BuiltinMap() {
  std::array<std::uint32_t, kKeyMapSize> map{};
  for (std::uint32_t i = 32; i < 256; ++i) map[i] = static_cast<std::uint32_t>(kCodeTypedChar) + i;
  map[127] = kCodeClear;
  map[264] = kCodeBackspaceKey;
  map[265] = kCharTab;
  map[259] = kCodeNewTextItem;
  map[269] = kCodeNewStatement;
  map[333] = kCodeMatrixRow;
  map[323] = kCodeNewTextItem;
  for (std::uint32_t i = 0; i < 4; ++i) map[284 + i] = static_cast<std::uint32_t>(kCodeCaretLeft) + i;
  return map;
}

struct KeyMapState {
  std::array<std::uint32_t, kKeyMapSize> builtin = BuiltinMap();
  std::uint32_t* table = nullptr;
};

KeyMapState& S() {
  static KeyMapState state;
  return state;
}

}  // namespace

std::uint32_t* KeyMap() { return S().table ? S().table : S().builtin.data(); }

void SetKeyMapTable(std::uint32_t* table) { S().table = table; }

// The keystroke 127 is the Delete key's (no key types the character 127), so it keeps the
// key map's command: made a typed character it would delete nothing.
void InitDefaultKeyMap(char languageClass) {
  if (languageClass == 'r') return;
  std::uint32_t* map = KeyMap();
  for (std::uint32_t i = 32; i < 256; ++i)
    if (i != kDeleteKeystroke) map[i] = static_cast<std::uint32_t>(kCodeTypedChar) + i;
}

std::int32_t MapKeystroke(std::int32_t keystroke) {
  std::uint32_t index = static_cast<std::uint32_t>(keystroke) & (kKeyMapSize - 1);
  std::int32_t code = static_cast<std::int32_t>(KeyMap()[index]);
  return code == kCodeBackspaceKey ? kCodeDelete : code;
}

}  // namespace calvora
