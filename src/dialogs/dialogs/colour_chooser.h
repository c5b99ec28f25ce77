// The colour chooser: the system's colour dialog, with 16 custom colours kept for the run
// (white at first). While it is up the timer and key translation stand still.
#pragma once
#include <cstdint>

namespace calvora {

struct ColourQuestion;

// Starting from black: true with the chosen colour's bytes; false on Cancel (nothing
// changes).
bool PickColor(std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue);
// The same chooser with a title, starting from the colour given.
bool PickColorFrom(const char* title, std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue);

// The editing layer's question on its record (UserServices::RunDialog): 1 with the chosen
// colour in the record, 0 on Cancel.
int RunColourQuestion(ColourQuestion& question);

}  // namespace calvora
