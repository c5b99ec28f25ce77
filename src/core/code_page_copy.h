// Bounded copies of text in the program's code page (CP949): a cut never falls inside a
// double-byte character (a lead byte 0x81-0xFE and the byte after it).
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace calvora {

// True for a byte that starts a double-byte character.
inline bool IsCodePageLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

// The length of the longest prefix of the text (up to its end) that fits in `limit` bytes
// without splitting a double-byte character. A lead byte at the very end counts as one byte.
std::size_t FittingLength(std::string_view text, std::size_t limit);

// Copies the longest prefix of text that fits in size - 1 bytes without splitting a
// double-byte character, and the terminator. Nothing for size 0.
void CopyStringCut(char* to, std::size_t size, const char* text);
inline void CopyStringCut(char* to, std::size_t size, const std::string& text) {
  CopyStringCut(to, size, text.c_str());
}

// The longest prefix of text that fits in `limit` bytes without splitting a double-byte
// character.
std::string CutString(std::string_view text, std::size_t limit);

}  // namespace calvora
