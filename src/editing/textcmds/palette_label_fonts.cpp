#include "editing/textcmds/palette_label_fonts.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "display/objects/style_table.h"
#include "editing/palettes/palette_draw.h"
#include "ports/ports/fonts.h"

namespace calvora {

namespace {

constexpr int kFurtherStyle = 16;
constexpr int kFurtherPoints = 24;

int MakeLabelFont(std::string_view face, int points, bool bold) {
  StyleRecord request;
  std::memcpy(request.face, face.data(), std::min(face.size(), sizeof request.face - 1));
  request.size = points;
  request.bold = bold ? 1 : 0;
  return FontForStyle(request);
}

PaletteLabelFonts Make() {
  PaletteLabelFonts f;
  f.settings.levelPoints[0] = 14, f.settings.levelPoints[1] = 10, f.settings.levelPoints[2] = 9;
  MakeDisplayFonts(f.settings, "Times");
  const dobj::StyleRecord& entry = dobj::StyleEntry(kFurtherStyle);
  std::string_view face = entry.face();
  if (face.empty() || face == "*" || face == "?") face = "Times";
  const int points = entry.size > 0 ? entry.size : kFurtherPoints;
  for (int level = 0; level < kDisplayLevels; ++level) {
    f.further[0][level] = MakeLabelFont(face, points, true);
    f.further[1][level] = MakeLabelFont(face, points, false);
    f.further[2][level] = MakeLabelFont("Symbol", points, false);
  }
  return f;
}

}  // namespace

const PaletteLabelFonts& UsePaletteFonts() {
  static const PaletteLabelFonts fonts = Make();
  return fonts;
}

bool PaletteDrawingFonts(PaletteFontSets* out) {
  if (!PaletteGridBeingDrawn()) return false;
  const PaletteLabelFonts& f = UsePaletteFonts();
  if (out) {
    for (int level = 0; level < kDisplayLevels; ++level) {
      out->mathFonts[level] = f.settings.fonts[kPlainFonts][level];
      out->symbolFonts[level] = f.settings.fonts[kSymbolFonts][level];
    }
  }
  return true;
}

}  // namespace calvora
