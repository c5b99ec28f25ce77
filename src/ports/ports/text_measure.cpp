// The measuring slots of every port: realised fonts at the port's scale.
#include "ports/ports/text_measure.h"

#include <algorithm>

#include "ports/ports/font_table.h"
#include "ports/ports/fonts.h"
#include "ports/ports/port.h"

namespace calvora {

namespace {

// Stands in when the font index names no cache entry: 7/16 of the scale a byte.
int StandInWidth(const oMeasurePort& port, std::string_view text) {
  return static_cast<int>(text.size()) * ((7 * port.scale + 8) / 16);
}

// The box from the text extent, for a text whose glyphs have no outline metrics.
Zone ExtentBox(const platform::RealFont& f, const platform::RealMetrics& tm, std::string_view t) {
  return Zone{0, -tm.externalLeading, f.textWidth(t), tm.ascent + tm.descent,
              (3 * tm.ascent - tm.descent) >> 2, tm.ascent};
}

Zone GlyphBoxOf(const std::vector<platform::GlyphBox>& glyphs, int resolution, int size) {
  int advance = 0, ascent = 0, descent = 0;
  for (const platform::GlyphBox& g : glyphs) {
    advance += g.cellIncX;
    ascent = std::max(ascent, g.originY);
    descent = std::max(descent, g.blackHeight - g.originY);
  }
  int left = glyphs.empty() ? 0 : std::min(0, glyphs.front().originX);
  int right = advance;
  if (!glyphs.empty()) {
    const platform::GlyphBox& last = glyphs.back();
    if (last.cellIncX < last.blackWidth) {
      right = advance - last.cellIncX + last.blackWidth;
      if (last.originX < 0) right += last.originX;
    }
  }
  int em = (resolution * size + 8) / 16;
  return Zone{left, 0, right, ascent + descent, ascent - (em + 2) / 4, ascent};
}

}  // namespace

int MeasureStringWidth(oMeasurePort& port, std::string_view text, int font) {
  platform::RealFont* f = EnsureFontAt(font, port.scale, 0);
  if (!f) return StandInWidth(port, text);
  return f->textWidth(text);
}

void MeasureStringSize(oMeasurePort& port, std::string_view text, int font, Zone* out) {
  platform::RealFont* f = EnsureFontAt(font, port.scale, 0);
  if (!f) {
    FontMetrics m = SyntheticFontMetrics(12, port.scale);
    *out = Zone{0, 0, StandInWidth(port, text), m.ascent + m.descent, m.ascent - m.height / 4,
                m.ascent};
    return;
  }
  const FontKey& key = *FontKeyOf(font);
  std::vector<platform::GlyphBox> glyphs;
  if (f->glyphBoxes(text, &glyphs)) *out = GlyphBoxOf(glyphs, key.resolution, key.size);
  else *out = ExtentBox(*f, key.tm, text);
}

int MeasureStringMetrics(oMeasurePort& port, std::string_view text, int font, int* left,
                         int* right, int* italic) {
  Zone z;
  MeasureStringSize(port, text, font, &z);
  const int a = z.extra;
  const int weight = text.empty() ? 1 : ItalicWeight(static_cast<unsigned char>(text.back()));
  int correction = ((weight - 1) * a + 4) / 8;
  int l = z.left;
  const FontKey* key = FontKeyOf(font);
  const bool isItalic = key && (key->style & kStyleItalic);
  if (isItalic) {
    l += (a + 2) / 4;
    correction += ((a + 2) / 4) / 4;
  }
  if (left) *left = l;
  if (right) *right = z.right;
  if (italic) *italic = correction;
  return isItalic ? correction : 0;
}

}  // namespace calvora
