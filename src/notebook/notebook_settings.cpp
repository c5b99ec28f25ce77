#include "notebook/notebook_settings.h"

#include <cstring>

#include "core/text/language_class.h"
#include "core/code_page_copy.h"
#include "core/text/resstrings.h"
#include "display/objects/style_table.h"
#include "notebook/notebook_services.h"
#include "ports/ports/fonts.h"
#include "ports/ports/port.h"

namespace calvora {
namespace {

constexpr int kFaceBytes = sizeof(NotebookSettings::mathFamily);
static_assert(kFaceBytes == sizeof(StyleRecord::face), "a settings face is a style face");

// Copies a text into a fixed buffer, cut to fit with its terminator; the rest of the
// buffer is cleared, so that a stored record holds no stale bytes.
template <std::size_t N>
void CopyText(char (&out)[N], const char* text) {
  std::memset(out, 0, N);
  CopyStringCut(out, N, text ? text : "");
}

// The face and point size of a standard font of the ports by letter ('t' standard text, 'd'
// default text).
int StandardFontStyle(char letter, char (&face)[kFaceBytes]) {
  StyleRecord style;
  GetFontStyle(FontForKind(letter), &style);
  std::memcpy(face, style.face, kFaceBytes);
  face[kFaceBytes - 1] = 0;
  return style.size;
}

// The font-cache index of a face at a size and style, made when needed.
int FontOfStyle(const char* face, int size, bool bold, bool italic) {
  StyleRecord style;
  CopyText(style.face, face);
  style.size = size;
  style.bold = bold;
  style.italic = italic;
  return FontForStyle(style);
}

// The ink box of a text in a font, measured by the ports' measuring port (empty without one).
Zone MeasureText(const char* text, int font) {
  Zone box{};
  if (oMeasurePort* port = Ports().measurePort) port->stringSize(text, font, &box);
  return box;
}

void FontsOfStyle(const NotebookSettings& s, const char* face, bool bold, bool italic,
                  std::int32_t (&out)[kSizeLevels]) {
  const std::int32_t sizes[kSizeLevels] = {s.mainSize, s.smallSize, s.minSize};
  for (int i = 0; i < kSizeLevels; ++i) out[i] = FontOfStyle(face, sizes[i], bold, italic);
}

}  // namespace

void ComputeNotebookFonts(NotebookSettings& s, bool checkFamily) {
  if (checkFamily && GetLanguageClass() != 'r') {
    char face[kFaceBytes] = {};
    StandardFontStyle('d', face);
    if (FontKindOfName(s.mathFamily) != FontKindOfName(face)) CopyText(s.mathFamily, face);
  }
  bool italic = s.italicVars != 0;
  FontsOfStyle(s, s.mathFamily, false, false, s.plainFonts);
  FontsOfStyle(s, s.mathFamily, false, italic, s.varFonts);
  FontsOfStyle(s, s.mathFamily, true, italic, s.boldFonts);
  FontsOfStyle(s, "Symbol", false, false, s.symbolFonts);
  Zone box = MeasureText("0123456789", s.plainFonts[0]);
  s.tallDigits = box.bottom > box.top + box.extra ? 1 : 0;
}

void SizesFromTextFont(NotebookSettings& s, int textSize) {
  s.mainSize = (3 * textSize - 7) / 2;
  s.smallSize = textSize;
  s.minSize = 2 * textSize / 3 + 2;
}

void DefaultNotebookSettings(NotebookSettings& settings) {
  dobj::ResetStyleTable();
  char face[kFaceBytes] = {};
  int size = StandardFontStyle('t', face);
  NotebookSettings d;
  CopyText(d.mathFamily, face);
  SizesFromTextFont(d, size);
  d.italicVars = 0;
  ComputeNotebookFonts(d, true);
  CopyText(d.printHeader, GetResString(kMsgDefaultPrintHeader));
  settings = d;
}

}  // namespace calvora
