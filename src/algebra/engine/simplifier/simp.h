// The simplifier. Numbers fold exactly (fractions stay fractions; an integer too large for
// 32 bits becomes a typed number of its digits, a real past 255 digits); like terms and like
// factors combine; a quotient cancels common factors; 0 and 1 disappear where they are
// identities; nested sums and products flatten; negation, subtraction (a + (-b)), division,
// powers and roots take one canonical form; terms and factors stand in the canonical order.
// The value of the expression never changes. Every node the simplifier builds carries the
// simplifier's mark (kFlagSimplified).
#pragma once
#include "core/handle.h"
#include "core/nodes/obj_types.h"
#include "message_numbers.h"
#include "core/nodes/unique_tree.h"

namespace calvora {

inline constexpr int kMaxSimplifyPasses = 10;

// The expression simplified: passes until nothing changes, at most 10 when automatic
// simplification is on, else one. SimpExpr consumes the expression (detached) and frees
// whatever it holds when an error or Escape cuts it short; SimpCopy simplifies a copy and
// leaves the expression as it was.
UniqueTree SimpExpr(UniqueTree expression);
UniqueTree SimpCopy(ObjHandle expression);
// One pass of the simplifier over a detached expression, which it consumes.
UniqueTree SimpOne(UniqueTree expression);

// The per-type simplify table: an entry takes a detached node (consumed: freed by the entry
// also when it raises), simplifies its operands as its type needs and returns the result.
using SimpFn = UniqueTree (*)(UniqueTree node);
// The default: every operand simplified, the node itself kept.
UniqueTree UnSimp(UniqueTree node);
bool InstallSimpHandler(char type, SimpFn fn);

// One node through the table and then the Simplify rules in force (what entries call on
// their operands).
UniqueTree SimpNode(UniqueTree node);
// Simplifies each operand of the node in place. When it raises, the operand being
// simplified is gone (freed) and the node, still the caller's, holds the others.
void SimpChildren(ObjHandle node);

}  // namespace calvora
