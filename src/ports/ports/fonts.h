// The OS font table (every face the program may name, and seven standard fonts chosen from
// it) and the font cache (a face with a size and a style, realised on demand). Text slots
// of the ports take font cache indices.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/surfaces/fonts.h"
#include "ports/ports/font_cache.h"

namespace calvora {

// A text style: face name, size in points, bold, italic and underline bytes, two spare bytes.
struct StyleRecord {
  char face[32] = {};
  std::int32_t size = 12;
  std::uint8_t bold = 0;
  std::uint8_t italic = 0;
  std::uint8_t underline = 0;
  std::uint8_t spare[2] = {};
};

inline constexpr int kStyleBold = 1;
inline constexpr int kStyleItalic = 2;
inline constexpr int kStyleUnderline = 4;
inline constexpr int kMaxLiveFonts = 253;

// The identity and the current realisation of a cache entry.
struct FontKey {
  int index = 0;       // font-table index of the face
  int resolution = 0;  // port scale realised for (0: the screen scale)
  int size = 12;       // points
  int escapement = 0;  // tenths of a degree
  int style = 0;       // kStyleBold | kStyleItalic | kStyleUnderline
  platform::RealMetrics tm;
};

// Makes the table from the installed faces (or from the faces given, for tests) and chooses
// the standard fonts.
void MakeFontTable();
void MakeFontTableFrom(const std::vector<platform::FaceInfo>& faces);
// Makes the cache and sets the default font and its line height (Ports()).
void InitFontCache();
void DestroyFontTable();

// Lookups.
int FontIndexOfFace(const char* face);  // null: the default GUI font
int FontIndexOfName(const char* face);  // null: -1
int SymbolFontIndex();
int StandardFont(int kind);  // kinds 0-6
char FontKindOfName(const char* face);
int FacePosition(const char* face);  // in face-name order; -1 when absent
const platform::FaceInfo* FaceAt(int n);
const platform::FaceInfo* FaceOfIndex(int index);
// The notebook setting that prefers the alternative symbol face.
void SetUseAlternativeSymbolFace(bool on);

// Cache entries.
int FontForStyle(const StyleRecord& style);
// Called by the typeset display and the editor around style changes; nothing to do here.
inline void PrepareFontStyle(StyleRecord*) {}
inline void UseFontStyle(const StyleRecord*) {}
int FontForKind(char letter);
void GetFontStyle(int index, StyleRecord* out);
int FindOrAddFontEntry(const FontKey& key, int size);
// The realised font of the entry at the resolution and escapement (realised when needed).
platform::RealFont* EnsureFontAt(int index, int resolution, int escapement);
const FontKey* FontKeyOf(int index);
// The font's own metrics at the scale: {height, ascent, descent, height + external leading,
// height / 2, (height + 2) / 4}.
FontMetrics TextMetricsOf(int index, int scale);
int FontCacheSize();
int LiveFontCount();
bool HasLiveFont(int index);

// Word-break class of a byte: 0 letters, 1 digits and @ `, 3 tab and space, 2 others.
int CharClassOf(unsigned char c);
// Italic weight of a byte: 0, 1 or 2.
int ItalicWeight(unsigned char c);
int SystemCharset();
bool IsLeadByte(unsigned char c);

// The number of leading bytes of the text that fit in the width at the screen scale (a
// character counts when its middle fits); never ends between a lead byte and its trail byte.
int FitTextChars(std::string_view text, int font, int width);
// Width of the first n bytes (a character cut by n is taken whole) at the screen scale.
int TextWidthUpTo(std::string_view text, int font, int n);
// The face of the n-th face in face-name order into the record ("???" when none).
void GetFontName(int n, StyleRecord* style);

// PostScript naming.
struct PostScriptFont {
  std::string name;
  int size = 12;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  char kind = 'i';  // 's' for the Symbol face
};
PostScriptFont GetPostScriptFont(int index);
// The standard name for a face by its leading characters and the style (empty when the face
// names none of the standard families).
std::string PostScriptNameFromFace(std::string_view face, bool bold, bool italic);
// The PostScript name (name ID 6) of a font file's naming table: bounds-checked, UTF-16
// records decoded, at most 49 characters; empty when there is none.
std::string ReadPostScriptName(std::string_view nameTable);

}  // namespace calvora
