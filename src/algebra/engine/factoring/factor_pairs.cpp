#include <vector>

#include "algebra/engine/factoring/factor_macros.h"
#include "algebra/engine/numbers/number_form.h"
#include "algebra/engine/polynomials/polynomial.h"
#include "algebra/engine/polynomials/polynomial_factor.h"
#include "algebra/engine/polynomials/polynomial_tree.h"
#include "core/nodes/constructors.h"
#include "core/errors.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/obj_types.h"
#include "core/nodes/unique_tree.h"

namespace calvora {
namespace {

ObjHandle Signed(const BigInt& v) { return MakeNumNode(ExactNum::Integer(v)); }

// 1 n, 2 n/2, ... (for a negative n each pair with either sign).
ObjHandle PairsOf(const BigInt& n) {
  std::vector<BigInt> divisors;
  if (!PositiveDivisors(n, &divisors)) return kNoObj;
  BigInt m = boost::multiprecision::abs(n);
  std::vector<UniqueTree> pairs;
  for (const BigInt& p : divisors) {
    BigInt q = m / p;
    if (p > q) break;
    if (n > 0) {
      pairs.emplace_back(MakeProduct(Signed(p), Signed(q)));
    } else {
      pairs.emplace_back(MakeProduct(Signed(p), Signed(-q)));
      pairs.emplace_back(MakeProduct(Signed(-p), Signed(q)));
    }
  }
  return NaryOf(kObjList, ReleaseAll(pairs));
}

// a x^2 + p x + q x + c with p q = a c and p + q = b, or null.
ObjHandle SplitMiddle(ObjHandle e) {
  ObjHandle x = VariableOfDegree(e, 2);
  QPoly poly;
  if (!x || !TreeToQPoly(e, x, 2, &poly)) return kNoObj;
  for (const ExactNum& c : poly.Coeffs())
    if (!c.IsInteger()) return kNoObj;
  ExactNum a = poly.Coeff(2), b = poly.Coeff(1), c = poly.Coeff(0);
  // p and q are the roots of t^2 - b t + a c.
  std::vector<ExactNum> roots = RationalRoots(QPoly({a * c, -b, ExactNum::Integer(1)}));
  if (roots.empty() || b.IsZero() || c.IsZero()) return kNoObj;
  ExactNum p = roots[0], q = b - p;
  if (CompareValues(p.Abs(), q.Abs()) > 0) std::swap(p, q);
  return NaryOf(kObjSum, {TermTree(a, x, 2), TermTree(p, x, 1), TermTree(q, x, 1), TermTree(c, x, 0)});
}

}  // namespace

ObjHandle FactorPairsManip(ObjHandle part) {
  UniqueTree owned(part);
  ExactNum v;
  ObjHandle result = kNoObj;
  if (NumFromNode(part, &v)) {
    if (v.IsInteger() && !v.IsZero()) result = PairsOf(v.Num());
  } else {
    result = SplitMiddle(part);
  }
  owned.reset();
  if (!result) RaiseError(kMsgNoFactorPairs);
  return result;
}

}  // namespace calvora
