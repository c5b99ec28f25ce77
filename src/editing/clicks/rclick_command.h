// What the items of the context menus do: each identifier (menu << 8 | position, separators
// counted) runs command codes through the command-code interpreter or a named command of
// the menus, the same ones the main menu's items run.
#pragma once
#include <cstddef>
#include <cstdint>

namespace calvora {

struct RClickAction {
  std::int32_t id;
  const char* name;       // a named command; null: the arguments are command codes, in order
  std::int32_t args[3];
  std::uint8_t count;
};

// The action of a context-menu item, or null for an item that runs nothing.
const RClickAction* FindRClickAction(std::int32_t id);
// The whole table, in identifier order.
const RClickAction* RClickActions();
std::size_t RClickActionCount();

// Runs the item's action through the editing services' named commands (command codes as
// "DoKey"); an identifier with no action does nothing.
void RClickCommand(std::int32_t id);

}  // namespace calvora
