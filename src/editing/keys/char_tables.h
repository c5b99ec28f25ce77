// The character tables of typing: the class of each typed character, the symbol letters
// (the key typed for a Greek letter or sign), the escapes that stand for a name's 8-bit
// characters in linear text, and the operator each operator key types.
#pragma once
#include <cstdint>

#include "core/text/symbol_letters.h"

namespace calvora {

// Character classes of typed codes.
enum KeyClass : int {
  kKeyClassOther = 0,
  kKeyClassLetter = 1,
  kKeyClassDigit = 2,
  kKeyClassOperator = 3,
  kKeyClassClosing = 5,
};

// The class of a typed code: a character's class from the table, a code above 0xFF its own
// high byte.
int KeyCharClass(std::int32_t code);
inline bool IsLetterKey(std::int32_t code) { return KeyCharClass(code) == kKeyClassLetter; }

// The character a name escape stands for (the byte typed after an apostrophe), or 0. The
// apostrophe stands for itself.
unsigned char CharOfTextEscape(unsigned char escape);
// The escape byte of a character, or 0 when it has none.
unsigned char TextEscapeOfChar(unsigned char c);

// The node type that an operator key types (an unlisted character is its own type), and
// whether the key sets the operator's flag.
char OperatorTypeOfKey(unsigned char c);
bool OperatorKeyFlag(unsigned char c);

}  // namespace calvora
