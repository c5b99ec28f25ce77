#include "platform/system/codepage.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>

namespace calvora::platform {
namespace {

// Windows-1252 in 0x80-0x9F; the rest of 0xA0-0xFF is Latin-1.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool IsTrailByte(unsigned char c) {
  return (c >= 0x41 && c <= 0x5A) || (c >= 0x61 && c <= 0x7A) || (c >= 0x81 && c <= 0xFE);
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// One iconv conversion descriptor, opened on first use and kept for the run.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts one whole unit (a character); false when iconv refuses it.
  bool convert(const char* in, std::size_t inSize, std::string& out) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) return false;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char buffer[16];
    char* src = const_cast<char*>(in);
    char* dst = buffer;
    std::size_t left = sizeof buffer;
    if (iconv(cd_, &src, &inSize, &dst, &left) == static_cast<std::size_t>(-1) || inSize != 0)
      return false;
    out.append(buffer, dst);
    return true;
  }

 private:
  iconv_t cd_;
};

Converter& FromAnsi() {
  static Converter c("UTF-8", "CP949");
  return c;
}

Converter& ToAnsi() {
  static Converter c("CP949", "UTF-8");
  return c;
}

int UnicodeToCp1252(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (int i = 0; i < 32; ++i)
    if (kCp1252High[i] == cp) return 0x80 + i;
  return -1;
}

// Length of the UTF-8 sequence at s (1-4) and its code point, or 0 when it is invalid.
int DecodeUtf8(std::string_view s, std::size_t i, char32_t& cp) {
  auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = b(i);
  int len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
  if (len == 0 || i + len > s.size()) return 0;
  cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
  for (int k = 1; k < len; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(i + k) & 0x3F);
  }
  static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

}  // namespace

char32_t Cp1252ToUnicode(unsigned char b) {
  return b >= 0x80 && b < 0xA0 ? kCp1252High[b - 0x80] : b;
}

std::string AnsiToUtf8(std::string_view ansi) {
  std::string out;
  out.reserve(ansi.size() * 3 / 2);
  for (std::size_t i = 0; i < ansi.size(); ++i) {
    auto c = static_cast<unsigned char>(ansi[i]);
    if (c < 0x80) {
      out += static_cast<char>(c);
      continue;
    }
    if (IsAnsiLeadByte(c) && i + 1 < ansi.size() &&
        IsTrailByte(static_cast<unsigned char>(ansi[i + 1])) &&
        FromAnsi().convert(ansi.data() + i, 2, out)) {
      ++i;
      continue;
    }
    AppendUtf8(out, Cp1252ToUnicode(c));
  }
  return out;
}

std::string Utf8ToAnsi(std::string_view utf8, bool* exact) {
  std::string out;
  out.reserve(utf8.size());
  bool lossless = true;
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t cp = 0;
    int len = DecodeUtf8(utf8, i, cp);
    if (len == 0) {
      out += '?';
      lossless = false;
      ++i;
      continue;
    }
    if (cp >= 0x80 && !ToAnsi().convert(utf8.data() + i, static_cast<std::size_t>(len), out)) {
      int b = UnicodeToCp1252(cp);
      if (b < 0) lossless = false;
      out += static_cast<char>(b < 0 ? '?' : b);
    } else if (cp < 0x80) {
      out += static_cast<char>(cp);
    }
    i += static_cast<std::size_t>(len);
  }
  if (exact) *exact = lossless;
  return out;
}

}  // namespace calvora::platform
