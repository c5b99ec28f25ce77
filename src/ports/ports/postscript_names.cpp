// PostScript names of the fonts, for Encapsulated PostScript.
#include <cstring>
#include <string>

#include "core/errors.h"
#include "ports/ports/font_table.h"
#include "ports/ports/fonts.h"

namespace calvora {

namespace {

struct NameRow {
  char letter;
  const char* names[4];  // plain, italic only, bold only, bold and italic
};
const NameRow kNames[] = {
    {'B', {"Bookman-Light", "Bookman-LightItalic", "Bookman-Demi", "Bookman-DemiItalic"}},
    {'C', {"Courier", "Courier-Oblique", "Courier-Bold", "Courier-BoldOblique"}},
    {'H', {"Helvetica", "Helvetica-Oblique", "Helvetica-Bold", "Helvetica-BoldOblique"}},
    {'N',
     {"NewCenturySchlbk-Roman", "NewCenturySchlbk-Italic", "NewCenturySchlbk-Bold",
      "NewCenturySchlbk-BoldItalic"}},
    {'S', {"Symbol", "Symbol", "Symbol", "Symbol"}},
    {'T', {"Times-Roman", "Times-Italic", "Times-Bold", "Times-BoldItalic"}},
};

// Face prefixes in the order they are tested.
struct Prefix {
  const char* prefix;
  char letter;
};
const Prefix kPrefixes[] = {{"Book", 'B'},    {"Courier", 'C'}, {"Fixedsys", 'C'},
                            {"MS Sans Serif", 'H'}, {"Helv", 'H'}, {"Arial", 'H'},
                            {"System", 'H'},  {"Century", 'N'}, {"Symbol", 'S'},
                            {"MS Serif", 'T'}, {"Times", 'T'},  {"Roman", 'T'},
                            {"Tms Rmn", 'T'}};

// Installed families that stand for one of the standard fonts.
struct FamilyLetter {
  const char* family;
  char letter;
};
const FamilyLetter kFamilies[] = {
    {"Liberation Serif", 'T'}, {"Nimbus Roman", 'T'},   {"Liberation Sans", 'H'},
    {"Nimbus Sans", 'H'},      {"Liberation Mono", 'C'}, {"Nimbus Mono PS", 'C'},
    {"Standard Symbols PS", 'S'}, {"URW Bookman", 'B'}, {"C059", 'N'},
};

std::string NameFor(char letter, bool bold, bool italic) {
  for (const NameRow& row : kNames)
    if (row.letter == letter) return row.names[(bold ? 2 : 0) + (italic ? 1 : 0)];
  return std::string();
}

// A name safe to write into PostScript: printable ASCII without delimiters or blanks.
std::string PostScriptSafe(std::string_view name) {
  std::string out;
  for (char c : name) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u <= 32 || u >= 127 || std::strchr("()<>[]{}/%", c)) continue;
    out += c;
  }
  return out.substr(0, 49);
}

unsigned Be16(std::string_view t, std::size_t at) {
  return static_cast<unsigned char>(t[at]) << 8 | static_cast<unsigned char>(t[at + 1]);
}

}  // namespace

std::string PostScriptNameFromFace(std::string_view face, bool bold, bool italic) {
  for (const Prefix& p : kPrefixes)
    if (face.substr(0, std::strlen(p.prefix)) == p.prefix) return NameFor(p.letter, bold, italic);
  return std::string();
}

std::string ReadPostScriptName(std::string_view table) {
  if (table.size() < 6) return std::string();
  const std::size_t count = Be16(table, 2), strings = Be16(table, 4);
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t rec = 6 + 12 * i;
    if (rec + 12 > table.size()) break;
    const unsigned platformId = Be16(table, rec), nameId = Be16(table, rec + 6);
    const std::size_t length = Be16(table, rec + 8), offset = Be16(table, rec + 10);
    if (nameId != 6) continue;
    if (strings + offset + length > table.size()) continue;
    std::string_view raw = table.substr(strings + offset, length);
    std::string name;
    if (platformId == 0 || platformId == 3) {  // UTF-16, big-endian
      for (std::size_t k = 0; k + 1 < raw.size(); k += 2) {
        unsigned ch = Be16(raw, k);
        name += ch < 128 ? static_cast<char>(ch) : '?';
      }
    } else {
      name.assign(raw);
    }
    name = PostScriptSafe(name);
    if (!name.empty()) return name;
  }
  return std::string();
}

PostScriptFont GetPostScriptFont(int index) {
  PostScriptFont out;
  const FontKey* key = FontKeyOf(index);
  if (!key) return out;
  const platform::FaceInfo* face = FaceOfIndex(key->index);
  std::string faceName = face ? face->name : std::string();
  out.kind = key->index == FontIndexOfName("Symbol") && faceName == "Symbol" ? 's' : 'i';
  out.size = key->size;
  out.bold = key->style & kStyleBold;
  out.italic = key->style & kStyleItalic;
  out.underline = key->style & kStyleUnderline;
  // A family that stands for a standard font takes its name, the style included.
  std::string family = face ? face->family : std::string();
  for (const FamilyLetter& f : kFamilies) {
    if (family != f.family) continue;
    out.name = NameFor(f.letter, out.bold, out.italic);
    out.bold = out.italic = false;
    return out;
  }
  // Else the font's own naming table.
  if (platform::RealFont* font = EnsureFontAt(index, key->resolution, 0)) {
    std::string name = ReadPostScriptName(font->fontTable("name"));
    if (!name.empty()) {
      bool styled = (name.find("Bold") != std::string::npos) == out.bold &&
                    ((name.find("Italic") != std::string::npos ||
                      name.find("Oblique") != std::string::npos) == out.italic);
      if (styled) out.bold = out.italic = false;
      out.name = name;
      return out;
    }
  }
  out.name = PostScriptNameFromFace(faceName, out.bold, out.italic);
  if (out.name.empty()) out.name = PostScriptSafe(faceName);  // an outline font keeps its face
  if (out.name.empty()) out.name = NameFor('T', out.bold, out.italic);
  return out;
}

}  // namespace calvora
