#include "display/display_settings.h"

#include <cstring>

#include "core/current_state.h"
#include "core/notebook_settings.h"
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

namespace {

bool FontsComputed(const NotebookSettings& s) {
  for (int l = 0; l < kSizeLevels; ++l)
    if (s.plainFonts[l] || s.varFonts[l] || s.boldFonts[l] || s.symbolFonts[l]) return true;
  return false;
}

}  // namespace

DisplaySettings DisplaySettingsOf(const NotebookSettings& s) {
  DisplaySettings d = DefaultDisplaySettings();
  if (s.mainSize > 0 && s.smallSize > 0 && s.minSize > 0) {
    d.levelPoints[0] = s.mainSize;
    d.levelPoints[1] = s.smallSize;
    d.levelPoints[2] = s.minSize;
  }
  if (FontsComputed(s)) {
    for (int l = 0; l < kDisplayLevels; ++l) {
      d.fonts[kPlainFonts][l] = s.plainFonts[l];
      d.fonts[kVarFonts][l] = s.varFonts[l];
      d.fonts[kBoldFonts][l] = s.boldFonts[l];
      d.fonts[kSymbolFonts][l] = s.symbolFonts[l];
    }
  }
  d.autoHide = s.autoHide != 0;
  d.tallDigits = s.tallDigits != 0;
  d.useCymbol = s.useCymbol != 0;
  // The Symbol characters then come from three fonts of the face "Cymbol".
  ApplySymbolFace(d);
  d.showStepDetails = s.showStepDetails != 0;
  // Mode 1 is read as 3 (icons always shown).
  d.iconMode = s.iconMode == 1 ? 3 : s.iconMode;
  d.showRuler = s.showRuler != 0;
  if (s.textWidth > 0) d.textWidth = s.textWidth;
  return d;
}

DisplaySettings CurrentDisplaySettings() {
  if (const NotebookSettings* s = Cur().curSettings) return DisplaySettingsOf(*s);
  // The font cache is emptied when the graphics shut down, so the defaults' fonts are looked
  // up again each time: font numbers kept from before would name other fonts or none.
  DisplaySettings d = DefaultDisplaySettings();
  MakeDisplayFonts(d, "Times");
  return d;
}

}  // namespace calvora
