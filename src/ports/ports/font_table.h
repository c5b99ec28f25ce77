// Inside the font module: the state of the OS font table and the font cache.
#pragma once
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ports/ports/fonts.h"

namespace calvora {

struct OSFontTable {
  std::map<int, platform::FaceInfo> faces;  // by index, from 1
  std::map<std::string, int> byName;        // iterated in face-name order
  int systemCharset = platform::kHangulCharset;
  int osFonts[7] = {};
  int lastIndex = 0;
  int symbolFallback = -1;
  bool useAlternativeSymbol = false;
};

struct FontCacheEntry {
  FontMetrics metrics;
  FontKey key;
  int cachedScale = -1;
  int pointSize = 12;
  std::unique_ptr<platform::RealFont> font;
};

struct FontCache {
  std::vector<FontCacheEntry> entries;
  std::deque<int> mru;  // most recently realised first, at most kMaxLiveFonts
  int highestRealised = -1;
};

OSFontTable*& FontTablePtr();
OSFontTable& FontTable();
FontCache& TheFontCache();

}  // namespace calvora
