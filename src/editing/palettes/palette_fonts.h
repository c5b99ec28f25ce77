// The fonts the palettes draw their labels and headers with.
#pragma once

namespace calvora {

struct PaletteFonts {
  int label = 0;       // the characters of character buttons: Times, 12 points (24 large)
  int symbol = 0;      // the symbol letters 0x12nn: the Symbol font at the label size
  int button = 0;      // 16 points (48 large), of the standard font
  int big = 0;         // 36 points, and its bold form
  int bigBold = 0;
  int header = 0;      // the headers: bold 22 points, or "Small Fonts" 7 (16 large)
  int headerUnderlined = 0;
  int small = 0;       // 10 points (16 large)
  int labelSize = 12;  // the label size in points
};

// Chooses the fonts for the size mode and the interface language class ('r' and 'w' take
// the small header face); needs the font table.
PaletteFonts MakePaletteFonts(bool large, char languageClass);

}  // namespace calvora
