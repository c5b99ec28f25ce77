// How the parts of a limit behave as the variable approaches the point: each tends to zero,
// to an infinity, or to a finite value, or is not decided. The limit macros read it to tell
// the forms 0/0, infinity/infinity, 0 times infinity, infinity - infinity and 1^infinity,
// and rewrite the last three into quotients. A value is found exactly where substitution
// (or the form at infinity) gives one; otherwise the expression is sampled as the variable
// approaches, and what the samples show is marked as a guess for the caller to check.
#pragma once
#include <cstdint>

#include "core/handle.h"
#include "core/nodes/unique_tree.h"

namespace calvora {

struct LimitPoint {
  ObjHandle var = kNoObj;    // borrowed
  ObjHandle point = kNoObj;  // borrowed: a finite point, or infinity or its negation
  int side = 0;              // '+' or '-' for a one-sided limit, 0 for both sides
  int direction = 0;         // +1 or -1 at an infinite point, 0 at a finite one
};

enum class Tends { kZero, kInfinite, kFinite, kUnknown };

struct Tendency {
  Tends kind = Tends::kUnknown;
  UniqueTree value;    // the exact value, for kFinite (and 0 for an exact kZero)
  bool guess = false;  // found from samples rather than exactly
};

// The point of a limit written with its side word (lim[x -> a] with a one-sided tail word).
LimitPoint PointOfLimit(ObjHandle limit);

// Simplified twice with the built-ins of integers folded (consumes the tree).
ObjHandle LimitSimplified(ObjHandle e);
// The expression at the point: the simplified substitution, or at infinity its limit by form
// (none when that has no finite value).
ObjHandle LimitValueAt(ObjHandle e, const LimitPoint& p);
Tendency TendencyAt(ObjHandle e, const LimitPoint& p);

// The calculator's value (true when it gives a finite number); raises only on Escape.
bool CalculatesTo(ObjHandle e, double* value);
// Whether the tree or one of its operands is undefined or a quotient by zero.
bool HasUndefinedPart(ObjHandle tree);
// The calculator's message for the tree (0 when it calculates; the value may be NaN).
int CalcMessageOf(ObjHandle e, double* value);

// n1/d1 + n2/d2 + ... (terms that are no quotient over 1) as one quotient: the numerators
// each times the other denominators, over the product of the denominators; a new tree.
ObjHandle SumOverOneDenominator(ObjHandle sum);

}  // namespace calvora
