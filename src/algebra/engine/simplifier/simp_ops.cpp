// Negation, powers, roots, parentheses and integrals of zero.
#include "algebra/engine/calculus/integrate.h"
#include "algebra/engine/numbers/number_form.h"
#include "algebra/engine/numbers/term.h"
#include "algebra/engine/simplifier/simp.h"
#include "algebra/engine/simplifier/simp_internal.h"
#include "algebra/record/switches.h"
#include "core/nodes/constructors.h"
#include "core/knowledge/decl.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_class.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/unique_tree.h"

namespace calvora {
namespace {

// The operand i of the node, which goes (the rest of it freed).
UniqueTree KeepOperand(UniqueTree node, int i) { return UniqueTree(TakeChild(node.get(), i)); }

// 144! has 250 digits, within the exact digit limit.
constexpr std::int32_t kMaxExactFactorial = 144;

bool IsIntegerNumber(ObjHandle node, ExactNum* value) {
  return NumFromNode(node, value) && value->IsInteger();
}

// (base)^n for an integer n and a base that is a product, quotient or negation: each factor
// raised to n.
UniqueTree DistributePower(ObjHandle base, const ExactNum& n) {
  TermParts parts = SplitTerm(base);
  UniqueTree owned(Mark(MakeNary(kObjProduct, 0)));
  ObjHandle product = owned.get();
  int at = 0;
  ExactNum c;
  if (PowerInteger(parts.coef, n.Num(), &c, kMaxExactDigits)) {
    InsertChild(product, at++, MakeNumNode(c));
  } else {
    InsertChild(product, at++, Mark(MakePower(MakeNumNode(parts.coef), MakeNumNode(n))));
  }
  for (ObjHandle f : parts.num)
    InsertChild(product, at++, Mark(MakePower(DupObj(f), MakeNumNode(n))));
  for (ObjHandle f : parts.den)
    InsertChild(product, at++, Mark(MakePower(DupObj(f), MakeNumNode(-n))));
  return SimpNode(std::move(owned));
}

}  // namespace

UniqueTree SimpNegate(UniqueTree node) {
  SimpChildren(node.get());
  if (ChildCount(node.get()) != 1) return node;
  ObjHandle u = GetChild(node.get(), 0);
  ExactNum value;
  if (NumFromNode(u, &value)) return UniqueTree(MakeNumNode(-value));
  switch (TypeOf(u)) {
    case kObjNegate:
      return KeepOperand(KeepOperand(std::move(node), 0), 0);
    case kObjSum: {
      UniqueTree sum = KeepOperand(std::move(node), 0);
      for (int i = 0; i < ChildCount(sum.get()); ++i) {
        ObjHandle term = TakeChild(sum.get(), i);
        SetChild(sum.get(), i, Mark(MakeNegate(term)));
      }
      return SimpNode(std::move(sum));
    }
    case kObjProduct:
    case kObjQuotient:
      return UniqueTree(CollectProduct(node.release()));
    default:
      return node;
  }
}

UniqueTree SimpPower(UniqueTree node) {
  SimpChildren(node.get());
  if (ChildCount(node.get()) != 2) return node;
  ObjHandle base = GetChild(node.get(), 0);
  ObjHandle exponent = GetChild(node.get(), 1);
  ExactNum e, b;
  if (!NumFromNode(exponent, &e)) {
    if (NumFromNode(base, &b) && b.IsOne() && b.IsExact()) return KeepOperand(std::move(node), 0);
    return node;
  }
  if (e.IsExact() && e.IsZero()) {
    if (NumFromNode(base, &b) && b.IsZero()) return node;  // 0^0 stays
    return UniqueTree(Mark(MakeOne()));
  }
  if (e.IsExact() && e.IsOne()) return KeepOperand(std::move(node), 0);
  if (e.IsExact() && SameValue(e, ExactNum::Rational(1, 2))) {
    if (ObjHandle root = SquareRootValue(base)) return SimpNode(UniqueTree(Mark(root)));
  }
  if (e.IsInteger()) {
    char t = TypeOf(base);
    if (t == kObjPower || t == kObjSqrt) {
      // (x^a)^n = x^(a n) for an integer n.
      FactorParts inner = SplitFactor(base);
      if (inner.base != base) {
        UniqueTree newExp =
            inner.symExp ? SimpNode(UniqueTree(Mark(MakeProduct(DupObj(inner.symExp), MakeNumNode(e)))))
                         : UniqueTree(MakeNumNode(inner.numExp * e));
        return SimpNode(UniqueTree(Mark(MakePower(DupObj(inner.base), newExp.release()))));
      }
    }
    // A number quotient is raised by the number folding (a power past the digit limit must
    // stay as written: raising its factors one by one would hand the same power back).
    if ((t == kObjProduct || t == kObjQuotient || t == kObjNegate) &&
        GetClass(base) != kClassMatrix && !NumFromNode(base, &b))
      return DistributePower(base, e);
  }
  return UniqueTree(CollectProduct(node.release()));
}

UniqueTree SimpSqrt(UniqueTree node) {
  if (ChildCount(node.get()) != 1) return UnSimp(std::move(node));
  return SimpPower(UniqueTree(
      Mark(MakePower(TakeChild(node.get(), 0), MakeNumNode(ExactNum::Rational(1, 2))))));
}

// The n-th root: through the power 1/n for a non-negative number and for any radicand of
// an even root (both are real only for a non-negative radicand); an odd root of a negative
// number gives the negated root of its magnitude when that comes out exactly; other odd
// roots stay roots, since the power 1/n of a negative number is not real.
UniqueTree SimpRoot(UniqueTree node) {
  SimpChildren(node.get());
  if (ChildCount(node.get()) != 2) return node;
  ExactNum b, n;
  if (!IsIntegerNumber(GetChild(node.get(), 1), &n) || n.Sign() <= 0 || n.Num() > 64) return node;
  bool numeric = NumFromNode(GetChild(node.get(), 0), &b);
  bool number = numeric && b.IsExact();
  if ((numeric && !b.IsNegative()) || n.Num() % 2 == 0)
    return SimpPower(UniqueTree(Mark(
        MakePower(TakeChild(node.get(), 0), MakeNumNode(ExactNum::Rational(1, n.Num()))))));
  if (!number) return node;
  BigInt rn, rd;
  unsigned k = n.Num().convert_to<unsigned>();
  if (!ExactRoot(-b.Num(), k, &rn) || !ExactRoot(b.Den(), k, &rd)) return node;
  return UniqueTree(MakeNumNode(-ExactNum::Rational(rn, rd)));
}

// The absolute value of a number, and |-u| = |u|.
UniqueTree SimpAbs(UniqueTree node) {
  SimpChildren(node.get());
  if (ChildCount(node.get()) != 1) return node;
  ExactNum v;
  if (NumFromNode(GetChild(node.get(), 0), &v)) return UniqueTree(MakeNumNode(v.Abs()));
  if (TypeOf(GetChild(node.get(), 0)) == kObjNegate)
    SetChild(node.get(), 0, KeepOperand(UniqueTree(TakeChild(node.get(), 0)), 0).release());
  return node;
}

// n! of a small non-negative integer, exactly.
UniqueTree SimpFactorial(UniqueTree node) {
  SimpChildren(node.get());
  ExactNum v;
  std::int32_t n = 0;
  if (ChildCount(node.get()) != 1 || !NumFromNode(GetChild(node.get(), 0), &v) ||
      !v.FitsInt32(&n) || n < 0 || n > kMaxExactFactorial)
    return node;
  BigInt f = 1;
  for (std::int32_t k = 2; k <= n; ++k) f *= k;
  return UniqueTree(MakeNumNode(ExactNum::Integer(f)));
}

UniqueTree SimpParens(UniqueTree node) {
  if (ChildCount(node.get()) != 1 || !GetChild(node.get(), 0)) return UnSimp(std::move(node));
  return SimpNode(KeepOperand(std::move(node), 0));
}

// Integrals are simplified by integrating them (integrate.h).
UniqueTree SimpIntegral(UniqueTree node) { return SimplifyIntegral(std::move(node)); }

}  // namespace calvora
