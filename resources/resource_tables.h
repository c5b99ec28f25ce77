// Tables compiled from resources/ at build time (see tools/resgen.cpp).
#pragma once
#include <cstddef>

namespace calvora::resources {

// One string-table text, in the ANSI code page (CP949), not NUL-terminated in `size`.
struct StringEntry {
  long number;
  const char* text;
  std::size_t size;
};
extern const StringEntry kStringTable[];  // sorted by number
extern const unsigned kStringTableSize;

// Any other resource file, by its name relative to resources/ (for example "menus/main.txt").
struct EmbeddedFile {
  const char* name;
  const char* data;
  std::size_t size;
};
extern const EmbeddedFile kEmbeddedFiles[];  // ended by a row with a null name

// The string-table entry with that number, or nullptr.
const StringEntry* FindString(long number);
// The embedded file with that name, or nullptr.
const EmbeddedFile* FindEmbedded(const char* name);

}  // namespace calvora::resources
