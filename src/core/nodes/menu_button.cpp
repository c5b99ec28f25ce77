#include "core/nodes/menu_button.h"

#include <cstring>

#include "core/nodes/obj.h"

namespace calvora {

MenuButton MakeMenuButton(int menu, int item, std::int32_t value) {
  MenuButton b;
  b.value = value;
  b.menu = menu;
  b.command = MenuCommand(menu, item);
  return b;
}

void StoreMenuButton(ObjHandle node, int first, const MenuButton& button) {
  std::int32_t words[kMenuButtonSlots];
  std::memcpy(words, &button, sizeof words);
  for (int i = 0; i < kMenuButtonSlots; ++i) SetSlotWord(node, first + i, words[i]);
}

MenuButton LoadMenuButton(ObjHandle node, int first) {
  std::int32_t words[kMenuButtonSlots];
  for (int i = 0; i < kMenuButtonSlots; ++i) words[i] = SlotWord(node, first + i);
  MenuButton button;
  std::memcpy(&button, words, sizeof words);
  return button;
}

}  // namespace calvora
