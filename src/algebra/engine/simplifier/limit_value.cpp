#include "algebra/engine/simplifier/limit_value.h"

#include <cmath>

#include "calc/evaluator/calculator.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"

namespace calvora {

LimitValue FiniteLimit(ObjHandle value) {
  LimitValue t;
  t.kind = LimitValue::kFinite;
  t.value.reset(value);
  return t;
}

LimitValue InfiniteLimit(double sign) {
  LimitValue t;
  t.kind = sign > 0 ? LimitValue::kPlusInfinity : sign < 0 ? LimitValue::kMinusInfinity : LimitValue::kUnknown;
  return t;
}

bool HoldsUndefined(ObjHandle tree, bool (*isZero)(ObjHandle)) {
  if (!tree || TypeOf(tree) == kObjUndefined) return true;
  if (TypeOf(tree) == kObjQuotient && ChildCount(tree) == 2 && isZero(GetChild(tree, 1))) return true;
  if (IsLeaf(tree)) return false;
  for (int i = FirstChildIndex(tree); i < ChildCount(tree); ++i)
    if (IsOperandSlot(tree, i) && HoldsUndefined(GetChild(tree, i), isZero)) return true;
  return false;
}

double RealValueOrNaN(ObjHandle e) {
  double v = 0;
  int message = RunGuarded([&] { v = CalcReal(e); });
  if (message == kMsgUserCancelled) RaiseError(message);
  if (message) {
    ClearErrorFlag();
    return std::nan("");
  }
  return v;
}

}  // namespace calvora
