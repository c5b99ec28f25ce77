#include "editing/palettes/palette_fonts.h"

#include "ports/fonts.h"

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
  if (languageClass == 'r' || languageClass == 'w') {
    int small = FontIndexOfName("Small Fonts");
    int face = small > 0 ? small : FontIndexOfFace("Arial");
    f.header = FontOf(face, large ? 16 : 7, 0);
    f.headerUnderlined = FontOf(face, large ? 16 : 7, kStyleUnderline);
  } else {
    f.header = FontOf(standard, 36 * 2 / 3 - 2, kStyleBold);
    f.headerUnderlined = FontOf(standard, 36 * 2 / 3 - 2, kStyleBold | kStyleUnderline);
  }
  f.small = FontOf(standard, large ? 16 : 10, 0);
  return f;
}

}  // namespace calvora
