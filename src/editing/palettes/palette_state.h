// What the palettes keep for the whole program: the layout and its size mode, the main grid,
// the window's zone and whether a layout change waits. The open sub-palette lives only as
// long as the press that opened it (PalettePress).
#pragma once
#include <cstdint>

#include "core/zone.h"
#include "editing/palettes/palette_draw.h"
#include "editing/palettes/palette_grid.h"

namespace calvora {

struct PaletteState {
  int layout = 1;
  bool large = false;
  PaletteMetrics metrics;
  PaletteGrid main;
  Zone windowZone;  // on the screen; right and bottom follow from the grid
  bool changePending = false;
  bool namesStale = false;  // the declared-name pages wait for a rebuild
};
PaletteState& Palettes();

// Start-up: the metrics, the main grid as a copy of the full layout's grid with its
// pictures, the window zone's size when it is all zero, and the pictures of every
// sub-palette.
void InitPaletteBitmaps();
// Makes the main grid the layout's (size mode, metrics, pictures); the window zone's right
// and bottom follow from it.
void PreparePaletteLayout(int layout);
// Remembers the layout chosen: the size mode, and a change waiting to be carried out.
void NotePaletteLayout(int layout);
// The width and height of the main grid in pixels.
int PaletteWidth();
int PaletteHeight();
// The drawing environment of the current size mode (fonts for the language class).
PaletteDrawEnv CurrentPaletteEnv(int bitsPerPixel, char languageClass);

// Keeps the zone on the screen: moved (not resized) so that it lies inside `screen`, and
// its top-left corner at the screen's when it is larger than the screen.
Zone ClampZoneToScreen(const Zone& zone, const Zone& screen);

}  // namespace calvora
