// Conversion between the program's ANSI code page (CP949) and Unicode (UTF-8).
//
// Text inside the program is CP949 bytes: a lead byte 0x81-0xFE takes the next byte as its
// trail. A byte that is not part of a valid CP949 pair is shown as its Windows-1252
// character, so older single-byte texts stay readable.
#pragma once
#include <string>
#include <string_view>

namespace calvora::platform {

// True for a byte that starts a double-byte character (0x81-0xFE).
inline bool IsAnsiLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

// CP949 text as UTF-8. Never fails: a byte outside a valid pair becomes its Windows-1252
// character (the five bytes Windows-1252 leaves undefined become U+0081 etc.).
std::string AnsiToUtf8(std::string_view ansi);

// UTF-8 text as CP949. A character with no CP949 form becomes its Windows-1252 byte when it
// has one, else '?'; an invalid UTF-8 byte becomes '?'. *exact (when given) tells whether
// every character converted without loss.
std::string Utf8ToAnsi(std::string_view utf8, bool* exact = nullptr);

// The Unicode code point that Windows-1252 gives byte b (0x00-0xFF).
char32_t Cp1252ToUnicode(unsigned char b);

}  // namespace calvora::platform
