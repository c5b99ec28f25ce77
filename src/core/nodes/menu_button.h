// The record of a setting shown as a pop-up menu button: ten 32-bit words.
#pragma once
#include <cstdint>

#include "core/handle.h"
#include "core/zone.h"

namespace calvora {

struct MenuButton {
  Zone zone;                  // filled in when the owner is laid out
  std::int32_t value = 0;     // the menu's value-table entry of the chosen item
  std::int32_t menu = 0;      // menu number
  std::int32_t command = 0;   // command identifier: menu << 8 | item (items count from 1)
  std::int32_t spare = 0;
};
static_assert(sizeof(MenuButton) == 40, "a menu button is ten words");

inline constexpr int kMenuButtonSlots = 10;

constexpr std::int32_t MenuCommand(int menu, int item) { return menu << 8 | item; }

// A button with a cleared zone, set to an item whose value is known.
MenuButton MakeMenuButton(int menu, int item, std::int32_t value);

// Graphs keep a button in ten consecutive data slots, one word per slot, from `first` on.
void StoreMenuButton(ObjHandle node, int first, const MenuButton& button);
MenuButton LoadMenuButton(ObjHandle node, int first);

}  // namespace calvora
