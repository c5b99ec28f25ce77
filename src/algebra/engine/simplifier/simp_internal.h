// The simplifier's entries and builders, shared between its files.
#pragma once
#include <cstdint>
#include <vector>

#include "algebra/engine/numbers/exact_number.h"
#include "core/handle.h"
#include "core/nodes/unique_tree.h"

namespace calvora {

// Sets the simplifier's mark on a node it built.
ObjHandle Mark(ObjHandle node);

// How a simplification ended: whether a pass gave back the tree it was given (reached), and
// then the hash of that tree.
struct SimpEnd {
  bool reached = false;
  std::uint64_t hash = 0;
};
// SimpExpr, saying how it ended.
UniqueTree SimpExprToEnd(UniqueTree expression, SimpEnd* end);
// Says that a tree, just simplified to its end (hash: its hash), is what the node being
// simplified became, under the same switches and rules as the simplification around it: when
// that simplification's pass gives back this very tree, whole and unchanged, it has reached
// its end too, and one more pass over the tree would only find that out.
void NoteFinishedTree(ObjHandle tree, std::uint64_t hash);

// A factor being collected: base ^ exponent (a number, or an expression when symExp is set).
// base and symExp are owned.
struct Factor {
  ObjHandle base;
  ExactNum numExp = ExactNum::Integer(1);
  ObjHandle symExp;
  // Whether base is of matrix class: 1 or 0 once known, -1 before. A base's class walks its
  // whole argument chain (cos(sin(sin(...)))), and a product asks it several times per
  // factor, so it is found once; whoever puts another base in the factor sets it again.
  signed char matrix = -1;
};

// base ^ exponent of two numbers as coef * restBase ^ restExp, as exactly as possible
// (hasRest false: the power is the coefficient alone).
void NumericPower(const ExactNum& base, const ExactNum& exp, ExactNum* coef, ExactNum* restBase,
                  ExactNum* restExp, bool* hasRest);
// A number to an exact power between 0 and 1: its positive exact base.
bool IsNumericRadical(const Factor& f, ExactNum* base);
// The numeric radicals of one index among the factors join under one radical in its normal
// form; what comes outside multiplies the coefficient.
void JoinNumericRadicals(ExactNum* coef, std::vector<Factor>* factors);

// Whether the node is a quotient by a numeric zero (x/0, 1/0.0): it has no value, stays as
// it is written and never combines with anything.
bool IsZeroDivision(ObjHandle node);

// The canonical product coef * factors (consumes the factors).
ObjHandle BuildProduct(ExactNum coef, std::vector<Factor> factors);
// The canonical form of a product, quotient, power or negated product (node consumed;
// operands already simplified). A zero divisor leaves the node as it stands.
ObjHandle CollectProduct(ObjHandle node);

// The sum divided by its content (new, the caller's), or none when the sum is primitive
// already or has a coefficient that is not an exact number.
UniqueTree PrimitiveSum(ObjHandle sum, ExactNum* content);

// A quotient of polynomials divided through by the greatest common divisor of its two sides
// (node consumed; anything else comes back as it is).
ObjHandle CancelCommonFactors(ObjHandle node);

// The principal square root of a negative number -b as i sqrt(b) when the imaginary unit is
// declared (new, not simplified), else none.
ObjHandle SquareRootValue(ObjHandle base);
// The power i^k of the imaginary unit for an integer k: the sign into *coef, i itself or
// nothing left (false: the factor goes).
bool FoldImaginaryPower(Factor& f, ExactNum* coef);

// A sum whose terms are all monomials c x^i y^j of plain names (or declared constants and
// variables), with the terms of each monomial added first (new; the sum stays the caller's), or none
// when that does not apply or would not shorten it. Simplifying the new sum gives what simplifying the old one gives.
UniqueTree MergeLikeMonomials(ObjHandle sum);
// Turns that merging off or on while it lives (tests compare the two ways).
class ScopedLikeMonomialMerge {
 public:
  explicit ScopedLikeMonomialMerge(bool on);
  ~ScopedLikeMonomialMerge();
  ScopedLikeMonomialMerge(const ScopedLikeMonomialMerge&) = delete;
  ScopedLikeMonomialMerge& operator=(const ScopedLikeMonomialMerge&) = delete;

 private:
  bool was_;
};

UniqueTree SimpSum(UniqueTree node);
// A sum of fractions in one variable over one denominator (a new simplified tree; the sum
// stays the caller's), or none where it does not apply.
ObjHandle CombineFractions(ObjHandle sum);
UniqueTree SimpProduct(UniqueTree node);
UniqueTree SimpQuotient(UniqueTree node);
UniqueTree SimpNegate(UniqueTree node);
UniqueTree SimpPower(UniqueTree node);
UniqueTree SimpSqrt(UniqueTree node);
UniqueTree SimpRoot(UniqueTree node);
UniqueTree SimpParens(UniqueTree node);
UniqueTree SimpIntegral(UniqueTree node);
UniqueTree SimpAbs(UniqueTree node);
UniqueTree SimpFactorial(UniqueTree node);
UniqueTree SimpApply(UniqueTree node);
UniqueTree SimpLimit(UniqueTree node);

}  // namespace calvora
