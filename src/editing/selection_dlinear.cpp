// Whether a selected run of a product may be cut out for a manipulation: a linear operator
// inside the run acts on the factors after it, so the run must not separate them unless the
// operator leaves them alone.
#include <algorithm>

#include "core/knowledge/decl.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_class.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_types.h"
#include "core/knowledge/independence.h"
#include "editing/selection_extract.h"

namespace calvora {
namespace {

// The operand of a product used as an operator that stands for it: its first linear
// operator (2 d/dx acts as d/dx), else its last operand.
ObjHandle OperatorPart(ObjHandle op) {
  int n = ChildCount(op);
  for (int i = 0; i < n; ++i)
    if (GetClass(GetChild(op, i)) == kClassLinearOperator) return GetChild(op, i);
  return n > 0 ? GetChild(op, n - 1) : kNoObj;
}

}  // namespace

bool IndependentOfVar(ObjHandle v, ObjHandle x) {
  if (IsDifferentialD(x)) return true;
  if (IsVariable(x)) return AreIndependent(v, x);
  switch (TypeOf(x)) {
    case kObjName: case kObjUndefined: case kObjWildcard: return false;
    case kObjInteger: case kObjNumber: case kObjReal: case kObjDerivative: case kObjSummation:
      return true;
    default:
      for (int i = FirstChildIndex(x); i < ChildCount(x); ++i) {
        ObjHandle child = GetChild(x, i);
        if (child && !IndependentOfVar(v, child)) return false;
      }
      return true;
  }
}

bool OperatorSpares(ObjHandle op, ObjHandle x) {
  if (IsVariable(op)) return IndependentOfVar(op, x);
  switch (TypeOf(op)) {
    case kObjName: case kObjUndefined: case kObjWildcard: return false;
    case kObjInteger: case kObjNumber: case kObjReal: return true;
    case kObjDerivative: case kObjSummation: {
      ObjHandle var = GetChild(op, 0);
      return IsVariable(var) && IndependentOfVar(var, x);
    }
    case kObjProduct: case kObjCross: case kObjDot: {
      ObjHandle part = OperatorPart(op);
      return part && OperatorSpares(part, x);
    }
    default: {
      int n = ChildCount(op);
      if (n <= FirstChildIndex(op)) return false;
      for (int i = FirstChildIndex(op); i < n; ++i) {
        ObjHandle child = GetChild(op, i);
        if (child && GetClass(child) == kClassLinearOperator && !OperatorSpares(child, x))
          return false;
      }
      return true;
    }
  }
}

void CheckDLinearRange(ObjHandle product, int start, int end) {
  if (TypeOf(product) != kObjProduct) return;
  int n = ChildCount(product);
  start = std::clamp(start, 0, n);
  end = std::clamp(end, 0, n);
  if (end >= n) return;
  for (int i = start; i < end; ++i) {
    ObjHandle factor = GetChild(product, i);
    if (GetClass(factor) != kClassLinearOperator) continue;
    for (int j = end; j < n; ++j)
      if (!OperatorSpares(factor, GetChild(product, j))) RaiseError(kMsgDLinearCut);
  }
}

}  // namespace calvora
