// The value menus of vector fields: the arms (96), the arrow head (97), the density (98) and
// the size (99) of the arrows, with the values the drawing reads, the default items of a new
// field, and the colour cycle that gives the fields of one graph command their colours.
#pragma once
#include <cstdint>

#include "core/nodes/menu_button.h"

namespace calvora {

inline constexpr int kMenuVectorArms = 96;
inline constexpr int kMenuVectorHeads = 97;
inline constexpr int kMenuVectorDensity = 98;
inline constexpr int kMenuVectorSize = 99;

// Arms: bit 1 two arms, bit 2 arms of unit length.
inline constexpr std::int32_t kArmsTwo = 0x2;
inline constexpr std::int32_t kArmsUnit = 0x4;
enum VectorArms : std::int32_t {
  kArmsOneVariable = 1,
  kArmsTwoVariable = 2,
  kArmsOneUnit = 5,
  kArmsTwoUnit = 6,
};
enum VectorHeads : std::int32_t { kHeadsNone = 0, kHeadsArrow = 1 };
inline constexpr std::int32_t kDensityVerySparse = 1;
inline constexpr std::int32_t kDensityNormal = 3;
inline constexpr std::int32_t kDensityVeryDense = 5;
// Sizes 0 (very small) to 4 (very large) scale the arrows; 5 draws them at true size.
inline constexpr std::int32_t kSizeVerySmall = 0;
inline constexpr std::int32_t kSizeMedium = 2;
inline constexpr std::int32_t kSizeTrue = 5;

// The value of item (from 1, separators counted) of one of the four menus; false for another
// menu, a separator or an item past the end.
bool VectorMenuValue(int menu, int item, std::int32_t* value);
// The first item of the menu with that value; 0 when none has it.
int VectorMenuItemOfValue(int menu, std::int32_t value);
// A button of one of the four menus set to the item with that value (a button with a zero
// command when no item has it).
MenuButton VectorMenuButton(int menu, std::int32_t value);

// The buttons of a new field: one variable-length arm (24577), arrow head (24834), normal
// density (25091), medium size (25348).
MenuButton DefaultArmsButton();
MenuButton DefaultHeadsButton();
MenuButton DefaultDensityButton();
MenuButton DefaultSizeButton();

// The colour button (menu 101) of the k-th item of a graph command, from the cycle black,
// red, blue, green, orange, purple, brown, cyan, tan, yellow (k taken mod 10).
MenuButton CycleColourButton(int k);

}  // namespace calvora
