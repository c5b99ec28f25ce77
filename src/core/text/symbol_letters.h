// The symbol letters: the key typed for each Greek letter or sign of the Symbol font, read
// by typing (the key gives the character) and by the display trees made from expressions
// (a name's character shows as the Symbol-font letter of its key).
#pragma once

namespace calvora {

// The character of a symbol letter key, or 0 when the key has none.
unsigned char SymbolLetterChar(unsigned char key);
// The key of a symbol character, or 0 when it has none.
unsigned char TextSymbolOfChar(unsigned char c);

}  // namespace calvora
