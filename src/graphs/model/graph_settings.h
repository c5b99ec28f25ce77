// The settings menus of a graph: their numbers, the value of each item, and the two ways of
// setting a button (by command identifier, by value).
#pragma once
#include <cstdint>

#include "core/handle.h"

namespace calvora {

inline constexpr int kMenuPerspective = 73;
inline constexpr int kMenuCropping = 74;
inline constexpr int kMenuAspect = 75;
inline constexpr int kMenuSpeed = 87;
inline constexpr int kMenuRepeat = 88;

inline constexpr std::int32_t kAspectStretched = 1;
inline constexpr std::int32_t kAspectEqual = 2;
inline constexpr std::int32_t kCommandEqualScales = 75 << 8 | 2;  // 19202

// The value of item (from 1) of a graph settings menu; false for an unknown menu or item.
bool GraphMenuValue(int menu, int item, std::int32_t* value);
// The first item of the menu with that value; 0 when none has it.
int GraphMenuItemOfValue(int menu, std::int32_t value);

// Sets the button in the slots from firstSlot by command identifier (menu << 8 | item),
// storing the item's value. False (nothing changed) for an unknown menu or item.
bool SetGraphButtonByCommand(ObjHandle graph, int firstSlot, std::int32_t command);
// Sets the button of that menu to the item with the value. False when no item has it.
bool SetGraphButtonByValue(ObjHandle graph, int firstSlot, int menu, std::int32_t value);

// Sets the graph's aspect button to equal scales: its x and y pixel scales are then equal.
void UseEqualScales(ObjHandle graph);

}  // namespace calvora
