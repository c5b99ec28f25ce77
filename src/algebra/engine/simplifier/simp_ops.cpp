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

namespace calvora {
namespace {

// Replaces node by its operand i (the rest of it freed).
ObjHandle KeepOperand(ObjHandle node, int i) {
  ObjHandle child = TakeChild(node, i);
  DisposeObj(node);
  return child;
}

// 144! has 250 digits, within the exact digit limit.
constexpr std::int32_t kMaxExactFactorial = 144;

bool IsIntegerNumber(ObjHandle node, ExactNum* value) {
  return NumFromNode(node, value) && value->IsInteger();
}

// (base)^n for an integer n and a base that is a product, quotient or negation: each factor
// raised to n.
ObjHandle DistributePower(ObjHandle base, const ExactNum& n) {
  TermParts parts = SplitTerm(base);
  ObjHandle product = Mark(MakeNary(kObjProduct, 0));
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
  return SimpNode(product);
}

}  // namespace

ObjHandle SimpNegate(ObjHandle node) {
  SimpChildren(node);
  if (ChildCount(node) != 1) return node;
  ObjHandle u = GetChild(node, 0);
  ExactNum value;
  if (NumFromNode(u, &value)) {
    ObjHandle result = MakeNumNode(-value);
    DisposeObj(node);
    return result;
  }
  switch (TypeOf(u)) {
    case kObjNegate:
      return KeepOperand(KeepOperand(node, 0), 0);
    case kObjSum: {
      ObjHandle sum = KeepOperand(node, 0);
      for (int i = 0; i < ChildCount(sum); ++i) {
        ObjHandle term = TakeChild(sum, i);
        SetChild(sum, i, Mark(MakeNegate(term)));
      }
      return SimpNode(sum);
    }
    case kObjProduct:
    case kObjQuotient:
      return CollectProduct(node);
    default:
      return node;
  }
}

ObjHandle SimpPower(ObjHandle node) {
  SimpChildren(node);
  if (ChildCount(node) != 2) return node;
  ObjHandle base = GetChild(node, 0);
  ObjHandle exponent = GetChild(node, 1);
  ExactNum e, b;
  if (!NumFromNode(exponent, &e)) {
    if (NumFromNode(base, &b) && b.IsOne() && b.IsExact()) return KeepOperand(node, 0);
    return node;
  }
  if (e.IsExact() && e.IsZero()) {
    if (NumFromNode(base, &b) && b.IsZero()) return node;  // 0^0 stays
    DisposeObj(node);
    return Mark(MakeOne());
  }
  if (e.IsExact() && e.IsOne()) return KeepOperand(node, 0);
  if (e.IsExact() && SameValue(e, ExactNum::Rational(1, 2))) {
    if (ObjHandle root = SquareRootValue(base)) {
      DisposeObj(node);
      return SimpNode(Mark(root));
    }
  }
  if (e.IsInteger()) {
    char t = TypeOf(base);
    if (t == kObjPower || t == kObjSqrt) {
      // (x^a)^n = x^(a n) for an integer n.
      FactorParts inner = SplitFactor(base);
      if (inner.base != base) {
        ObjHandle newExp = inner.symExp
                               ? SimpNode(Mark(MakeProduct(DupObj(inner.symExp), MakeNumNode(e))))
                               : MakeNumNode(inner.numExp * e);
        ObjHandle result = Mark(MakePower(DupObj(inner.base), newExp));
        DisposeObj(node);
        return SimpNode(result);
      }
    }
    // A number quotient is raised by the number folding (a power past the digit limit must
    // stay as written: raising its factors one by one would hand the same power back).
    if ((t == kObjProduct || t == kObjQuotient || t == kObjNegate) &&
        GetClass(base) != kClassMatrix && !NumFromNode(base, &b)) {
      ObjHandle result = DistributePower(base, e);
      DisposeObj(node);
      return result;
    }
  }
  return CollectProduct(node);
}

ObjHandle SimpSqrt(ObjHandle node) {
  if (ChildCount(node) != 1) return UnSimp(node);
  ObjHandle power = Mark(MakePower(TakeChild(node, 0), MakeNumNode(ExactNum::Rational(1, 2))));
  DisposeObj(node);
  return SimpPower(power);
}

// The n-th root: through the power 1/n for a non-negative number and for any radicand of
// an even root (both are real only for a non-negative radicand); an odd root of a negative
// number gives the negated root of its magnitude when that comes out exactly; other odd
// roots stay roots, since the power 1/n of a negative number is not real.
ObjHandle SimpRoot(ObjHandle node) {
  SimpChildren(node);
  if (ChildCount(node) != 2) return node;
  ExactNum b, n;
  if (!IsIntegerNumber(GetChild(node, 1), &n) || n.Sign() <= 0 || n.Num() > 64) return node;
  bool numeric = NumFromNode(GetChild(node, 0), &b);
  bool number = numeric && b.IsExact();
  if ((numeric && !b.IsNegative()) || n.Num() % 2 == 0) {
    ObjHandle power = Mark(MakePower(TakeChild(node, 0), MakeNumNode(ExactNum::Rational(1, n.Num()))));
    DisposeObj(node);
    return SimpPower(power);
  }
  if (!number) return node;
  BigInt rn, rd;
  unsigned k = n.Num().convert_to<unsigned>();
  if (!ExactRoot(-b.Num(), k, &rn) || !ExactRoot(b.Den(), k, &rd)) return node;
  DisposeObj(node);
  return MakeNumNode(-ExactNum::Rational(rn, rd));
}

// The absolute value of a number, and |-u| = |u|.
ObjHandle SimpAbs(ObjHandle node) {
  SimpChildren(node);
  if (ChildCount(node) != 1) return node;
  ExactNum v;
  if (NumFromNode(GetChild(node, 0), &v)) {
    DisposeObj(node);
    return MakeNumNode(v.Abs());
  }
  if (TypeOf(GetChild(node, 0)) == kObjNegate) SetChild(node, 0, KeepOperand(TakeChild(node, 0), 0));
  return node;
}

// n! of a small non-negative integer, exactly.
ObjHandle SimpFactorial(ObjHandle node) {
  SimpChildren(node);
  ExactNum v;
  std::int32_t n = 0;
  if (ChildCount(node) != 1 || !NumFromNode(GetChild(node, 0), &v) || !v.FitsInt32(&n) || n < 0 ||
      n > kMaxExactFactorial)
    return node;
  BigInt f = 1;
  for (std::int32_t k = 2; k <= n; ++k) f *= k;
  DisposeObj(node);
  return MakeNumNode(ExactNum::Integer(f));
}

ObjHandle SimpParens(ObjHandle node) {
  if (ChildCount(node) != 1 || !GetChild(node, 0)) return UnSimp(node);
  return SimpNode(KeepOperand(node, 0));
}

// Integrals are simplified by integrating them (integrate.h).
ObjHandle SimpIntegral(ObjHandle node) { return SimplifyIntegral(node); }

}  // namespace calvora
