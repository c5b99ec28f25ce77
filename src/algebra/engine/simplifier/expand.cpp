#include "algebra/engine/simplifier/expand.h"

#include <cmath>
#include <utility>
#include <vector>

#include "algebra/engine/multipoly/poly_tree.h"
#include "algebra/engine/numbers/number_form.h"
#include "algebra/engine/simplifier/big_expansion.h"
#include "algebra/engine/simplifier/canonical_polynomial.h"
#include "algebra/engine/simplifier/simp.h"
#include "algebra/engine/simplifier/simp_internal.h"
#include "core/nodes/constructors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/unique_tree.h"
#include "core/user_abort.h"

namespace calvora {
namespace {

ObjHandle ExpandNode(ObjHandle node);

// The terms of an expression seen as a sum (borrowed).
std::vector<ObjHandle> TermsOf(ObjHandle e) {
  std::vector<ObjHandle> terms;
  if (TypeOf(e) == kObjSum) {
    for (int i = 0; i < ChildCount(e); ++i) terms.push_back(GetChild(e, i));
  } else {
    terms.push_back(e);
  }
  return terms;
}

// a * b with both distributed over their terms (a and b stay the caller's).
ObjHandle MultiplyOut(ObjHandle a, ObjHandle b) {
  std::vector<UniqueTree> products;
  for (ObjHandle x : TermsOf(a)) {
    for (ObjHandle y : TermsOf(b)) {
      CheckUserAbort();
      products.emplace_back(SimpNode(Mark(MakeProduct(DupObj(x), DupObj(y)))));
    }
  }
  return NaryOf(kObjSum, ReleaseAll(products));
}

ObjHandle ExpandProduct(ObjHandle node) {
  ObjHandle acc = Mark(MakeOne());
  for (int i = 0; i < ChildCount(node); ++i) {
    ObjHandle next = MultiplyOut(acc, GetChild(node, i));
    DisposeObj(acc);
    acc = next;
  }
  DisposeObj(node);
  return acc;
}

// The number of distinct products in (t1 + ... + tk)^n: C(n + k - 1, k - 1).
double ExpandedTermCount(int k, int n) {
  double count = 1;
  for (int i = 1; i < k; ++i) count = count * (n + i) / i;
  return count;
}

ObjHandle ExpandPower(ObjHandle node) {
  ObjHandle base = GetChild(node, 0);
  ExactNum k;
  if (TypeOf(base) != kObjSum || !NumFromNode(GetChild(node, 1), &k) || !k.IsInteger() ||
      k.Sign() <= 0 || k.Num() > 64)
    return node;
  int n = k.Num().convert_to<int>();
  if (ExpandedTermCount(ChildCount(base), n) > kMaxExpansionTerms) return node;
  // A large expansion goes ahead only when the user says so.
  if (IsBigPowerExpansion(base, n) &&
      ConfirmBigExpansion(node, PowerExpansionRemembered(), false) != kBigExpansionYes)
    return node;
  ObjHandle acc = Mark(MakeOne());
  for (int i = 0; i < n; ++i) {
    ObjHandle next = SimpNode(MultiplyOut(acc, base));
    DisposeObj(acc);
    acc = next;
  }
  DisposeObj(node);
  return acc;
}

bool IsPolynomialShape(ObjHandle node) {
  switch (TypeOf(node)) {
    case kObjSum:
    case kObjProduct:
    case kObjNegate:
    case kObjParens:
    case kObjQuotient:
      return true;
    case kObjPower:
      return ChildCount(node) == 2 && IsNumberNode(GetChild(node, 1));
    default:
      return false;
  }
}

// Expands what lies below the polynomial structure of the node: the operands of its
// generators (function arguments, radicands, symbolic powers) and its denominators.
ObjHandle ExpandBelowPolynomial(ObjHandle node) {
  if (!IsPolynomialShape(node)) return ExpandNode(node);
  int first = 0, last = ChildCount(node);
  if (TypeOf(node) == kObjPower) last = 1;  // the exponent is a number
  for (int i = first; i < last; ++i) {
    ObjHandle child = TakeChild(node, i);
    bool denominator = TypeOf(node) == kObjQuotient && i == 1;
    SetChild(node, i, denominator ? ExpandNode(child) : ExpandBelowPolynomial(child));
  }
  return node;
}

// Whether a power of a sum may be multiplied out: a large one only when the user says so.
bool MayExpandPower(ObjHandle power, std::uint64_t exponent) {
  if (!IsBigPowerExpansion(GetChild(power, 0), static_cast<long>(exponent))) return true;
  return ConfirmBigExpansion(power, PowerExpansionRemembered(), false) == kBigExpansionYes;
}

// The node multiplied out as a polynomial in its generators, through FLINT, and written
// back once; none when it has a factor that does not commute (a matrix).
// A polynomial in plain variables comes back in canonical form (*canonical set): no pass of
// the simplifier is needed over it.
ObjHandle ExpandAsPolynomial(ObjHandle node, bool* canonical = nullptr) {
  PolyReader reader(MayExpandPower);
  if (!reader.Collect(node)) return kNoObj;
  RationalPoly p = reader.ToPoly(node);
  if (ObjHandle tree = CanonicalPolynomialTree(reader, p)) {
    if (canonical) *canonical = true;
    return tree;
  }
  return reader.ToTree(p);
}

ObjHandle ExpandNode(ObjHandle node) {
  if (IsLeaf(node)) return node;
  if (IsPolynomialShape(node)) {
    node = ExpandBelowPolynomial(node);
    UniqueTree owned(node);
    if (ObjHandle result = ExpandAsPolynomial(node)) return result;
    node = owned.release();
  }
  for (int i = FirstChildIndex(node); i < ChildCount(node); ++i)
    if (IsOperandSlot(node, i)) SetChild(node, i, ExpandNode(TakeChild(node, i)));
  node = SimpNode(node);
  switch (TypeOf(node)) {
    case kObjProduct: return ExpandProduct(node);
    case kObjPower: return ExpandPower(node);
    case kObjQuotient: {
      // (a + b) / c = a/c + b/c
      if (TypeOf(GetChild(node, 0)) != kObjSum) return node;
      ObjHandle num = GetChild(node, 0);
      std::vector<UniqueTree> parts;
      for (ObjHandle t : TermsOf(num))
        parts.emplace_back(Mark(MakeQuotient(DupObj(t), DupObj(GetChild(node, 1)))));
      DisposeObj(node);
      return NaryOf(kObjSum, ReleaseAll(parts));
    }
    default: return node;
  }
}

}  // namespace

ObjHandle ExpandExpr(ObjHandle expression, bool consumed) {
  if (!expression) return expression;
  ObjHandle e = consumed ? expression : DupObj(expression);
  if (IsPolynomialShape(e)) {
    e = ExpandBelowPolynomial(e);
    UniqueTree owned(e);
    bool canonical = false;
    if (ObjHandle result = ExpandAsPolynomial(e, &canonical))
      return canonical ? result : SimpExpr(result, true);
    e = owned.release();
  }
  return SimpExpr(ExpandNode(e), true);
}

}  // namespace calvora
