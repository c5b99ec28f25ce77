#include "editing/palettes/palette_fonts.h"

#include "ports/ports/fonts.h"

namespace calvora {

namespace {

int FontOf(int face, int size, int style) {
  FontKey key;
  key.index = face;
  key.size = size;
  key.style = style;
  return FindOrAddFontEntry(key, size);
}

}  // namespace

PaletteFonts MakePaletteFonts(bool large, char languageClass) {
  PaletteFonts f;
  int standard = StandardFont(0);
  int times = FontIndexOfFace("Times New Roman");
  f.labelSize = large ? 24 : 12;
  f.label = FontOf(times, f.labelSize, 0);
  int symbolFace = SymbolFontIndex();
  f.symbol = FontOf(symbolFace > 0 ? symbolFace : times, f.labelSize, 0);
  f.button = FontOf(standard, large ? 48 : 16, 0);
  f.big = FontOf(standard, 36, 0);
  f.bigBold = FontOf(standard, 36, kStyleBold);
  // The header face: "Small Fonts" (its stand-in) for the language classes 'r' and 'w', else
  // the standard face in bold. Its size is held to what fits the one-row header with the
  // baseline one unit above the bottom: 7 (16) or 22 points would not.
  const int headerPoints = large ? 14 : 7;
  int face = standard, style = kStyleBold;
  if (languageClass == 'r' || languageClass == 'w') {
    int small = FontIndexOfName("Small Fonts");
    face = small > 0 ? small : FontIndexOfFace("Arial");
    style = 0;
  }
  f.header = FontOf(face, headerPoints, style);
  f.headerUnderlined = FontOf(face, headerPoints, style | kStyleUnderline);
  f.small = FontOf(standard, large ? 16 : 10, 0);
  return f;
}

}  // namespace calvora
