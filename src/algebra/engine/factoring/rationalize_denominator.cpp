#include <vector>

#include "algebra/engine/factoring/factor_macros.h"
#include "algebra/engine/factoring/factor_terms.h"
#include "algebra/engine/numbers/number_form.h"
#include "algebra/engine/numbers/term.h"
#include "algebra/engine/simplifier/expand.h"
#include "algebra/engine/simplifier/simp.h"
#include "algebra/record/switches.h"
#include "core/nodes/constructors.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/obj_types.h"
#include "core/nodes/unique_tree.h"

namespace calvora {
namespace {

ObjHandle Simplified(ObjHandle e) {
  SwitchScope on(AutoSimplifyFlag(), 1);
  return SimpExpr(UniqueTree(e)).release();
}

bool HalfPower(const FactorParts& f) { return !f.symExp && f.numExp.IsExact() && f.numExp.Den() == 2; }

// The square-root factors of a term, as a product of their square roots (null: none).
ObjHandle RootFactors(ObjHandle term) {
  TermParts parts = SplitTerm(term);
  ObjHandle product = kNoObj;
  for (ObjHandle f : parts.num) {
    FactorParts fp = SplitFactor(f);
    if (!HalfPower(fp)) continue;
    ObjHandle root = MakeSqrt(DupObj(fp.base));
    product = product ? MakeProduct(product, root) : root;
  }
  return product;
}

bool HoldsRoot(ObjHandle term) {
  ObjHandle r = RootFactors(term);
  DisposeObj(r);
  return r != kNoObj;
}

// What the denominator is multiplied by: its square roots, or the conjugate of a two-term
// sum with a root (null when neither applies); *product is the new denominator.
ObjHandle Conjugate(ObjHandle den, ObjHandle* product) {
  if (TypeOf(den) != kObjSum) {
    ObjHandle roots = RootFactors(den);
    if (roots) *product = Simplified(MakeProduct(DupObj(den), DupObj(roots)));
    return roots;
  }
  if (ChildCount(den) != 2) return kNoObj;
  ObjHandle a = GetChild(den, 0), b = GetChild(den, 1);
  if (!HoldsRoot(a) && !HoldsRoot(b)) return kNoObj;
  // (a + b)(a - b) = a^2 - b^2
  *product = Simplified(MakeDifference(MakePower(DupObj(a), MakeTwo()), MakePower(DupObj(b), MakeTwo())));
  return MakeDifference(DupObj(a), DupObj(b));
}

bool HoldsAnyRoot(ObjHandle e) {
  bool found = false;
  TraverseObj(e, [&](ObjHandle n) { found = found || IsRootNode(n); }, [](ObjHandle) {});
  return found;
}

// The quotient with its denominator freed of square roots, or null.
ObjHandle Rationalized(ObjHandle quotient) {
  ObjHandle newDen = kNoObj;
  ObjHandle conj = Conjugate(GetChild(quotient, 1), &newDen);
  if (!conj) return kNoObj;
  if (HoldsAnyRoot(newDen)) {
    DisposeObj(conj);
    DisposeObj(newDen);
    return kNoObj;
  }
  ObjHandle top = Simplified(MakeProduct(DupObj(GetChild(quotient, 0)), conj));
  ObjHandle result = Simplified(MakeQuotient(top, newDen));
  if (TypeOf(result) == kObjQuotient && HoldsAnyRoot(GetChild(result, 1))) {
    // The simplifier put a root back below: keep the quotient as it was computed.
    DisposeObj(result);
    return kNoObj;
  }
  return result;
}

ObjHandle RationalizeAll(ObjHandle e, int* done) {
  if (IsLeaf(e)) return e;
  for (int i = FirstChildIndex(e); i < ChildCount(e); ++i)
    if (IsOperandSlot(e, i)) SetChild(e, i, RationalizeAll(TakeChild(e, i), done));
  if (TypeOf(e) != kObjQuotient || ChildCount(e) != 2) return e;
  ObjHandle r = Rationalized(e);
  if (!r) return e;
  ++*done;
  DisposeObj(e);
  return r;
}

}  // namespace

bool IsRootNode(ObjHandle node) {
  if (TypeOf(node) == kObjSqrt || TypeOf(node) == kObjRoot) return true;
  if (TypeOf(node) != kObjPower) return false;
  ExactNum v;
  return NumFromNode(GetChild(node, 1), &v) && !v.IsInteger();
}

ObjHandle RationalizeDenominatorManip(ObjHandle part) {
  int done = 0;
  UniqueTree result(RationalizeAll(part, &done));
  if (done == 0) RaiseError(kMsgCannotRationalize);
  return result.release();
}

}  // namespace calvora
