// The font cache: entries pairing a face with a size and a style, realised on demand, at most
// kMaxLiveFonts realised at once.
#include <algorithm>
#include <cstring>

#include "ports/ports/font_table.h"
#include "ports/ports/fonts.h"
#include "ports/ports/graphics_init.h"
#include "ports/ports/port.h"

namespace calvora {

namespace {

FontCacheEntry* EntryAt(int index) {
  FontCache& c = TheFontCache();
  if (index < 0 || index >= static_cast<int>(c.entries.size())) return nullptr;
  return &c.entries[index];
}

// Em height in pixels of a size at a resolution: -lfHeight of the realised font.
int PixelSize(int size, int resolution) {
  int screen = Display().screenScale > 0 ? Display().screenScale : 21;
  long long lf = (-(static_cast<long long>(size) * resolution * 48 / screen) - 47) / 48;
  return lf < 0 ? static_cast<int>(-lf) : 1;
}

void RealizeFont(const FontKey& wanted, int index) {
  FontCache& c = TheFontCache();
  FontCacheEntry& e = c.entries[index];
  FontKey key = wanted;
  if (key.resolution == 0) key.resolution = Display().screenScale;
  const platform::FaceInfo* face = FaceOfIndex(key.index);
  if (!face) face = FaceOfIndex(FontTable().osFonts[0]);
  platform::FontRequest request;
  request.face = face ? face->name : std::string();
  request.pixelSize = PixelSize(key.size, key.resolution);
  request.bold = key.style & kStyleBold;
  request.italic = key.style & kStyleItalic;
  request.underline = key.style & kStyleUnderline;
  request.symbol = face && face->charset == platform::kSymbolCharset;
  request.escapement = key.escapement;
  auto font = std::make_unique<platform::RealFont>(request);
  key.tm = font->metrics();
  const bool hadFont = e.font != nullptr;
  e.font = std::move(font);
  if (!hadFont) {
    c.mru.push_front(index);
    if (static_cast<int>(c.mru.size()) > kMaxLiveFonts) {
      int evicted = c.mru.back();
      c.mru.pop_back();
      c.entries[evicted].font.reset();
    }
  }
  e.key = key;
  c.highestRealised = std::max(c.highestRealised, index);
}

}  // namespace

FontCache& TheFontCache() {
  static FontCache cache;
  return cache;
}

void InitFontCache() {
  FontCache& c = TheFontCache();
  c.entries.clear();
  c.entries.reserve(8);
  c.mru.clear();
  c.highestRealised = -1;
  PortGlobals& g = Ports();
  g.defaultFont = FontForKind('d');
  g.defaultLineHeight = GetFontMetrics(g.defaultFont, Display().screenScale).lineHeight;
}

void DestroyFontTable() {
  FontCache& c = TheFontCache();
  c.entries.clear();
  c.mru.clear();
  c.highestRealised = -1;
  delete FontTablePtr();
  FontTablePtr() = nullptr;
}

int FindOrAddFontEntry(const FontKey& key, int size) {
  FontCache& c = TheFontCache();
  for (std::size_t i = 0; i < c.entries.size(); ++i) {
    const FontKey& k = c.entries[i].key;
    if (k.index == key.index && k.size == key.size && k.style == key.style) return static_cast<int>(i);
  }
  FontCacheEntry e;
  e.key = key;
  e.pointSize = size;
  e.cachedScale = -1;
  c.entries.push_back(std::move(e));
  return static_cast<int>(c.entries.size()) - 1;
}

platform::RealFont* EnsureFontAt(int index, int resolution, int escapement) {
  FontCacheEntry* e = EntryAt(index);
  if (!e) return nullptr;
  int res = resolution ? resolution : Display().screenScale;
  if (!e->font || e->key.resolution != res || e->key.escapement != escapement) {
    FontKey key = e->key;
    key.resolution = res;
    key.escapement = escapement;
    RealizeFont(key, index);
  }
  return e->font.get();
}

const FontKey* FontKeyOf(int index) {
  FontCacheEntry* e = EntryAt(index);
  return e ? &e->key : nullptr;
}

int FontForStyle(const StyleRecord& style) {
  char face[sizeof style.face + 1] = {};
  std::memcpy(face, style.face, sizeof style.face);
  FontKey key;
  key.index = FontIndexOfFace(face[0] ? face : nullptr);
  key.resolution = Display().screenScale;
  key.size = std::max<int>(style.size, 4);
  key.escapement = 0;
  key.style = (style.bold ? kStyleBold : 0) | (style.italic ? kStyleItalic : 0) |
              (style.underline ? kStyleUnderline : 0);
  int index = FindOrAddFontEntry(key, key.size);
  if (!TheFontCache().entries[index].font) EnsureFontAt(index, key.resolution, 0);
  return index;
}

int FontForKind(char letter) {
  int kind;
  switch (letter) {
    case 'c':
    case 'f': kind = 1; break;
    case 'd': kind = 0; break;
    case 'h': kind = 2; break;
    case 'p': kind = 6; break;
    case 's': kind = 3; break;
    case 'v': kind = 4; break;
    default: kind = 5; break;
  }
  FontKey key;
  key.index = StandardFont(kind);
  if (key.index <= 0) key.index = StandardFont(0);
  key.resolution = Display().screenScale;
  key.size = 12;
  return FindOrAddFontEntry(key, 12);
}

void GetFontStyle(int index, StyleRecord* out) {
  *out = StyleRecord{};
  FontCacheEntry* e = EntryAt(index);
  if (!e) return;
  out->size = e->key.size;
  out->bold = (e->key.style & kStyleBold) != 0;
  out->italic = (e->key.style & kStyleItalic) != 0;
  out->underline = (e->key.style & kStyleUnderline) != 0;
  const platform::FaceInfo* face = FaceOfIndex(e->key.index);
  if (!face) face = FaceOfIndex(StandardFont(2));
  if (face)
    std::memcpy(out->face, face->name.data(), std::min(face->name.size(), sizeof out->face - 1));
}

FontMetrics SyntheticFontMetrics(int p, int s) {
  int q = (p * s + 8) / 16;
  int a = q + q / 8;
  int d = (a + 2) / 4;
  return FontMetrics{a, a - d, d, a + d / 2, a / 2, d};
}

FontMetrics GetFontMetrics(int index, int scale) {
  FontCacheEntry* e = EntryAt(index);
  if (!e) return SyntheticFontMetrics(12, scale);
  if (scale == e->cachedScale) return e->metrics;
  EnsureFontAt(index, scale, 0);
  e->cachedScale = scale;
  e->metrics = SyntheticFontMetrics(e->pointSize, scale);
  return e->metrics;
}

FontMetrics TextMetricsOf(int index, int scale) {
  platform::RealFont* f = EnsureFontAt(index, scale, 0);
  if (!f) return FontMetrics{};
  const platform::RealMetrics& tm = TheFontCache().entries[index].key.tm;
  return FontMetrics{tm.height, tm.ascent, tm.descent, tm.height + tm.externalLeading,
                     tm.height / 2, (tm.height + 2) / 4};
}

int FontCacheSize() { return static_cast<int>(TheFontCache().entries.size()); }

int LiveFontCount() {
  int n = 0;
  for (const FontCacheEntry& e : TheFontCache().entries) n += e.font != nullptr;
  return n;
}

bool HasLiveFont(int index) {
  FontCacheEntry* e = EntryAt(index);
  return e && e->font;
}

namespace {

std::size_t NextBoundary(std::string_view t, std::size_t i) {
  return IsLeadByte(static_cast<unsigned char>(t[i])) && i + 1 < t.size() ? i + 2 : i + 1;
}

}  // namespace

int FitTextChars(std::string_view text, int font, int width) {
  platform::RealFont* f = EnsureFontAt(font, Display().screenScale, 0);
  if (!f || text.empty()) return 0;
  std::size_t n = 0, before = 0;
  int previous = 0, cx = 0, half = 0;
  while (n < text.size()) {
    before = n;
    n = NextBoundary(text, n);
    cx = f->textWidth(text.substr(0, n));
    half = (cx - previous) / 2;
    if (width < cx - half) break;
    previous = cx;
  }
  // A character whose middle does not fit is not counted: fall back to the boundary before it.
  if (cx - half >= width) n = before;
  return static_cast<int>(n);
}

int TextWidthUpTo(std::string_view text, int font, int n) {
  platform::RealFont* f = EnsureFontAt(font, Display().screenScale, 0);
  if (!f || n <= 0) return 0;
  std::size_t end = 0;
  while (end < text.size() && end < static_cast<std::size_t>(n)) end = NextBoundary(text, end);
  return f->textWidth(text.substr(0, end));
}

}  // namespace calvora
