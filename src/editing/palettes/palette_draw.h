// Drawing palette grids through a port: every button once, from the first cell of its
// block, with its face by kind and the raised bevel.
#pragma once
#include <cstdint>
#include <functional>

#include "core/zone.h"
#include "editing/palettes/palette_fonts.h"
#include "editing/palettes/palette_grid.h"
#include "ports/ports/color.h"

namespace calvora {

class oGraphPort;

// The colours of the labels by kind, the background, the shadow and the frame fill.
struct PaletteColours {
  Rgba styles{100, 50, 0, 255};       // text style commands: brown
  Rgba characters{0, 0, 0, 255};      // typed characters: black
  Rgba symbols{0, 50, 100, 255};      // symbol letters: dark blue
  Rgba names{0, 0, 127, 255};         // declared names: navy
  Rgba wildcards{127, 0, 30, 255};    // wildcards: dark red
  Rgba background{255, 255, 255, 255};
  Rgba shadow{51, 51, 51, 255};
  Rgba frame{204, 204, 204, 255};
};
// Black labels on white on a one-bit display or when forced; on 2 to 4 bits a grey
// background and black in place of dark red and brown.
PaletteColours ChoosePaletteColours(int bitsPerPixel, bool forceMonochrome);

// Whether a command code has its work in the program (null: every code has).
using PaletteCodeCheck = std::function<bool(std::int32_t code)>;

struct PaletteDrawEnv {
  PaletteMetrics metrics;
  bool large = false;
  PaletteFonts fonts;
  PaletteColours colours;
  PaletteCodeCheck available;
};

// Whether a button does something: its code has its work, or, for a button that opens a
// sub-palette, one of the sub-palette's buttons does. A button that does nothing is drawn
// greyed and sends nothing.
bool PaletteButtonAvailable(std::int32_t code, bool large, const PaletteCodeCheck& available);
// Greys a drawn button: every other pixel row of its face washed with the background.
void GreyPaletteButton(oGraphPort& port, const Zone& zone, const PaletteDrawEnv& env);

// The face of a display-object button (0x50nn): the typeset picture of its tree, drawn here
// unless a drawer is installed in its place.
using DisplayObjFaceDrawer = std::function<void(oGraphPort&, const Zone&, std::int32_t code)>;
void SetDisplayObjFaceDrawer(DisplayObjFaceDrawer drawer);

// True while DrawPaletteGrid draws (the labels then take the palette's own fonts).
bool PaletteGridBeingDrawn();

// Erases the grid's area at the origin and draws every button.
void DrawPaletteGrid(oGraphPort& port, const PaletteGrid& grid, Point origin, const PaletteDrawEnv& env);
// One button of the grid (row, column its first cell) into the zone (port coordinates).
void DrawPaletteButton(oGraphPort& port, const PaletteGrid& grid, int row, int column,
                       const Zone& zone, const PaletteDrawEnv& env);
// The face of a cell by the kind of its code.
void DrawPaletteCell(oGraphPort& port, const PaletteCell& cell, const Zone& zone, const PaletteDrawEnv& env);
// White top and left lines and dark grey bottom and right lines of the border's width,
// inside a light grey frame.
void DrawButtonBevel(oGraphPort& port, const Zone& zone, int border, const PaletteColours& colours);
// The colour of a 3-3-2 index.
Rgba Expand332(int index);

}  // namespace calvora
