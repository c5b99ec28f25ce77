// Keyboard translation: a key press becomes a 16-bit keystroke code through the named-key
// table and "KeystrokeTable" and goes to the focused target; a key the key map does not take
// types its characters instead (plain characters, and double-byte characters in pairs).
#pragma once
#include <cstdint>
#include <string>

#include "platform/windows/key_event.h"
#include "ui/key_target.h"

namespace calvora {

inline constexpr int kKeystrokeEnter = 269;       // Return
inline constexpr int kKeystrokeShiftBit = 0x40;   // added to Enter with Shift
inline constexpr int kKeystrokeAlt = 0x200;
inline constexpr int kKeystrokeCtrl = 0x400;

// The modifier state, refreshed together; the derived flags are what other parts read.
struct ModifierState {
  bool shiftDown = false;
  bool altDown = false;
  bool ctrlDown = false;
  bool shift = false;
  bool alt = false;  // the in-place modifier of the manipulations
  bool ctrl = false;
  bool ctrl2 = false;
  bool altCtrl = false;
  bool altShift = false;
  bool shiftAltCtrl = false;
};
ModifierState& Modifiers();
// Refreshes the state from the keyboard (or from the modifiers of an event).
void ReadModifierKeys();
void ReadModifierKeys(unsigned modifiers);
// Shift, Ctrl and Alt set their flag and answer true; other keys answer false.
bool SetModifierKey(int virtualKey, bool down);

// Called whenever Alt and Ctrl held together start or stop (the page-break marks follow it).
void SetAltCtrlChangedHook(void (*hook)());

// A key went down: true when it was consumed (a dead key taken by the target, or a keystroke
// the target used). Nothing is consumed while a dialog or box is up or with no target.
bool PreTranslateKeyDown(const platform::KeyEvent& event, KeyTarget* focus);
// A key came up: true when it is the last key that became a keystroke (Shift, Ctrl and Alt
// only update the modifier state).
bool KeyUpMatchesLastKey(int virtualKey);
// One typed character byte: a lead byte waits for its trail byte and the pair goes to
// doubleByteChar once; any other byte goes to keystroke unchanged. Non-zero when used.
bool RouteCharMessage(KeyTarget* focus, unsigned char character);
// Every byte of a typed text in turn.
bool RouteCharText(KeyTarget* focus, const std::string& text);
// A key press as the window delivers it: PreTranslateKeyDown, and when that did not consume
// it, its text as typed characters.
bool HandleKeyDown(const platform::KeyEvent& event, KeyTarget* focus);
bool HandleKeyUp(const platform::KeyEvent& event);
// A dead key's character arrived on its own.
void MarkDeadKey();

int TranslateKeyDown(const platform::KeyEvent& event);
int KeyDownToKeystroke(const platform::KeyEvent& event);
int VirtualKeyToKeystroke(const platform::KeyEvent& event);

// The input method's composition window follows the text caret of the window that composes.
// The window system asks ImePlace for the point when it places the composition.
struct ImePlace {
  const void* window = nullptr;  // the composing window, null when none
  int x = 0;
  int y = 0;
};
// Starts a composition in the window at the caret position the display keeps (x, y).
void BeginImeComposition(const void* window, int caretX, int caretY);
void EndImeComposition();
// Moves the composition window while one is open.
void PlaceImeWindow(int x, int y);
const ImePlace& ImePlacement();

// Forgets every pending state (tests, and the start-up of the key map).
void ResetKeyTranslation();

}  // namespace calvora
