#include "algebra/engine/simplifier/expand.h"

#include <cmath>
#include <utility>
#include <vector>

#include "algebra/engine/multipoly/poly_tree.h"
#include "algebra/engine/numbers/number_form.h"
#include "algebra/engine/numbers/order.h"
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

UniqueTree ExpandNode(UniqueTree node);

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
UniqueTree MultiplyOut(ObjHandle a, ObjHandle b) {
  std::vector<UniqueTree> products;
  for (ObjHandle x : TermsOf(a)) {
    for (ObjHandle y : TermsOf(b)) {
      CheckUserAbort();
      products.push_back(SimpNode(UniqueTree(Mark(MakeProduct(DupObj(x), DupObj(y))))));
    }
  }
  return UniqueTree(NaryOf(kObjSum, ReleaseAll(products)));
}

// The product of the factors (the caller's) multiplied out one after the other, each
// partial product simplified when `simplifyEach` is set.
UniqueTree DistributeAll(const std::vector<ObjHandle>& factors, bool simplifyEach) {
  UniqueTree acc(Mark(MakeOne()));
  for (ObjHandle factor : factors) {
    UniqueTree next = MultiplyOut(acc.get(), factor);
    acc = simplifyEach ? SimpNode(std::move(next)) : std::move(next);
  }
  return acc;
}

UniqueTree ExpandProduct(UniqueTree node) {
  std::vector<ObjHandle> factors;
  for (int i = 0; i < ChildCount(node.get()); ++i) factors.push_back(GetChild(node.get(), i));
  return DistributeAll(factors, false);
}

// The number of distinct products in (t1 + ... + tk)^n: C(n + k - 1, k - 1).
double ExpandedTermCount(int k, int n) {
  double count = 1;
  for (int i = 1; i < k; ++i) count = count * (n + i) / i;
  return count;
}

UniqueTree ExpandPower(UniqueTree node) {
  ObjHandle base = GetChild(node.get(), 0);
  ExactNum k;
  if (TypeOf(base) != kObjSum || !NumFromNode(GetChild(node.get(), 1), &k) || !k.IsInteger() ||
      k.Sign() <= 0 || k.Num() > 64)
    return node;
  int n = k.Num().convert_to<int>();
  if (ExpandedTermCount(ChildCount(base), n) > kMaxExpansionTerms) return node;
  // A large expansion goes ahead only when the user says so.
  if (IsBigPowerExpansion(base, n) &&
      ConfirmBigExpansion(node.get(), PowerExpansionRemembered(), false) != kBigExpansionYes)
    return node;
  return DistributeAll(std::vector<ObjHandle>(static_cast<std::size_t>(n), base), true);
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
UniqueTree ExpandBelowPolynomial(UniqueTree node) {
  if (!IsPolynomialShape(node.get())) return ExpandNode(std::move(node));
  int first = 0, last = ChildCount(node.get());
  if (TypeOf(node.get()) == kObjPower) last = 1;  // the exponent is a number
  for (int i = first; i < last; ++i) {
    UniqueTree child(TakeChild(node.get(), i));
    bool denominator = TypeOf(node.get()) == kObjQuotient && i == 1;
    UniqueTree expanded = denominator ? ExpandNode(std::move(child)) : ExpandBelowPolynomial(std::move(child));
    SetChild(node.get(), i, expanded.release());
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
UniqueTree ExpandAsPolynomial(ObjHandle node, bool* canonical = nullptr) {
  PolyReader reader(MayExpandPower);
  if (!reader.Collect(node)) return UniqueTree();
  // Over plain variables in the simplifier's order, FLINT's falling degree-lexicographic
  // order of the terms is the canonical order of a sum's terms: they come out sorted.
  if (reader.AllGeneratorsAreSymbols()) reader.OrderGenerators(OrderLess, TermOrder::kDegreeLex);
  if (ObjHandle tree = CanonicalLinearPowerTree(reader, node)) {
    if (canonical) *canonical = true;
    return UniqueTree(tree);
  }
  RationalPoly p = reader.ToPoly(node);
  if (ObjHandle tree = CanonicalPolynomialTree(reader, p)) {
    if (canonical) *canonical = true;
    return UniqueTree(tree);
  }
  return UniqueTree(reader.ToTree(p));
}

UniqueTree ExpandNode(UniqueTree node) {
  if (IsLeaf(node.get())) return node;
  if (IsPolynomialShape(node.get())) {
    node = ExpandBelowPolynomial(std::move(node));
    if (UniqueTree result = ExpandAsPolynomial(node.get())) return result;
  }
  for (int i = FirstChildIndex(node.get()); i < ChildCount(node.get()); ++i) {
    if (!IsOperandSlot(node.get(), i)) continue;
    UniqueTree child(TakeChild(node.get(), i));
    SetChild(node.get(), i, ExpandNode(std::move(child)).release());
  }
  node = SimpNode(std::move(node));
  switch (TypeOf(node.get())) {
    case kObjProduct: return ExpandProduct(std::move(node));
    case kObjPower: return ExpandPower(std::move(node));
    case kObjQuotient: {
      // (a + b) / c = a/c + b/c
      ObjHandle num = GetChild(node.get(), 0);
      if (TypeOf(num) != kObjSum) return node;
      std::vector<UniqueTree> parts;
      for (ObjHandle t : TermsOf(num))
        parts.emplace_back(Mark(MakeQuotient(DupObj(t), DupObj(GetChild(node.get(), 1)))));
      return UniqueTree(NaryOf(kObjSum, ReleaseAll(parts)));
    }
    default: return node;
  }
}

}  // namespace

UniqueTree ExpandExpr(UniqueTree e) {
  if (!e) return e;
  if (IsPolynomialShape(e.get())) {
    e = ExpandBelowPolynomial(std::move(e));
    bool canonical = false;
    if (UniqueTree result = ExpandAsPolynomial(e.get(), &canonical))
      return canonical ? std::move(result) : SimpExpr(std::move(result));
  }
  return SimpExpr(ExpandNode(std::move(e)));
}

UniqueTree ExpandCopy(ObjHandle expression) {
  return expression ? ExpandExpr(UniqueTree(DupObj(expression))) : UniqueTree();
}

}  // namespace calvora
