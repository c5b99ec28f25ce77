// The content of a sum: the positive rational that, taken out, leaves integer coefficients
// with no common factor, and the sign that leaves the first term positive. Sums standing as
// factors of a product are kept in this primitive form, so that a quotient cancels
// (2x + 2) / 2 = x + 1 and (x + 1) / (-x - 1) = -1.
#include "algebra/engine/numbers/number_form.h"
#include "algebra/engine/numbers/term.h"
#include "algebra/engine/simplifier/simp.h"
#include "algebra/engine/simplifier/simp_internal.h"
#include "core/nodes/constructors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/unique_tree.h"

namespace calvora {

namespace {

// One division of the sum by its content; none when the content is 1.
ObjHandle DivideByContent(ObjHandle sum, ExactNum* content) {
  if (TypeOf(sum) != kObjSum || ChildCount(sum) < 2) return kNoObj;
  BigInt g = 0, l = 1;
  for (int i = 0; i < ChildCount(sum); ++i) {
    TermParts parts = SplitTerm(GetChild(sum, i));
    if (!parts.coef.IsExact() || parts.coef.IsZero()) return kNoObj;
    g = boost::multiprecision::gcd(g, boost::multiprecision::abs(parts.coef.Num()));
    l = boost::multiprecision::lcm(l, parts.coef.Den());
  }
  ExactNum c = ExactNum::Rational(g, l);
  if (SplitTerm(GetChild(sum, 0)).coef.IsNegative()) c = -c;
  if (c.IsOne()) return kNoObj;
  UniqueTree scaled(Mark(MakeNary(kObjSum, ChildCount(sum))));
  ExactNum inverse = ExactNum::Integer(1) / c;
  for (int i = 0; i < ChildCount(sum); ++i) {
    ObjHandle term = Mark(MakeProduct(MakeNumNode(inverse), DupObj(GetChild(sum, i))));
    SetChild(scaled.get(), i, CollectProduct(term));
  }
  *content = c;
  return SimpSum(std::move(scaled)).release();
}

}  // namespace

// Scaling may flatten a term that was a multiple of a sum into the sum, (x + y)/2 - x times
// 2 giving -x + y, which has a content of its own: divided again until none is left.
UniqueTree PrimitiveSum(ObjHandle sum, ExactNum* content) {
  constexpr int kMaxRounds = 4;
  UniqueTree current;
  ExactNum total = ExactNum::Integer(1);
  for (int round = 0; round < kMaxRounds; ++round) {
    ExactNum c;
    ObjHandle next = DivideByContent(current ? current.get() : sum, &c);
    if (!next) break;
    current.reset(next);
    total = total * c;
  }
  // The terms merged into one: no sum is left.
  if (current && TypeOf(current.get()) != kObjSum) return UniqueTree();
  if (current) *content = total;
  return current;
}

}  // namespace calvora
