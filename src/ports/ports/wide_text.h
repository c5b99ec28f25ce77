// Text conversions at the clipboard's edge: the program's ANSI code page, UTF-8 (the system
// clipboard's text) and UTF-16 (wide text of the data-transfer formats).
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace calvora {

std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view wide);
// The wide text up to its NUL (or the end).
std::u16string_view WideUpToNul(const char16_t* wide, std::size_t maxUnits);

// Wide text into ANSI bytes of at most destSize bytes with the NUL; true when the text was
// cut or a character has no ANSI form. destSize 0 writes nothing.
bool WideToAnsi(char* dest, const char16_t* wide, std::size_t destSize);
// ANSI text into at most destSize wide units with the NUL; true when the text was cut.
bool AnsiToWide(char16_t* dest, const char* text, std::size_t destSize);

}  // namespace calvora
