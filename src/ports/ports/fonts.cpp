// The OS font table: faces by index and by name, and the standard fonts.
#include "ports/ports/fonts.h"

#include <cstring>
#include <map>

#include "core/errors.h"
#include "ports/ports/font_table.h"

namespace calvora {

namespace {

// Face lists of the standard kinds, tried in order.
const std::vector<std::string> kKindFaces[7] = {
    {},
    {"Courier New", "Lucida Console", "Fixedsys", "Terminal", "Courier"},
    {"Arial", "Verdana", "Tahoma", "Microsoft Sans Serif", "Trebuchet MS", "Helvetica", "Helv"},
    {"Symbol", "Cymbol"},
    {},
    {"Times New Roman", "Georgia", "Palatino Linotype", "Garamond", "Times", "Tms Rmn"},
    {},
};
const int kKindStock[7] = {17, 16, 0, 0, 12, 0, 13};
const int kKindPitch[7] = {0, 0x15, 0x16, 0, 0, 0x0C, 0};

int AddFace(OSFontTable& t, const platform::FaceInfo& face) {
  int index = ++t.lastIndex;
  t.faces[index] = face;
  t.byName[face.name] = index;
  return index;
}

int FindFace(const OSFontTable& t, const std::string& name) {
  auto it = t.byName.find(name);
  return it == t.byName.end() ? 0 : it->second;
}

int ChooseStandard(OSFontTable& t, int kind) {
  for (const std::string& face : kKindFaces[kind])
    if (int index = FindFace(t, face)) return index;
  if (kKindStock[kind]) {
    std::string face = platform::StockFontFace(kKindStock[kind]);
    if (!face.empty()) {
      if (int index = FindFace(t, face)) return index;
      platform::FaceInfo empty;
      empty.name = face;
      empty.family = face;
      empty.pitchAndFamily = 0;
      return AddFace(t, empty);
    }
    CALVORA_INTERNAL_CHECK("!\"stockobj_index is not valid\"");
  }
  if (kKindPitch[kind]) {
    int last = 0;
    for (const auto& [index, face] : t.faces)
      if (face.pitchAndFamily == kKindPitch[kind]) last = index;
    if (last) return last;
  }
  if (t.osFonts[0]) return t.osFonts[0];
  if (int index = FindFace(t, "System")) return index;
  platform::FaceInfo system;
  system.name = system.family = "System";
  system.pitchAndFamily = 0x12;
  return AddFace(t, system);
}

}  // namespace

OSFontTable*& FontTablePtr() {
  static OSFontTable* table = nullptr;
  return table;
}

OSFontTable& FontTable() {
  if (!FontTablePtr()) MakeFontTable();
  return *FontTablePtr();
}

void MakeFontTable() { MakeFontTableFrom(platform::ListFontFaces()); }

void MakeFontTableFrom(const std::vector<platform::FaceInfo>& faces) {
  delete FontTablePtr();
  auto* t = new OSFontTable;
  FontTablePtr() = t;
  for (const platform::FaceInfo& face : faces) {
    int existing = FindFace(*t, face.name);
    if (existing && face.trueType) t->faces[existing] = face;
    else if (!existing) existing = AddFace(*t, face);
    if (face.charset == platform::kSymbolCharset && t->symbolFallback < 0)
      t->symbolFallback = existing;
  }
  t->systemCharset = platform::kHangulCharset;
  for (int kind = 0; kind < 7; ++kind)
    if (kind != 3) t->osFonts[kind] = ChooseStandard(*t, kind);
}

void SetUseAlternativeSymbolFace(bool on) { FontTable().useAlternativeSymbol = on; }

int SymbolFontIndex() {
  OSFontTable& t = FontTable();
  if (t.useAlternativeSymbol)
    if (int index = FindFace(t, "Cymbol")) return index;
  if (int index = FindFace(t, "Symbol")) return index;
  return t.symbolFallback;
}

int StandardFont(int kind) {
  if (kind < 0 || kind >= 7) {
    CALVORA_INTERNAL_CHECK("inx >= 0 && inx < sizeof( m_OSFonts) / sizeof( m_OSFonts)[ 0]");
    return FontTable().osFonts[0];
  }
  if (kind == 3) return SymbolFontIndex();
  return FontTable().osFonts[kind];
}

int FontIndexOfFace(const char* face) {
  OSFontTable& t = FontTable();
  if (!face) return t.osFonts[0];
  if (int index = FindFace(t, face)) return index;
  for (int kind = 0; kind < 7; ++kind) {
    for (const std::string& listed : kKindFaces[kind]) {
      if (listed != face) continue;
      if (kind != 3) return t.osFonts[kind];
      if (listed == "Cymbol") {
        int symbol = SymbolFontIndex();
        return symbol > 0 ? symbol : t.osFonts[0];
      }
      return t.osFonts[0];
    }
  }
  return t.osFonts[0];
}

int FontIndexOfName(const char* face) { return face ? FontIndexOfFace(face) : -1; }

char FontKindOfName(const char* face) {
  if (!face || face[0] == '?') return '?';
  if (std::strcmp(face, "Symbol") == 0 || std::strcmp(face, "Cymbol") == 0) return 's';
  int index = FindFace(FontTable(), face);
  if (!index) return '?';
  switch (FontTable().faces[index].charset) {
    case platform::kSymbolCharset: return 's';
    case platform::kAnsiCharset: return 'i';
    case platform::kShiftJisCharset:
    case platform::kHangulCharset:
    case platform::kRussianCharset: return 'f';
    default: return '?';
  }
}

int FacePosition(const char* face) {
  if (!face) return -1;
  const OSFontTable& t = FontTable();
  int n = 0;
  for (const auto& [name, index] : t.byName) {
    if (name == face) return n;
    ++n;
  }
  return -1;
}

const platform::FaceInfo* FaceAt(int n) {
  const OSFontTable& t = FontTable();
  if (n < 0) return nullptr;
  for (const auto& [name, index] : t.byName)
    if (n-- == 0) return &t.faces.at(index);
  return nullptr;
}

const platform::FaceInfo* FaceOfIndex(int index) {
  const OSFontTable& t = FontTable();
  auto it = t.faces.find(index);
  return it == t.faces.end() ? nullptr : &it->second;
}

void GetFontName(int n, StyleRecord* style) {
  const platform::FaceInfo* face = FaceAt(n);
  std::string name = face ? face->name : "???";
  std::memset(style->face, 0, sizeof style->face);
  std::memcpy(style->face, name.data(), std::min(name.size(), sizeof style->face - 1));
}

int SystemCharset() { return FontTable().systemCharset; }
bool IsLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

int CharClassOf(unsigned char c) {
  if (c >= 128) return c >= 0x81 && c <= 0xFE ? 0 : 2;
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return 0;
  if ((c >= '0' && c <= '9') || c == '@' || c == '`') return 1;
  if (c == '\t' || c == ' ') return 3;
  return 2;
}

int ItalicWeight(unsigned char c) {
  if (std::strchr("AL_bhk", c) && c != 0) return 0;
  if (c == 127) return 0;
  if (std::strchr("FPTVWYfvw", c) && c != 0) return 2;
  return 1;
}

}  // namespace calvora
