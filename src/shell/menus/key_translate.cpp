#include "shell/menus/key_translate.h"

#include "core/nodes/numsupport.h"
#include "platform/system/codepage.h"
#include "shell/errors/message_boxes.h"
#include "shell/files/help_topics.h"
#include "core/command_actions.h"
#include "shell/menus/developer_keys.h"
#include "shell/menus/key_maps.h"

namespace calvora {
namespace {

using namespace platform::virtual_keys;

struct KeyState {
  ModifierState modifiers;
  int pendingLeadByte = 0;
  bool deadKeyPending = false;
  int acceptedDeadChar = 0;
  int lastTranslatedKey = 0;
  ImePlace ime;
};

KeyState& S() {
  static KeyState state;
  return state;
}

void (*altCtrlHook)() = nullptr;

void RefreshDerived() {
  ModifierState& m = S().modifiers;
  const bool wasAltCtrl = m.altCtrl;
  m.shift = m.shiftDown;
  m.alt = m.altDown;
  m.ctrl = m.ctrl2 = m.ctrlDown;
  m.altCtrl = m.altDown && m.ctrlDown;
  m.altShift = m.altDown && m.shiftDown;
  m.shiftAltCtrl = m.shiftDown && m.altDown && m.ctrlDown;
  if (m.altCtrl != wasAltCtrl && altCtrlHook) altCtrlHook();
}

bool ModalUp() { return GetModalState().currentDialog != platform::kNoDialog; }

}  // namespace

ModifierState& Modifiers() { return S().modifiers; }

void SetAltCtrlChangedHook(void (*hook)()) { altCtrlHook = hook; }

void ReadModifierKeys() { ReadModifierKeys(platform::QueryKeyboardModifiers()); }

void ReadModifierKeys(unsigned modifiers) {
  ModifierState& m = S().modifiers;
  m.shiftDown = modifiers & platform::kModShift;
  m.ctrlDown = modifiers & platform::kModCtrl;
  m.altDown = modifiers & platform::kModAlt;
  RefreshDerived();
}

bool SetModifierKey(int vk, bool down) {
  ModifierState& m = S().modifiers;
  if (vk == kVkShift) m.shiftDown = down;
  else if (vk == kVkControl) m.ctrlDown = down;
  else if (vk == kVkMenu) m.altDown = down;
  else return false;
  RefreshDerived();
  return true;
}

void ResetKeyTranslation() { S() = KeyState{}; }

void MarkDeadKey() { S().deadKeyPending = true; }

int VirtualKeyToKeystroke(const platform::KeyEvent& e) {
  const ModifierState& m = S().modifiers;
  int c = !e.text.empty() ? static_cast<unsigned char>(e.text[0]) : e.virtualKey;
  if (m.ctrlDown && e.baseChar) c = e.baseChar;
  int code = c;
  if (const VirtualKeyEntry* entry = FindVirtualKey(e.virtualKey)) code = entry->keystroke & ~kExtendedKeyBit;
  if (code == 0) return 0;
  if (e.virtualKey == kVkReturn) {
    if (e.extended) code -= 10;
    if (m.shiftDown) code += kKeystrokeShiftBit;
  }
  if (m.altDown) code += kKeystrokeAlt;
  if (m.ctrlDown) code += kKeystrokeCtrl;
  return code;
}

int KeyDownToKeystroke(const platform::KeyEvent& e) {
  if (SetModifierKey(e.virtualKey, true)) return 0;
  ReadModifierKeys(e.modifiers);
  return VirtualKeyToKeystroke(e);
}

bool KeyUpMatchesLastKey(int vk) {
  if (SetModifierKey(vk, false)) return false;
  return vk != 0 && vk == S().lastTranslatedKey;
}

int TranslateKeyDown(const platform::KeyEvent& e) {
  KeyState& s = S();
  if (e.virtualKey == kVkF1) {
    unsigned mods = e.modifiers;
    if (mods == platform::kModShift) {
      OpenWebHelp("userslib");
      return 0;
    }
    if (mods == (platform::kModShift | platform::kModCtrl | platform::kModAlt)) {
      RunCommandAction("PrintKeyChart");
      return 0;
    }
    if (mods == 0) {
      OpenWebHelp("faq");
      return 0;
    }
  }
  if (e.virtualKey == kVkLWin || e.virtualKey == kVkRWin || e.virtualKey == kVkApps) return 0;
  bool leadByte = !e.text.empty() && platform::IsAnsiLeadByte(static_cast<unsigned char>(e.text[0]));
  if (s.pendingLeadByte || s.deadKeyPending || leadByte) return 0;
  int code = KeyDownToKeystroke(e);
  if (code != 0 && (KeystrokeTable()[code & (kKeystrokeTableSize - 1)] != 0 || IsDeveloperTestKeystroke(code))) {
    s.lastTranslatedKey = e.virtualKey;
    return code;
  }
  return 0;
}

bool PreTranslateKeyDown(const platform::KeyEvent& e, KeyTarget* focus) {
  if (ModalUp() || !focus) return false;
  KeyState& s = S();
  s.deadKeyPending = e.deadChar != 0;
  if (e.deadChar) {
    if (focus->deadKey(e.deadChar, 1)) s.acceptedDeadChar = e.deadChar;
    return true;
  }
  int code = 0;
  if (s.acceptedDeadChar && !e.text.empty()) {
    int dead = s.acceptedDeadChar;
    s.acceptedDeadChar = 0;
    if (e.latinChar == dead) return true;  // the accent pressed twice: nothing is typed
    code = FoldAccentedVowel(e.latinChar ? e.latinChar : static_cast<unsigned char>(e.text[0]));
  } else {
    code = TranslateKeyDown(e);
  }
  if (code == 0) return false;
  return focus->keystroke(code);
}

bool RouteCharMessage(KeyTarget* focus, unsigned char ch) {
  KeyState& s = S();
  s.deadKeyPending = false;
  if (!focus) return false;
  if (s.pendingLeadByte) {
    int lead = s.pendingLeadByte;
    s.pendingLeadByte = 0;
    return focus->doubleByteChar((ch << 8) | lead);
  }
  if (platform::IsAnsiLeadByte(ch)) {
    s.pendingLeadByte = ch;
    return true;
  }
  return ch != 0 && focus->keystroke(ch);
}

bool RouteCharText(KeyTarget* focus, const std::string& text) {
  bool used = false;
  for (char c : text) used = RouteCharMessage(focus, static_cast<unsigned char>(c)) || used;
  return used;
}

bool HandleKeyDown(const platform::KeyEvent& e, KeyTarget* focus) {
  if (PreTranslateKeyDown(e, focus)) return true;
  if (ModalUp() || e.deadChar) return false;
  return RouteCharText(focus, e.text);
}

void BeginImeComposition(const void* window, int caretX, int caretY) {
  if (!window) return;
  S().ime.window = window;
  PlaceImeWindow(caretX, caretY);
}

void EndImeComposition() { S().ime = ImePlace{}; }

void PlaceImeWindow(int x, int y) {
  ImePlace& ime = S().ime;
  if (!ime.window) return;
  ime.x = x;
  ime.y = y;
}

const ImePlace& ImePlacement() { return S().ime; }

bool HandleKeyUp(const platform::KeyEvent& e) {
  if (ModalUp()) return false;
  return KeyUpMatchesLastKey(e.virtualKey);
}

}  // namespace calvora
