// Name texts as the user types them: a letter after an apostrophe stands for one of the
// 8-bit symbol letters, and names are made of letters only.
#pragma once
#include <string>

namespace calvora {

// The 8-bit character that an apostrophe followed by the letter stands for; the apostrophe
// for an apostrophe; 0 for a letter that has none.
char CharOfTextEscape(char letter);
// The letter that stands for the character after an apostrophe; the apostrophe for the
// apostrophe; 0 when there is none.
char TextEscapeOfChar(char c);
// Whether a typed character is a letter (class 1 of the typed-character classes).
bool IsLetterKey(int code);

// The text to type for a name: each character that has an escape letter becomes an
// apostrophe and that letter.
std::string NameToTypedText(const char* name);
// The keys that type a name into a statement: as NameToTypedText, but an apostrophe is
// typed as itself, since the key entry takes an apostrophe as an escape only before
// another letter (an apostrophe followed by an escape letter stays ambiguous).
std::string NameToKeyText(const char* name);
// Converts a typed name in place (an apostrophe and a letter become the character they
// stand for) and checks it: false for the empty text, a character that is not a letter, or
// an escape that stands for nothing. A refused text may be partly converted.
bool IsValidNameText(std::string& text);

}  // namespace calvora
