#include "shell/menus/key_names.h"

#include <cstring>

#include "platform/windows/key_event.h"
#include "shell/menus/key_maps.h"

namespace calvora {
namespace {

using namespace platform::virtual_keys;

// The key that types a character on the standard layout, and whether it needs Shift; a
// punctuation key is named by its character.
struct CharKey {
  int virtualKey = 0;
  bool shift = false;
  char own = 0;  // a punctuation key: its unshifted character
};

CharKey KeyOfChar(int c) {
  static const char kShifted[] = "~!@#$%^&*()_+{}|:\"<>?";
  static const char kPlain[] = "`1234567890-=[]\\;',./";
  if (c >= 'a' && c <= 'z') return {c - 'a' + 'A', false, 0};
  if (c >= 'A' && c <= 'Z') return {c, true, 0};
  if (c >= '0' && c <= '9') return {c, false, 0};
  if (c == ' ') return {kVkSpace, false, 0};
  if (c <= 0 || c > 0x7E) return {};
  if (const char* p = std::strchr(kShifted, c)) {
    char plain = kPlain[p - kShifted];
    if (plain >= '0' && plain <= '9') return {plain, true, 0};
    return {kVkOem, true, plain};
  }
  if (std::strchr(kPlain, c)) return {kVkOem, false, static_cast<char>(c)};
  return {};
}

}  // namespace

std::string ModifierKeyName(int vk) {
  if (vk == kVkShift) return "Shift";
  if (vk == kVkControl) return "Ctrl";
  if (vk == kVkMenu) return "Alt";
  return {};
}

std::string KeystrokeName(int code) {
  int key = code & 0x1FF;
  int vk = 0;
  bool extended = false;
  bool shift = false;
  char own = 0;
  if (key == 259 || key == 269 || key == 323 || key == 333) {
    vk = kVkReturn;
    extended = key == 259 || key == 323;
    shift = key == 323 || key == 333;
  } else if (const VirtualKeyEntry* e = FindKeystrokeKey(key)) {
    vk = e->virtualKey;
    extended = (e->keystroke & kExtendedKeyBit) != 0;
  } else {
    CharKey k = KeyOfChar(key);
    vk = k.virtualKey;
    shift = k.shift;
    own = k.own;
  }
  if (vk == 0) return {};
  std::string name = own ? std::string(1, own) : platform::VirtualKeyName(vk, extended);
  if (name.empty()) return {};
  std::string words;
  if (code & 0x400) words += ModifierKeyName(kVkControl) + " ";
  if (code & 0x200) words += ModifierKeyName(kVkMenu) + " ";
  if (shift) words += ModifierKeyName(kVkShift) + " ";
  return (words + name).substr(0, 79);
}

}  // namespace calvora
