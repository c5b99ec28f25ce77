#include "editing/keys/char_tables.h"

#include <array>
#include <utility>

#include "core/text/name_text.h"

namespace calvora {
namespace {

using Pair = std::pair<unsigned char, unsigned char>;

// {key, character}, searched from the start, the first match winning. The characters 0x85
// and 0xD8 take the keys 'C' and 'O', the same bytes as their name escapes.
constexpr Pair kSymbolLetters[] = {
    {0xDB, 0x83}, {0xB4, 0x84}, {0x40, 0x86}, {0x24, 0x80}, {0xA3, 0x82}, {0x23, 0xC7},
    {0xC3, 0xC1}, {0xA6, 0xC0}, {0x25, 0xD4}, {0x4F, 0xD8}, {0xF0, 0xF2}, {0xD0, 0xF7},
    {0xA2, 0xFD}, {0x43, 0x85}, {0x61, 0x8C}, {0xC0, 0x81}, {0x62, 0xBA}, {0xE1, 0xF5},
    {0x63, 0x8D}, {0x64, 0xB6}, {0x44, 0xEB}, {0x65, 0xE4}, {0x66, 0xC4}, {0x46, 0xEC},
    {0x67, 0xA9}, {0x47, 0xED}, {0x68, 0xFA}, {0xC1, 0xE9}, {0x6A, 0xC6}, {0x4A, 0xEF},
    {0x6B, 0xFB}, {0xF1, 0xF0}, {0x6C, 0xC2}, {0x4C, 0xF1}, {0x6D, 0xB5}, {0x6E, 0xF6},
    {0xA5, 0xB0}, {0xB0, 0xA1}, {0x70, 0xB9}, {0x50, 0xB8}, {0x71, 0xCF}, {0x51, 0xCE},
    {0x72, 0xA8}, {0xC2, 0xE5}, {0x73, 0xA7}, {0x53, 0xEA}, {0x74, 0xA0}, {0x75, 0xC3},
    {0xA1, 0xD7}, {0x77, 0xB7}, {0x57, 0xE3}, {0x78, 0xC5}, {0x58, 0xF4}, {0x79, 0xB4},
    {0x59, 0xE7}, {0x7A, 0xBD}, {0xD1, 0xF3},
};

constexpr Pair kOperatorKeys[] = {
    {0xB2, '['}, {0xAD, '\\'}, {0xB3, ']'}, {0xA4, 'p'}, {'\\', '%'}, {'{', '('},
    {'[', '('},  {0x40, 's'},  {'#', 'x'},  {'$', 'j'},  {0xA2, 'j'}, {'.', ':'},
    {';', 'm'},  {',', 'm'},   {0xA5, 'd'}, {0xA6, 'c'}, {0xA3, 'a'}, {0xD2, ')'},
    {0xD3, '{'}, {'-', '+'},   {0xD0, '-'}, {0xD1, '+'},
};

template <std::size_t N>
unsigned char Forward(const Pair (&table)[N], unsigned char key) {
  for (const Pair& p : table)
    if (p.first == key) return p.second;
  return 0;
}

template <std::size_t N>
unsigned char Reverse(const Pair (&table)[N], unsigned char c) {
  for (const Pair& p : table)
    if (p.second == c) return p.first;
  return 0;
}

constexpr std::array<unsigned char, 256> MakeClasses() {
  std::array<unsigned char, 256> t{};
  auto set = [&t](int from, int to, unsigned char cls) {
    for (int i = from; i <= to; ++i) t[static_cast<std::size_t>(i)] = cls;
  };
  set('\'', '\'', kKeyClassLetter);
  set('A', 'Z', kKeyClassLetter);
  set('a', 'z', kKeyClassLetter);
  set(0x80, 0x86, kKeyClassLetter);
  set(0x8C, 0x8D, kKeyClassLetter);
  set(0xA0, 0xA1, kKeyClassLetter);
  set(0xA7, 0xA9, kKeyClassLetter);
  set(0xB0, 0xB0, kKeyClassLetter);
  set(0xB4, 0xBA, kKeyClassLetter);
  set(0xBD, 0xBD, kKeyClassLetter);
  set(0xC0, 0xC7, kKeyClassLetter);
  set(0xCE, 0xCF, kKeyClassLetter);
  set(0xD4, 0xD4, kKeyClassLetter);
  set(0xD7, 0xD8, kKeyClassLetter);
  set(0xE3, 0xE5, kKeyClassLetter);
  set(0xE7, 0xE7, kKeyClassLetter);
  set(0xE9, 0xF8, kKeyClassLetter);
  set(0xFA, 0xFD, kKeyClassLetter);
  set('0', '9', kKeyClassDigit);
  for (char c : {'!', '#', '$', '(', '*', '+', ',', '-', '.', '/', ';', '<', '=', '>', '[',
                 '\\', '^', '_', '{', '|', '@'})
    t[static_cast<unsigned char>(c)] = kKeyClassOperator;
  set(0xA2, 0xA6, kKeyClassOperator);
  set(0xAD, 0xAD, kKeyClassOperator);
  set(0xB2, 0xB3, kKeyClassOperator);
  set(0xD0, 0xD3, kKeyClassOperator);
  for (char c : {')', ']', '}'}) t[static_cast<unsigned char>(c)] = kKeyClassClosing;
  return t;
}

constexpr std::array<unsigned char, 256> kClasses = MakeClasses();

}  // namespace

int KeyCharClass(std::int32_t code) {
  if (code < 0) return kKeyClassOther;
  if (code > 0xFF) return (code >> 8) & 0xFF;
  return kClasses[static_cast<std::size_t>(code)];
}

unsigned char SymbolLetterChar(unsigned char key) { return Forward(kSymbolLetters, key); }
unsigned char TextSymbolOfChar(unsigned char c) { return Reverse(kSymbolLetters, c); }

unsigned char CharOfTextEscape(unsigned char escape) {
  return static_cast<unsigned char>(CharOfTextEscape(static_cast<char>(escape)));
}

unsigned char TextEscapeOfChar(unsigned char c) {
  return static_cast<unsigned char>(TextEscapeOfChar(static_cast<char>(c)));
}

char OperatorTypeOfKey(unsigned char c) {
  unsigned char t = Forward(kOperatorKeys, c);
  return static_cast<char>(t ? t : c);
}

bool OperatorKeyFlag(unsigned char c) { return c == ';' || c == '-' || c == 0xD1 || c == 0xA2; }

}  // namespace calvora
