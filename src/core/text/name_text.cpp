#include "core/text/name_text.h"

#include <cstring>

namespace calvora {
namespace {

// {escape letter, character}, searched from the start, the first match winning. Every
// letter character from 0x80 up has an escape, and the first escape found for a character
// reads back as that character: 0xD8 'O', 0xFD 'v', and 0x83, 0x84, 0xF8, 0xFC 0xDB, 0xB4,
// 'T', 'M'. The later duplicates (0xA2, 'y') only read.
struct EscapePair {
  unsigned char letter, character;
};
constexpr EscapePair kEscapePairs[] = {
    {0x43, 0x85}, {0x76, 0xFD}, {0x61, 0x8C}, {0x45, 0xDB}, {0x56, 0xB4}, {0xA2, 0x85},
    {0x40, 0x86}, {0xA3, 0x82}, {0x24, 0x80}, {0x23, 0xC7}, {0xC3, 0xC1}, {0xA6, 0xC0},
    {0x25, 0xD4}, {0x4F, 0xD8}, {0xF0, 0xF2}, {0xD0, 0xF7}, {0xA2, 0xFD}, {0x41, 0x81},
    {0x62, 0xBA}, {0x42, 0xF5}, {0x63, 0x8D}, {0x64, 0xB6}, {0x44, 0xEB}, {0x65, 0xE4},
    {0x66, 0xC4}, {0x46, 0xEC}, {0x67, 0xA9}, {0x47, 0xED}, {0x68, 0xFA}, {0x48, 0xEE},
    {0x49, 0xE9}, {0x6A, 0xC6}, {0x4A, 0xEF}, {0x6B, 0xFB}, {0x4B, 0xF0}, {0x6C, 0xC2},
    {0x4C, 0xF1}, {0x6D, 0xB5}, {0x6E, 0xF6}, {0x4E, 0xB0}, {0x6F, 0xA1}, {0x70, 0xB9},
    {0x50, 0xB8}, {0x71, 0xCF}, {0x51, 0xCE}, {0x72, 0xA8}, {0x52, 0xE5}, {0x73, 0xA7},
    {0x53, 0xEA}, {0x74, 0xA0}, {0x75, 0xC3}, {0x55, 0xD7}, {0x77, 0xB7}, {0x57, 0xE3},
    {0x78, 0xC5}, {0x58, 0xF4}, {0x79, 0xB4}, {0x59, 0xE7}, {0x7A, 0xBD}, {0x5A, 0xF3},
    {0xDB, 0x83}, {0xB4, 0x84}, {0x54, 0xF8}, {0x4D, 0xFC},
};

struct ByteRange {
  unsigned char first, last;
};
// The typed characters of class 1 (letters).
constexpr ByteRange kLetterRanges[] = {
    {'\'', '\''}, {'A', 'Z'},   {'a', 'z'},   {0x80, 0x86}, {0x8C, 0x8D}, {0xA0, 0xA1},
    {0xA7, 0xA9}, {0xB0, 0xB0}, {0xB4, 0xBA}, {0xBD, 0xBD}, {0xC0, 0xC7}, {0xCE, 0xCF},
    {0xD4, 0xD4}, {0xD7, 0xD8}, {0xE3, 0xE5}, {0xE7, 0xE7}, {0xE9, 0xF8}, {0xFA, 0xFD},
};

}  // namespace

char CharOfTextEscape(char letter) {
  if (letter == '\'') return '\'';
  for (const EscapePair& p : kEscapePairs)
    if (p.letter == static_cast<unsigned char>(letter)) return static_cast<char>(p.character);
  return 0;
}

char TextEscapeOfChar(char c) {
  if (c == '\'') return '\'';
  for (const EscapePair& p : kEscapePairs)
    if (p.character == static_cast<unsigned char>(c)) return static_cast<char>(p.letter);
  return 0;
}

bool IsLetterKey(int code) {
  if (code > 0xFF) return (code >> 8) == 1;
  if (code < 0) return false;
  for (const ByteRange& r : kLetterRanges)
    if (code >= r.first && code <= r.last) return true;
  return false;
}

namespace {

std::string EscapedName(const char* name, bool doubleApostrophes) {
  std::string typed;
  for (const char* p = name; p && *p; ++p) {
    char letter = *p == '\'' && !doubleApostrophes ? 0 : TextEscapeOfChar(*p);
    if (letter) typed += '\'', typed += letter;
    else typed += *p;
  }
  return typed;
}

}  // namespace

std::string NameToTypedText(const char* name) { return EscapedName(name, true); }
std::string NameToKeyText(const char* name) { return EscapedName(name, false); }

bool IsValidNameText(std::string& text) {
  if (text.empty()) return false;
  std::size_t out = 0;
  for (std::size_t in = 0; in < text.size(); ++in) {
    char c = text[in];
    if (c == '\'' && in + 1 < text.size()) {
      c = CharOfTextEscape(text[++in]);
      if (c == 0) return false;
    } else if (!IsLetterKey(static_cast<unsigned char>(c))) {
      return false;
    }
    text[out++] = c;
  }
  text.resize(out);
  return true;
}

}  // namespace calvora
