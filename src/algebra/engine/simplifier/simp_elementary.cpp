// The elementary values of the built-in functions: ln 1, ln e, log 10, sin 0, cos pi,
// tan(pi/4) and the like come out as numbers, and exp(u) is written e^u, so that the two
// spellings of the exponential are one function to the engine.
#include "algebra/engine/numbers/number_form.h"
#include "algebra/engine/numbers/term.h"
#include "algebra/engine/simplifier/simp.h"
#include "algebra/engine/simplifier/simp_internal.h"
#include "core/knowledge/binding.h"
#include "core/knowledge/builtin_table.h"
#include "core/nodes/constructors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/knowledge/theory.h"
#include "core/nodes/unique_tree.h"

namespace calvora {
namespace {

constexpr int kArcSin = 272, kArcCos = 273, kArcTan = 274;
constexpr int kSinh = 288, kCosh = 289, kTanh = 290;

// The value that replaces a node, simplified.
UniqueTree Simplified(ObjHandle value) { return SimpNode(UniqueTree(Mark(value))); }

bool IsExactValue(ObjHandle e, int value) {
  ExactNum v;
  return NumFromNode(e, &v) && v.IsExact() && SameValue(v, ExactNum::Integer(value));
}

// u = k pi for an exact k (u = 0 gives k = 0).
bool PiMultiple(ObjHandle u, ExactNum* k) {
  ExactNum v;
  if (NumFromNode(u, &v)) {
    *k = v;
    return v.IsExact() && v.IsZero();
  }
  TermParts parts = SplitTerm(u);
  if (parts.num.size() != 1 || !parts.den.empty() || BuiltinCodeOf(parts.num[0]) != kBuiltinPi ||
      !parts.coef.IsExact())
    return false;
  *k = parts.coef;
  return true;
}

// sqrt(n) / d (d 1 or 2), signed.
ObjHandle RadicalOver(int sign, int n, int d) {
  ObjHandle value = n == 1 ? MakeOne() : MakeSqrt(MakeInteger(n));
  if (d != 1) value = MakeQuotient(value, MakeInteger(d));
  return sign < 0 ? MakeNegate(value) : value;
}

// sin(k pi) for k a multiple of 1/12 that has a value in radicals of 2 and 3 (none else).
ObjHandle SinOfPiMultiple(const ExactNum& k) {
  ExactNum twelfths = k * ExactNum::Integer(12);
  if (!twelfths.IsInteger()) return kNoObj;
  BigInt rest = twelfths.Num() % 24;
  if (rest < 0) rest += 24;
  int m = rest.convert_to<int>();
  int sign = m >= 12 ? -1 : 1;
  switch (m % 12) {
    case 0: return MakeZero();
    case 2: case 10: return RadicalOver(sign, 1, 2);
    case 3: case 9: return RadicalOver(sign, 2, 2);
    case 4: case 8: return RadicalOver(sign, 3, 2);
    case 6: return RadicalOver(sign, 1, 1);
    default: return kNoObj;
  }
}

// The value of the function at the argument when it is elementary, else none.
ObjHandle ElementaryValue(int code, ObjHandle u) {
  ExactNum k;
  switch (code) {
    case kBuiltinLn:
      if (IsExactValue(u, 1)) return MakeZero();
      if (BuiltinCodeOf(u) == kBuiltinE) return MakeOne();
      return kNoObj;
    case kBuiltinLog:
      if (IsExactValue(u, 1)) return MakeZero();
      if (IsExactValue(u, 10)) return MakeOne();
      return kNoObj;
    case kBuiltinSin:
      return PiMultiple(u, &k) ? SinOfPiMultiple(k) : kNoObj;
    case kBuiltinCos:
      return PiMultiple(u, &k) ? SinOfPiMultiple(k + ExactNum::Rational(1, 2)) : kNoObj;
    case kBuiltinTan: {
      if (!PiMultiple(u, &k)) return kNoObj;
      UniqueTree s(SinOfPiMultiple(k)), c(SinOfPiMultiple(k + ExactNum::Rational(1, 2)));
      if (!s || !c || IsExactValue(c.get(), 0)) return kNoObj;
      return MakeQuotient(s.release(), c.release());
    }
    case kArcSin:
    case kArcTan:
    case kSinh:
    case kTanh:
      return IsExactValue(u, 0) ? MakeZero() : kNoObj;
    case kArcCos:
      return IsExactValue(u, 1) ? MakeZero() : kNoObj;
    case kCosh:
      return IsExactValue(u, 0) ? MakeOne() : kNoObj;
    default:
      return kNoObj;
  }
}

bool IsImaginaryUnit(ObjHandle e) {
  int code = BuiltinCodeOf(e);
  return code == kBuiltinImaginaryI || code == kBuiltinImaginaryJ;
}

}  // namespace

ObjHandle SquareRootValue(ObjHandle base) {
  ExactNum b;
  if (NumFromNode(base, &b) && b.IsExact() && b.IsNegative()) {
    ObjHandle unit = FindBuiltinDecl(TheoryOrRoot(), kBuiltinImaginaryI);
    if (!unit) return kNoObj;
    return MakeProduct(MakeVarRef(unit), MakePower(MakeNumNode(-b), MakeNumNode(ExactNum::Rational(1, 2))));
  }
  return kNoObj;
}

bool FoldImaginaryPower(Factor& f, ExactNum* coef) {
  if (f.symExp || !f.numExp.IsInteger() || !IsImaginaryUnit(f.base)) return true;
  BigInt k = f.numExp.Num() % 4;
  if (k < 0) k += 4;
  if (k >= 2) *coef = -*coef;
  if (k % 2 == 1) {
    f.numExp = ExactNum::Integer(1);
    return true;
  }
  DisposeObj(f.base);
  return false;
}

UniqueTree SimpApply(UniqueTree node) {
  SimpChildren(node.get());
  if (ChildCount(node.get()) != 2) return node;
  int code = BuiltinCodeOf(GetChild(node.get(), 0));
  if (code == 0) return node;
  ObjHandle u = GetChild(node.get(), 1);
  if (code == kBuiltinExp) {
    ObjHandle decl = FindBuiltinDecl(TheoryOrRoot(), kBuiltinE);
    if (decl) return Simplified(MakePower(MakeVarRef(decl), DupObj(u)));
    return IsExactValue(u, 0) ? Simplified(MakeOne()) : std::move(node);
  }
  if (ObjHandle value = ElementaryValue(code, u)) return Simplified(value);
  return node;
}

}  // namespace calvora
