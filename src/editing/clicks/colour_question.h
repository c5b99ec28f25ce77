// The colour chooser, asked on its record through the user services
// (UserServices::RunDialog) by the colour buttons and the text colours.
#pragma once
#include <cstdint>

#include "core/dialog_args.h"

namespace calvora {

// The system's own number of the colour chooser's template.
inline constexpr int kDialogChooseColour = 10;

// The chooser with message `title` as its title, starting at the colour: 1 with the chosen
// colour in the record, 0 when cancelled (the colour is then unchanged).
struct ColourQuestion : DialogArgs {
  int title = 0;
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
};

// Asks with the chooser; true with the chosen colour written back, false (nothing changed)
// when cancelled or when the chooser cannot be shown.
bool AskColour(int title, std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue);

}  // namespace calvora
