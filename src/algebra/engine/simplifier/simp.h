// The simplifier. Numbers fold exactly (fractions stay fractions; an integer too large for
// 32 bits becomes a typed number of its digits, a real past 255 digits); like terms and like
// factors combine; a quotient cancels common factors; 0 and 1 disappear where they are
// identities; nested sums and products flatten; negation, subtraction (a + (-b)), division,
// powers and roots take one canonical form; terms and factors stand in the canonical order.
// The value of the expression never changes. Every node the simplifier builds carries the
// simplifier's mark (kFlagSimplified).
#pragma once
#include "core/handle.h"
#include "core/obj_types.h"
#include "message_numbers.h"

namespace calvora {

inline constexpr int kMaxSimplifyPasses = 10;

// The expression simplified: passes until nothing changes, at most 10 when automatic
// simplification is on, else one. With consumed the expression is the simplifier's (and
// must be detached); otherwise it stays the caller's and a copy is simplified.
ObjHandle SimpExpr(ObjHandle expression, bool consumed);
// One pass of the simplifier over a detached expression, which it consumes.
ObjHandle SimpOne(ObjHandle expression);

// The per-type simplify table: an entry takes a detached node (consumed), simplifies its
// operands as its type needs and returns the simplified node.
using SimpFn = ObjHandle (*)(ObjHandle node);
// The default: every operand simplified, the node itself kept.
ObjHandle UnSimp(ObjHandle node);
bool InstallSimpHandler(char type, SimpFn fn);

// One node through the table and then the Simplify rules in force (what entries call on
// their operands).
ObjHandle SimpNode(ObjHandle node);
// Simplifies each operand of the node in place.
void SimpChildren(ObjHandle node);

}  // namespace calvora
