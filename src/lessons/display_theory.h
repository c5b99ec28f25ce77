// Display theories: root theories that belong to no notebook, built for the live views of
// the lesson steps. A lesson script writes the items of one as terms in prefix form:
//
//   given(=(y, 4)), rule(sin(*(2, x)), *(2, sin(x), cos(x))), curve(row(x, _(y, 2)), =(x, range(-3, 3)))
//
// Items: given(e), rule(left, right) (a Simplify rule), curve(point, range) (a curve plot
// item with the smallest point array). Expressions: whole numbers, names (letters and
// digits, a letter first), ?x the wildcard x, =(a, b), +(a, b), -(a, b) (a difference),
// *(a, b[, c]), ^(a, b), _(a, b) (a subscript), range(a, b), row(a, b), apply(f, x), and
// the built-ins sin(x) and cos(x).
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/handle.h"

namespace calvora {

// One term as read: its head (an operator, a name, a number or "?x") and its operands.
struct DisplayTerm {
  std::string head;
  std::vector<DisplayTerm> operands;
};

// Reads the item list; false (with what is wrong in `error`) for text that is none, or
// an item or operator of the wrong kind or number of operands.
bool ParseDisplayItems(std::string_view text, std::vector<DisplayTerm>& items, std::string* error = nullptr);

// A new root theory of no notebook holding the items in order from its first item slot;
// the caller owns it. The items must have passed ParseDisplayItems.
ObjHandle BuildDisplayTheory(const std::vector<DisplayTerm>& items);

}  // namespace calvora
