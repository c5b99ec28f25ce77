#include <vector>

#include "algebra/engine/factoring/factor_macros.h"
#include "algebra/engine/numbers/number_form.h"
#include "algebra/engine/numbers/relation_util.h"
#include "algebra/engine/polynomials/polynomial_tree.h"
#include "algebra/engine/simplifier/depend.h"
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

// a (x + h)^2 + k, or null when the expression is no quadratic.
ObjHandle Completed(ObjHandle e) {
  ObjHandle x = VariableOfDegree(e, 2);
  if (!x) return kNoObj;
  std::vector<ObjHandle> c;
  {
    SwitchScope on(AutoSimplifyFlag(), 1);
    PolyCoeffs(e, x, 2, &c);
  }
  ObjHandle a = c[2], b = c[1], k0 = c[0];
  ObjHandle h = Simplified(MakeQuotient(DupObj(b), MakeProduct(MakeTwo(), DupObj(a))));
  ObjHandle k = Simplified(MakeDifference(DupObj(k0), MakeQuotient(MakePower(DupObj(b), MakeTwo()),
                                                                     MakeProduct(MakeInteger(4), DupObj(a)))));
  ObjHandle inner;
  if (IsZero(h)) {
    DisposeObj(h);
    inner = DupObj(x);
  } else {
    inner = MakeSum(DupObj(x), h);
  }
  ObjHandle square = MakePower(inner, MakeTwo());
  ExactNum lead;
  ObjHandle front;
  if (NumFromNode(a, &lead) && lead.Abs().IsOne()) front = lead.IsNegative() ? MakeNegate(square) : square;
  else front = MakeProduct(DupObj(a), square);
  DisposeCoeffs(&c);
  if (IsZero(k)) {
    DisposeObj(k);
    return front;
  }
  // The constant (its terms, when it is a sum) follows the square in one sum.
  return FlatNaryOf(kObjSum, {front, k});
}

}  // namespace

ObjHandle CompleteSquareManip(ObjHandle part) {
  UniqueTree owned(part);
  if (IsRelation(part)) {
    bool any = false;
    for (int i = 0; i < 2; ++i) {
      ObjHandle side = Completed(GetChild(part, i));
      if (!side) continue;
      SetChild(part, i, side);
      any = true;
    }
    if (any) return owned.release();
  } else if (ObjHandle done = Completed(part)) {
    return done;
  }
  RaiseError(kMsgNotQuadratic);
}

}  // namespace calvora
