// Tokens of the rule notation. The typeset spellings are read as their ASCII equivalents:
// · is *, √ is sqrt, … is ..., ≠ ≤ ≥ are <> <= >=, π and ∞ are pi and infinity, − is -.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace calvora::rules {

enum class Tok { kNumber, kWord, kSymbol, kEnd };

struct Token {
  Tok kind = Tok::kEnd;
  std::string text;  // digits, letters, or the symbol's ASCII spelling ("∫" for the integral)
  std::size_t at = 0;
};

// The tokens of the text, ending with one kEnd token; false with the offset of the first
// character that belongs to no token.
bool Tokenize(std::string_view text, std::vector<Token>* out, std::size_t* badAt);

}  // namespace calvora::rules
