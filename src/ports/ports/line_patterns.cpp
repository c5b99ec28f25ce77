#include "ports/ports/line_patterns.h"

#include <cstdlib>
#include <map>
#include <string>

#include "resource_tables.h"

namespace calvora {

int SegmentDirection(int dx, int dy) {
  int adx = std::abs(dx), ady = std::abs(dy);
  if (5 * adx < 2 * ady) return 3;
  if (2 * adx < 5 * ady) return dy < 0 ? 1 : 0;
  return 2;
}

int LinePatternId(int style, int direction) {
  int base = style == 1 ? 8 : style == 2 ? 4 : 12;
  return 512 + base + direction;
}

platform::Pattern8 LoadPattern(int id) {
  platform::Pattern8 p;
  std::string name = "patterns/" + std::to_string(id) + ".txt";
  const resources::EmbeddedFile* f = resources::FindEmbedded(name.c_str());
  if (!f) return p;
  int row = 0, col = 0;
  for (std::size_t i = 0; i < f->size && row < 8; ++i) {
    char c = f->data[i];
    if (c == '#' || c == '.') {
      if (col < 8 && c == '#') p.rows[row] |= static_cast<std::uint8_t>(0x80 >> col);
      ++col;
    } else if (c == '\n') {
      if (col > 0) ++row;
      col = 0;
    }
  }
  return p;
}

const platform::Pattern8& LinePattern(int style, int direction) {
  static std::map<int, platform::Pattern8> cache;
  int id = LinePatternId(style, direction);
  auto it = cache.find(id);
  if (it == cache.end()) it = cache.emplace(id, LoadPattern(id)).first;
  return it->second;
}

}  // namespace calvora
