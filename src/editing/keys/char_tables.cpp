#include "editing/keys/char_tables.h"

#include <array>
#include <utility>

#include "core/text/name_text.h"

namespace calvora {
namespace {

using Pair = std::pair<unsigned char, unsigned char>;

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
