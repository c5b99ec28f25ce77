#include "resource_tables.h"

#include <algorithm>
#include <cstring>

namespace calvora::resources {

const StringEntry* FindString(long number) {
  const StringEntry* end = kStringTable + kStringTableSize;
  const StringEntry* it = std::lower_bound(
      kStringTable, end, number, [](const StringEntry& e, long n) { return e.number < n; });
  return (it != end && it->number == number) ? it : nullptr;
}

const EmbeddedFile* FindEmbedded(const char* name) {
  for (const EmbeddedFile* f = kEmbeddedFiles; f->name; ++f)
    if (std::strcmp(f->name, name) == 0) return f;
  return nullptr;
}

}  // namespace calvora::resources
