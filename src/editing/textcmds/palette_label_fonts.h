// The fonts that palette buttons and the declared-name palettes draw their typeset labels
// with, whatever the current notebook's fonts are.
#pragma once
#include "display/display_services.h"
#include "display/display_settings.h"

namespace calvora {

struct PaletteLabelFonts {
  DisplaySettings settings;              // Times plain, italic, bold and Symbol at 14, 10, 9
  int further[3][kDisplayLevels] = {};   // bold, plain and Symbol at the size of style entry 16
};

// Made at the first use: the level sizes 14, 10 and 9, and the three further sets from style
// entry 16 ("Times" at 24 points by default), all at that entry's own size.
const PaletteLabelFonts& UsePaletteFonts();
// The palette's font sets while a palette grid is being drawn; false otherwise.
bool PaletteDrawingFonts(PaletteFontSets* out);

}  // namespace calvora
