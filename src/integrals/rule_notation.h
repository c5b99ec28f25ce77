// The one-line notation of the integral table's rules, read into expression trees.
//
//   "5. ∫ 1/(b + c·e^(a·x)) dx = x/b - (1/(a·b))·ln(b + c·e^(a·x)) + ∫0"
//   "119: ∫ 1/(a*x^2 + b*x + c) dx = { ... if b^2 < 4*a*c ; ... if b^2 > 4*a*c }"
//   "1140: absent"
//
// Every letter becomes a wildcard: lower-case letters are the rule's parameters; the names of
// the built-in constants and functions (pi or π, e, infinity or ∞, i, d of dx, log, ln, sin ...
// arccoth) become the capital letters or digits that stand for them. Sums and products are
// chains of two-operand nodes nested to the right; a - b is a + (-b); a term is read from the
// left (a/b*c is (a/b)*c); an integral's integrand ends in the product E*x.
//
// Both the ASCII spelling (* sqrt(u) |u| <> <= >= ... pi infinity, remaining integrals as
// "∫ g dx") and the typeset one (· √(u) abs(u) ≠ ≤ ≥ … π ∞, "∫[g]dx", "∫(... ·d·x)") are read.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "core/handle.h"

namespace calvora {

struct RuleLine {
  int number = 0;
  bool absent = false;      // the number holds no rule
  ObjHandle left;           // the integral node (owned by the caller)
  ObjHandle right;          // the right side (owned by the caller)
};

struct NotationError {
  std::string message;
  std::size_t at = 0;       // byte offset in the text
};

// Reads one rule line; false (and nothing to free) with the error filled when the line is
// not in the notation.
bool ParseRuleLine(std::string_view line, RuleLine* out, NotationError* error);

// Reads one expression of the notation (an integral "∫ f dx" included); null on error.
ObjHandle ParseRuleExpr(std::string_view text, NotationError* error);

// The capital letter or digit that stands for a built-in name, or 0.
char PlaceholderOfName(std::string_view name);

}  // namespace calvora
