// The small builders of the per-type integration table.
#include <vector>

#include "algebra/engine/calculus/integrate_internal.h"
#include "algebra/engine/numbers/number_form.h"
#include "algebra/engine/simplifier/depend.h"
#include "core/nodes/constructors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"

namespace calvora::integ {

ObjHandle Dup(ObjHandle node) { return DupObj(node); }
ObjHandle Num(const ExactNum& value) { return MakeNumNode(value); }
ObjHandle Int(int value) { return MakeInteger(value); }
ObjHandle Frac(int num, int den) { return MakeNumNode(ExactNum::Rational(num, den)); }

ObjHandle Call(char letter, ObjHandle argument) { return MakeApply(MakeWildcard(letter), argument); }
ObjHandle LnAbs(ObjHandle u) { return Call(kLn, MakeAbs(u)); }

ObjHandle Plus(ObjHandle a, ObjHandle b) { return MakeSum(a, b); }
ObjHandle Minus(ObjHandle a, ObjHandle b) { return MakeDifference(a, b); }
ObjHandle Times(ObjHandle a, ObjHandle b) { return MakeProduct(a, b); }

ObjHandle Over(ObjHandle e, ObjHandle a) {
  ExactNum v;
  if (NumberValue(a, &v) && v.IsExact() && (v.IsOne() || v.IsMinusOne())) {
    DisposeObj(a);
    return v.IsOne() ? e : MakeNegate(e);
  }
  return MakeQuotient(e, a);
}

bool Depends(ObjHandle expression, ObjHandle variable) { return !IndepOf(expression, variable); }

bool NumberValue(ObjHandle node, ExactNum* value) { return node && NumFromNode(node, value); }

bool LinearSlope(ObjHandle u, ObjHandle variable, ObjHandle* slope) {
  if (!Depends(u, variable)) return false;
  std::vector<ObjHandle> c;
  if (!PolyCoeffs(u, variable, 1, &c)) return false;
  bool ok = c.size() == 2 && c[1] && !IsZero(c[1]);
  if (ok) {
    *slope = c[1];
    c[1] = kNoObj;
  }
  DisposeCoeffs(&c);
  return ok;
}

}  // namespace calvora::integ
