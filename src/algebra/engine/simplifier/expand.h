// Expansion: products distribute over sums, negations over sums, and positive integer
// powers of sums multiply out; the result is simplified.
#pragma once
#include "core/handle.h"
#include "core/nodes/unique_tree.h"

namespace calvora {

// An integer power of a sum is multiplied out only while the number of distinct products
// it gives stays within this bound; a larger one stays a power.
inline constexpr int kMaxExpansionTerms = 4096;

// The expression expanded and simplified. ExpandExpr consumes the expression (detached) and
// frees whatever it holds when an error or Escape cuts it short; ExpandCopy expands a copy
// and leaves the expression as it was.
UniqueTree ExpandExpr(UniqueTree expression);
UniqueTree ExpandCopy(ObjHandle expression);

}  // namespace calvora
