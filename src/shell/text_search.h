// Character search in text of the program's code page: the trail byte of a double-byte
// character is never taken for a character of its own.
#pragma once

namespace calvora {

// The first position of ch in the NUL-terminated text, or null (also for a null text).
const char* FindCharMb(const char* text, char ch);
// The last position of ch, or null.
const char* FindLastCharMb(const char* text, char ch);

// The character after the one at p (a lead byte takes its trail byte with it).
const char* CharNextMb(const char* p);

}  // namespace calvora
