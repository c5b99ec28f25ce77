#include "algebra/engine/numbers/term.h"

#include "algebra/engine/numbers/number_form.h"
#include "core/nodes/equality.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"

namespace calvora {
namespace {

void SplitInto(ObjHandle term, bool inDenominator, TermParts* parts) {
  ExactNum value;
  if (NumFromNode(term, &value) && !value.IsZero()) {
    parts->coef = inDenominator ? parts->coef / value : parts->coef * value;
    return;
  }
  if (NumFromNode(term, &value)) {  // zero: only a numerator keeps it
    if (!inDenominator) parts->coef = parts->coef * value;
    else parts->den.push_back(term);
    return;
  }
  switch (TypeOf(term)) {
    case kObjNegate:
      if (ChildCount(term) == 1) {
        parts->coef = -parts->coef;
        SplitInto(GetChild(term, 0), inDenominator, parts);
        return;
      }
      break;
    case kObjProduct:
      for (int i = 0; i < ChildCount(term); ++i) SplitInto(GetChild(term, i), inDenominator, parts);
      return;
    case kObjQuotient:
      if (ChildCount(term) == 2) {
        SplitInto(GetChild(term, 0), inDenominator, parts);
        SplitInto(GetChild(term, 1), !inDenominator, parts);
        return;
      }
      break;
    default:
      break;
  }
  (inDenominator ? parts->den : parts->num).push_back(term);
}

double FactorDegree(ObjHandle factor) {
  if (!HasSymbol(factor)) return 0;
  FactorParts f = SplitFactor(factor);
  if (f.symExp) return 1;
  if (!HasSymbol(f.base)) return 0;
  return f.numExp.ToDouble();
}

}  // namespace

TermParts SplitTerm(ObjHandle term) {
  TermParts parts;
  SplitInto(term, false, &parts);
  return parts;
}

FactorParts SplitFactor(ObjHandle factor) {
  FactorParts f;
  f.base = factor;
  switch (TypeOf(factor)) {
    case kObjPower: {
      if (ChildCount(factor) != 2) break;
      f.base = GetChild(factor, 0);
      ExactNum e;
      if (NumFromNode(GetChild(factor, 1), &e))
        f.numExp = e;
      else
        f.symExp = GetChild(factor, 1);
      break;
    }
    case kObjSqrt:
      if (ChildCount(factor) != 1) break;
      f.base = GetChild(factor, 0);
      f.numExp = ExactNum::Rational(1, 2);
      break;
    case kObjRoot: {
      ExactNum b, n;
      if (ChildCount(factor) != 2 || !NumFromNode(GetChild(factor, 1), &n) || !n.IsInteger() ||
          n.Sign() <= 0 || n.Num() > 64)
        break;
      bool number = NumFromNode(GetChild(factor, 0), &b);
      if ((number && !b.IsNegative()) || n.Num() % 2 == 0) {
        f.base = GetChild(factor, 0);
        f.numExp = ExactNum::Rational(1, n.Num());
      }
      break;
    }
    default:
      break;
  }
  return f;
}

double TermDegree(const TermParts& parts) {
  double d = 0;
  for (ObjHandle f : parts.num) d += FactorDegree(f);
  for (ObjHandle f : parts.den) d -= FactorDegree(f);
  return d;
}

bool HasSymbol(ObjHandle node) {
  char t = TypeOf(node);
  if (t == kObjVarRef) return RefBuiltinCode(node) == 0;
  if (t == kObjName || t == kObjWildcard) return true;
  if (IsLeaf(node)) return false;
  for (int i = FirstChildIndex(node); i < ChildCount(node); ++i)
    if (IsOperandSlot(node, i) && HasSymbol(GetChild(node, i))) return true;
  return false;
}

bool SameFactors(const std::vector<ObjHandle>& a, const std::vector<ObjHandle>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!IsEqual(a[i], b[i])) return false;
  return true;
}

}  // namespace calvora
