#include "ports/ports/wide_text.h"

#include <cstring>

#include "platform/system/codepage.h"

namespace calvora {

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  for (std::size_t i = 0; i < utf8.size();) {
    auto c = static_cast<unsigned char>(utf8[i]);
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    char32_t cp = extra ? c & (0x3F >> extra) : c;
    for (int k = 1; k <= extra && i + k < utf8.size(); ++k)
      cp = cp << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += 1 + extra;
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view wide) {
  std::string out;
  for (std::size_t i = 0; i < wide.size(); ++i) {
    char32_t cp = wide[i];
    if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < wide.size() && wide[i + 1] >= 0xDC00 &&
        wide[i + 1] < 0xE000) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (wide[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp < 0xE000) {
      cp = 0xFFFD;  // an unpaired surrogate
    }
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | cp >> 6));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | cp >> 12));
      out.push_back(static_cast<char>(0x80 | (cp >> 6 & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | cp >> 18));
      out.push_back(static_cast<char>(0x80 | (cp >> 12 & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp >> 6 & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

std::u16string_view WideUpToNul(const char16_t* wide, std::size_t maxUnits) {
  std::size_t n = 0;
  while (n < maxUnits && wide[n]) ++n;
  return {wide, n};
}

bool WideToAnsi(char* dest, const char16_t* wide, std::size_t destSize) {
  if (!dest || destSize == 0) return true;
  bool exact = true;
  std::string ansi = platform::Utf8ToAnsi(Utf16ToUtf8(WideUpToNul(wide, SIZE_MAX)), &exact);
  std::size_t n = ansi.size();
  bool cut = n + 1 > destSize;
  if (cut) {
    n = destSize - 1;
    // Never leave a lead byte without its trail.
    std::size_t i = 0;
    while (i < n) i += platform::IsAnsiLeadByte(static_cast<unsigned char>(ansi[i])) ? 2 : 1;
    if (i > n) --n;
  }
  std::memcpy(dest, ansi.data(), n);
  dest[n] = 0;
  return cut || !exact;
}

bool AnsiToWide(char16_t* dest, const char* text, std::size_t destSize) {
  if (!dest || destSize == 0) return true;
  std::u16string wide = Utf8ToUtf16(platform::AnsiToUtf8(text ? text : ""));
  std::size_t n = wide.size();
  bool cut = n + 1 > destSize;
  if (cut) n = destSize - 1;
  std::memcpy(dest, wide.data(), n * sizeof(char16_t));
  dest[n] = 0;
  return cut;
}

}  // namespace calvora
