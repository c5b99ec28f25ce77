#include "ports/font_cache.h"
#include "ports/port.h"
#include "ports/text_measure.h"

namespace calvora {

FontMetrics SyntheticFontMetrics(int p, int s) {
  int q = (p * s + 8) / 16;
  int a = q + q / 8;
  int d = (a + 2) / 4;
  return FontMetrics{a, a - d, d, a + d / 2, a / 2, d};
}

FontMetrics GetFontMetrics(int, int scale) { return SyntheticFontMetrics(12, scale); }

int MeasureStringWidth(oMeasurePort& port, std::string_view text, int) {
  return static_cast<int>(text.size()) * ((7 * port.scale + 8) / 16);
}

void MeasureStringSize(oMeasurePort& port, std::string_view text, int font, Zone* out) {
  FontMetrics m = GetFontMetrics(font, port.scale);
  *out = Zone{0, 0, MeasureStringWidth(port, text, font), m.ascent + m.descent,
              m.ascent - m.height / 4, m.ascent};
}

int MeasureStringMetrics(oMeasurePort& port, std::string_view text, int font, int* left,
                         int* right, int* italic) {
  Zone z;
  MeasureStringSize(port, text, font, &z);
  if (left) *left = z.left;
  if (right) *right = z.right;
  if (italic) *italic = 0;
  return 0;
}

}  // namespace calvora
