// What the dialogs need of the shell above them. The shell installs the real object at
// start-up; until then, and in tests that install none, the defaults answer: a plain box
// with the message's text, a key's virtual key with its modifier bits above it as its
// keystroke code, a code's number as its name, no value menus (a menu-backed list then
// shows "error" in every entry). (The menu item texts of the labels that name a built-in
// are asked of the core services, CoreServices::MenuItemText.)
#pragma once
#include <cstdint>
#include <string>

#include "core/services.h"
#include "platform/windows/key_event.h"

namespace calvora {

// One entry of a pop-up value menu.
struct DialogMenuEntry {
  bool separator = false;
  std::string text;  // code page text
};

class DialogsServices {
 public:
  virtual ~DialogsServices() = default;

  // The keystroke code of a key pressed in a key-capture field (0 for Shift, Ctrl or Alt
  // alone), and the readable name of a code, as the key map knows them.
  virtual int KeystrokeOfKey(const platform::KeyEvent& key);
  virtual std::string KeystrokeName(int code);

  // The shell's value menus behind the menu-backed choice lists: the pop-up menu with that
  // id, loaded and cached (an opaque non-zero handle), or 0; and the entry at a position
  // (from 0, separators counted) of a loaded menu, false when there is none.
  virtual std::intptr_t LoadPopupMenu(int menuId);
  virtual bool MenuEntry(std::intptr_t menu, int position, DialogMenuEntry& out);
};

inline DialogsServices& GetDialogsServices() { return ServiceSlot<DialogsServices>::Get(); }
inline DialogsServices* SetDialogsServices(DialogsServices* s) { return ServiceSlot<DialogsServices>::Set(s); }

}  // namespace calvora
