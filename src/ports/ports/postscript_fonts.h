// The fonts of the PostScript document being written, and the glyph names of the Symbol
// encoding.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace calvora {

// A font the document uses: its font cache index, kind ('s' Symbol family, 'i' otherwise)
// and PostScript name.
struct PSFontEntry {
  int fontIndex = 0;
  char kind = 'i';
  std::string name;
};

// Adds the font unless an entry with the same index or the same name exists; the newest
// entry comes first.
void AddPSFont(int fontIndex);
// Empties the list.
void FreePSFonts();
// The list, newest first.
const std::vector<PSFontEntry>& PSFontList();

// True when the name is a bare PostScript name token (printable, no delimiters or blanks).
bool IsPostScriptNameToken(std::string_view name);
// The glyph name of a byte in the Symbol encoding; null for bytes without one.
const char* SymbolGlyphName(unsigned char code);
// The text as the inside of a PostScript string: ( ) and \ get a backslash, every byte
// below 32 or above 126 becomes a backslash and three octal digits.
std::string EscapePostScriptString(std::string_view text);

}  // namespace calvora
