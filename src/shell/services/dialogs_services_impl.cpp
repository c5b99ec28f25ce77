#include "shell/services/dialogs_services_impl.h"

#include "dialogs/dialogs_services.h"
#include "shell/errors/message_boxes.h"
#include "shell/menus/key_names.h"
#include "shell/menus/key_translate.h"
#include "shell/menus/menus.h"

namespace calvora {
namespace {

// The n-th entry of a menu by position: items and separators of the whole menu count, the
// titles of its sub-menus take no position.
const MenuNode* NthEntry(const MenuNode& menu, int& left) {
  for (const auto& c : menu.children) {
    if (c->isPopup()) {
      if (const MenuNode* found = NthEntry(*c, left)) return found;
    } else if (left-- == 0) {
      return c.get();
    }
  }
  return nullptr;
}

class ShellDialogs : public DialogsServices {
 public:
  int KeystrokeOfKey(const platform::KeyEvent& key) override { return KeyDownToKeystroke(key); }
  std::string KeystrokeName(int code) override { return calvora::KeystrokeName(code); }
  std::intptr_t LoadPopupMenu(int menuId) override {
    return reinterpret_cast<std::intptr_t>(calvora::LoadPopupMenu(menuId));
  }
  bool MenuEntry(std::intptr_t menu, int position, DialogMenuEntry& out) override {
    const auto* m = reinterpret_cast<const MenuNode*>(menu);
    int left = position;
    const MenuNode* n = m && position >= 0 ? NthEntry(*m, left) : nullptr;
    if (!n) return false;
    out.separator = n->isSeparator();
    out.text = n->text;
    return true;
  }
};

}  // namespace

DialogsServices& ShellDialogsServices() {
  static ShellDialogs services;
  return services;
}

void InstallDialogsServices() { SetDialogsServices(&ShellDialogsServices()); }

}  // namespace calvora
