// The palettes' constant tables: the button table and the cell table (the pictures of the
// codes), the tip table, the toggle table and the sub-palette grids. Every lookup by the low
// byte of a code checks its bounds: a code beyond a table finds nothing.
#pragma once
#include <cstdint>

#include "editing/palettes/palette_grid.h"

namespace calvora {

struct PaletteButtonRow {
  std::int32_t code;
  std::int32_t bitmap;
  std::int32_t tip;
  const char* name;
};
struct PaletteCellRow {
  std::int32_t code;
  std::int32_t bitmap;
  const char* name;
};
// Both end with a row of code 0.
extern const PaletteButtonRow kPaletteButtonTable[];
extern const PaletteCellRow kPaletteCellTable[];
extern const int kPaletteButtonRows;
extern const int kPaletteCellRows;

// The pictures of the large layouts lie this far above the normal ones.
inline constexpr int kLargePictureOffset = 3616;
inline constexpr int kBlankButtonBitmap = 15904;
// The class pictures of the declared-name pages (class 1-5), normal and large.
int ClassBitmap(int declClass, bool large);

// The button table's row of the code, else null.
const PaletteButtonRow* FindButtonRow(std::int32_t code);
// Sets the cell's picture from the button table, else the cell table (large pictures when
// large); 0 when the code is in neither.
void FindPaletteButton(PaletteCell& cell, bool large);
void SetPaletteBitmaps(PaletteGrid& grid, bool large);

// The tip string of a button's code in the layout: the button table's tip, else the first
// row of the layout's tip table that matches (0: none).
int PaletteTipOf(std::int32_t code, int layout);

// The toggles 0x62nn: the pictures when on and off of entry nn, and its current state.
struct PaletteToggle {
  std::int32_t bitmapOn = 0;
  std::int32_t bitmapOff = 0;
  bool on = false;
};
// Null for an nn beyond the table or an entry that is no toggle.
PaletteToggle* ToggleOfCode(std::int32_t code);
// Copies the ruler, automatic simplification and automatic casing flags into the toggles.
void SyncPaletteToggles(bool ruler, bool autoSimplify, bool autoCasing);
// The toggle's current picture (large when large); 0 for no toggle.
int TogglePicture(std::int32_t code, bool large);

// The sub-palettes 0x6800-0x682F.
inline constexpr int kSubPaletteCount = 0x30;
// The sub-palette of an 0x68nn code in the normal or large table (pictures set); null for
// an nn beyond the table.
PaletteGrid* SubPaletteOfCode(std::int32_t code, bool large);
// Builds both tables again from their definitions (start-up, and tests).
void InitSubPalettes();

}  // namespace calvora
