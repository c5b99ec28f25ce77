#include "core/name_text.h"

#include <cstring>

namespace calvora {
namespace {

// Pairs {letter, character}, searched from the start; the first match wins.
constexpr char kEscapePairs[] =
    "\x43\x85\xEF\xBF\xBD\xFD\x61\x8C\x45\xDB\x56\xB4\xA2\x85\x40\x86"
    "\xA3\x82\x24\x80\x23\xC7\xC3\xC1\xA6\xC0\x25\xD4\xEF\xBF\xBD\xD8"
    "\xF0\xF2\xD0\xF7\xA2\xFD\x41\x81\x62\xBA\x42\xF5\x63\x8D\x64\xB6"
    "\x44\xEB\x65\xE4\x66\xC4\x46\xEC\x67\xA9\x47\xED\x68\xFA\x48\xEE"
    "\x49\xE9\x6A\xC6\x4A\xEF\x6B\xFB\x4B\xF0\x6C\xC2\x4C\xF1\x6D\xB5"
    "\x6E\xF6\x4E\xB0\x6F\xA1\x70\xB9\x50\xB8\x71\xCF\x51\xCE\x72\xA8"
    "\x52\xE5\x73\xA7\x53\xEA\x74\xA0\x75\xC3\x55\xD7\x77\xB7\x57\xE3"
    "\x78\xC5\x58\xF4\x79\xB4\x59\xE7\x7A\xBD\x5A\xF3";
constexpr std::size_t kEscapePairBytes = sizeof kEscapePairs - 1;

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
  for (std::size_t i = 0; i + 1 < kEscapePairBytes; i += 2)
    if (kEscapePairs[i] == letter) return kEscapePairs[i + 1];
  return 0;
}

char TextEscapeOfChar(char c) {
  if (c == '\'') return '\'';
  for (std::size_t i = 0; i + 1 < kEscapePairBytes; i += 2)
    if (kEscapePairs[i + 1] == c) return kEscapePairs[i];
  return 0;
}

bool IsLetterKey(int code) {
  if (code > 0xFF) return (code >> 8) == 1;
  if (code < 0) return false;
  for (const ByteRange& r : kLetterRanges)
    if (code >= r.first && code <= r.last) return true;
  return false;
}

std::string NameToTypedText(const char* name) {
  std::string typed;
  for (const char* p = name; p && *p; ++p) {
    char letter = TextEscapeOfChar(*p);
    if (letter) typed += '\'', typed += letter;
    else typed += *p;
  }
  return typed;
}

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
