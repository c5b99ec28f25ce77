#include "shell/text_search.h"

#include "platform/system/codepage.h"

namespace calvora {

const char* CharNextMb(const char* p) {
  if (*p == '\0') return p;
  if (platform::IsAnsiLeadByte(static_cast<unsigned char>(*p)) && p[1] != '\0') return p + 2;
  return p + 1;
}

const char* FindCharMb(const char* text, char ch) {
  if (!text) return nullptr;
  for (const char* p = text; *p; p = CharNextMb(p))
    if (*p == ch) return p;
  return nullptr;
}

const char* FindLastCharMb(const char* text, char ch) {
  if (!text) return nullptr;
  const char* last = nullptr;
  for (const char* p = text; *p; p = CharNextMb(p))
    if (*p == ch) last = p;
  return last;
}

}  // namespace calvora
