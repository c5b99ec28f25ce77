#include "dialogs/dialogs_services.h"

#include "core/text/resstrings.h"
#include "platform/dialog_host/message_box.h"

namespace calvora {

int DialogsServices::KeystrokeOfKey(const platform::KeyEvent& key) {
  return static_cast<int>(key.modifiers << 8) | (key.virtualKey & 0xFF);
}

std::string DialogsServices::KeystrokeName(int code) { return std::to_string(code); }

std::intptr_t DialogsServices::LoadPopupMenu(int) { return 0; }

bool DialogsServices::MenuEntry(std::intptr_t, int, DialogMenuEntry&) { return false; }

}  // namespace calvora
