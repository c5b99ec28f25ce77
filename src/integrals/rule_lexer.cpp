#include "integrals/rule_lexer.h"

#include <cctype>

namespace calvora::rules {
namespace {

struct Spelling {
  std::string_view utf8;
  Tok kind;
  std::string_view ascii;
};

// Longest spellings first where one is the start of another.
constexpr Spelling kSpellings[] = {
    {"...", Tok::kSymbol, "..."}, {"<>", Tok::kSymbol, "<>"},   {"<=", Tok::kSymbol, "<="},
    {">=", Tok::kSymbol, ">="},   {"∫", Tok::kSymbol, "∫"},     {"·", Tok::kSymbol, "*"},
    {"…", Tok::kSymbol, "..."},   {"≠", Tok::kSymbol, "<>"},    {"≤", Tok::kSymbol, "<="},
    {"≥", Tok::kSymbol, ">="},    {"−", Tok::kSymbol, "-"},     {"√", Tok::kWord, "sqrt"},
    {"π", Tok::kWord, "pi"},      {"∞", Tok::kWord, "infinity"},
};

constexpr std::string_view kSingles = "+-*/^!()[]{};,=<>|:.";

// The length of the spelling that starts the text (0 when none does).
std::size_t MatchSpelling(std::string_view rest, Token* t) {
  for (const Spelling& s : kSpellings) {
    if (rest.substr(0, s.utf8.size()) != s.utf8) continue;
    t->kind = s.kind;
    t->text = std::string(s.ascii);
    return s.utf8.size();
  }
  return 0;
}

std::size_t RunLength(std::string_view rest, int (*is)(int)) {
  std::size_t n = 0;
  while (n < rest.size() && is(static_cast<unsigned char>(rest[n]))) ++n;
  return n;
}

}  // namespace

bool Tokenize(std::string_view text, std::vector<Token>* out, std::size_t* badAt) {
  out->clear();
  std::size_t i = 0;
  while (i < text.size()) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (std::isspace(c)) {
      ++i;
      continue;
    }
    std::string_view rest = text.substr(i);
    Token t;
    t.at = i;
    std::size_t n = 0;
    if (std::isdigit(c)) {
      n = RunLength(rest, std::isdigit);
      t.kind = Tok::kNumber;
      t.text = std::string(rest.substr(0, n));
    } else if (std::isalpha(c)) {
      n = RunLength(rest, std::isalpha);
      t.kind = Tok::kWord;
      t.text = std::string(rest.substr(0, n));
    } else if (std::size_t len = MatchSpelling(rest, &t); len != 0) {
      n = len;
    } else if (kSingles.find(static_cast<char>(c)) != std::string_view::npos) {
      n = 1;
      t.kind = Tok::kSymbol;
      t.text = std::string(1, static_cast<char>(c));
    } else {
      *badAt = i;
      return false;
    }
    out->push_back(std::move(t));
    i += n;
  }
  Token end;
  end.at = text.size();
  out->push_back(end);
  return true;
}

}  // namespace calvora::rules
