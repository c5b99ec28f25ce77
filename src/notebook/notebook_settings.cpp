#include "notebook/notebook_settings.h"

#include <algorithm>
#include <cstring>

#include "core/resstrings.h"
#include "notebook/notebook_hooks.h"

namespace calvora {
namespace {

constexpr int kFaceBytes = sizeof(NotebookSettings::mathFamily);

// Copies a text into a fixed buffer, cut to fit with its terminator.
template <std::size_t N>
void CopyText(char (&out)[N], const char* text) {
  const char* from = text ? text : "";
  std::size_t n = std::min(std::strlen(from), N - 1);
  std::memset(out, 0, N);
  std::memcpy(out, from, n);
}

void FontsOfStyle(const NotebookSettings& s, const char* face, bool bold, bool italic,
                  std::int32_t (&out)[kSizeLevels]) {
  const std::int32_t sizes[kSizeLevels] = {s.mainSize, s.smallSize, s.minSize};
  for (int i = 0; i < kSizeLevels; ++i)
    out[i] = FontHooks().FontForStyle(face, sizes[i], bold, italic, false);
}

}  // namespace

void ComputeNotebookFonts(NotebookSettings& s, bool checkFamily) {
  NotebookFontHooks& fonts = FontHooks();
  if (checkFamily && fonts.LanguageClass() != 'r') {
    char face[kFaceBytes] = {};
    int size = 0;
    fonts.StandardFontStyle('d', face, &size);
    face[kFaceBytes - 1] = 0;
    if (fonts.FontKindOfName(s.mathFamily) != fonts.FontKindOfName(face))
      CopyText(s.mathFamily, face);
  }
  bool italic = s.italicVars != 0;
  FontsOfStyle(s, s.mathFamily, false, false, s.plainFonts);
  FontsOfStyle(s, s.mathFamily, false, italic, s.varFonts);
  FontsOfStyle(s, s.mathFamily, true, italic, s.boldFonts);
  FontsOfStyle(s, "Symbol", false, false, s.symbolFonts);
  Zone box = fonts.MeasureText("0123456789", s.plainFonts[0]);
  s.tallDigits = box.bottom > box.top + box.extra ? 1 : 0;
}

void DefaultNotebookSettings(NotebookSettings& settings) {
  NotebookFontHooks& fonts = FontHooks();
  fonts.ResetStyleTable();
  char face[kFaceBytes] = {};
  int s = 12;
  fonts.StandardFontStyle('t', face, &s);
  face[kFaceBytes - 1] = 0;
  NotebookSettings d;
  CopyText(d.mathFamily, face);
  d.mainSize = (3 * s - 7) / 2;
  d.smallSize = s;
  d.minSize = 2 * s / 3 + 2;
  d.italicVars = 0;
  ComputeNotebookFonts(d, true);
  CopyText(d.printHeader, GetResString(kMsgDefaultPrintHeader));
  settings = d;
}

bool IsOneLetterName(const char* name) {
  if (!name) return false;
  std::size_t n = std::strlen(name);
  while (n > 0 && name[n - 1] == '\'') --n;
  if (n == 1) return true;
  // A double-byte character of the code page is one character.
  auto lead = static_cast<unsigned char>(name[0]);
  return n == 2 && lead >= 0x81 && lead <= 0xFE;
}

}  // namespace calvora
