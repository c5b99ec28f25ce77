#include "display/display_settings.h"

#include <cstring>

#include "ports/ports/fonts.h"

namespace calvora {

namespace {

int MakeFont(const char* face, int points, bool bold, bool italic) {
  StyleRecord style;
  std::strncpy(style.face, face, sizeof style.face - 1);
  style.size = points;
  style.bold = bold ? 1 : 0;
  style.italic = italic ? 1 : 0;
  return FontForStyle(style);
}

void MakeSymbolSet(DisplaySettings& s, const char* face) {
  for (int level = 0; level < kDisplayLevels; ++level)
    s.fonts[kSymbolFonts][level] = MakeFont(face, s.levelPoints[level], false, false);
}

}  // namespace

void MakeDisplayFonts(DisplaySettings& s, const char* face) {
  for (int level = 0; level < kDisplayLevels; ++level) {
    int p = s.levelPoints[level];
    s.fonts[kPlainFonts][level] = MakeFont(face, p, false, false);
    s.fonts[kVarFonts][level] = MakeFont(face, p, false, true);
    s.fonts[kBoldFonts][level] = MakeFont(face, p, true, false);
  }
  MakeSymbolSet(s, s.useCymbol ? "Cymbol" : "Symbol");
}

void ApplySymbolFace(DisplaySettings& s) {
  if (s.useCymbol) MakeSymbolSet(s, "Cymbol");
}

const DisplaySettings& DefaultDisplaySettings() {
  static const DisplaySettings defaults = [] {
    DisplaySettings s;
    MakeDisplayFonts(s, "Times");
    return s;
  }();
  return defaults;
}

}  // namespace calvora
