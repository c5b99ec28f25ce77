// Pattern matching with one-letter wildcards, as the rule tables use it.
//
// A wildcard's letter decides what it may bind: a-h only a constant (an expression the
// independence test finds free of every variable), i-n only an integer node (so never a
// negative number), o-r anything, s-z a constant or a variable. There is one binding per
// lower-case letter; a letter already bound matches only an equal expression. Capital
// letters and digits bind nothing. Sums and products of at most 16 operands match their
// operands in order first and then in any order.
#pragma once
#include "core/handle.h"

namespace calvora {

inline constexpr int kMaxCommutativeOperands = 16;

// While one lives, the letters a-h also accept an expression whose variables are all
// independent of the variable (IsConstantFor): the integral table's parameters in x.
class ConstantsForScope {
 public:
  explicit ConstantsForScope(ObjHandle variable);
  ~ConstantsForScope();
  ConstantsForScope(const ConstantsForScope&) = delete;
  ConstantsForScope& operator=(const ConstantsForScope&) = delete;

 private:
  ObjHandle previous_;
};

// True when expr equals the pattern or matches it with the pattern's letters bound. The
// bindings of the previous match are cleared first. The expression stays the caller's; the
// bindings refer into it.
bool MatchPattern(ObjHandle expr, ObjHandle pattern);
// The binding of a lower-case letter after the last match (none when unbound).
ObjHandle MatchBinding(char letter);
// A new copy of `side` (a rule's other side) with every bound letter replaced by a copy of
// its binding; unbound letters stay wildcards.
ObjHandle InstantiateMatch(ObjHandle side);

// If tree equals old, disposes of tree and returns a copy of replacement; otherwise
// replaces each operand by ReplaceAll(operand, old, replacement) in place and returns
// tree. old and replacement stay the caller's.
ObjHandle ReplaceAll(ObjHandle tree, ObjHandle old, ObjHandle replacement);

}  // namespace calvora
