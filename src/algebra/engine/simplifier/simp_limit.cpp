// A typed limit at a finite point of an expression that is continuous there: the value of
// the expression at the point; at infinity, the limit worked out from the form
// (limit_at_infinity.h). The calculator's numeric limit must agree; where it finds
// none, or another value, the limit stays as it is written.
#include <cmath>
#include <string_view>

#include "algebra/engine/numbers/number_form.h"
#include "algebra/engine/simplifier/depend.h"
#include "algebra/engine/simplifier/limit_at_infinity.h"
#include "algebra/engine/simplifier/simp.h"
#include "algebra/engine/simplifier/simp_internal.h"
#include "calc/calc_messages.h"
#include "calc/evaluator/calculator.h"
#include "core/knowledge/binding.h"
#include "core/knowledge/builtin_table.h"
#include "core/nodes/constructors.h"
#include "core/errors.h"
#include "core/knowledge/matcher.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/unique_tree.h"

namespace calvora {
namespace {

// The built-in functions that are continuous wherever they have a value.
bool ContinuousFunction(int code) {
  switch (code) {
    case kBuiltinSin: case kBuiltinCos: case kBuiltinTan: case 260: case 261: case 262:
    case 272: case 273: case 274: case 288: case 289: case 290:
    case kBuiltinExp: case kBuiltinLn: case kBuiltinLog:
      return true;
    default:
      return false;
  }
}

// Whether the expression is made of parts continuous wherever they have a value, so that
// its value at a point where it has one is its limit there.
bool ContinuousWhereDefined(ObjHandle e) {
  switch (TypeOf(e)) {
    case kObjSum: case kObjProduct: case kObjNegate: case kObjQuotient: case kObjPower:
    case kObjSqrt: case kObjRoot: case kObjAbs: case kObjParens:
      for (int i = 0; i < ChildCount(e); ++i)
        if (!GetChild(e, i) || !ContinuousWhereDefined(GetChild(e, i))) return false;
      return true;
    case kObjApply:
      return ChildCount(e) == 2 && ContinuousFunction(BuiltinCodeOf(GetChild(e, 0))) &&
             ContinuousWhereDefined(GetChild(e, 1));
    case kObjName: case kObjVarRef:
      return true;
    default:
      return IsNumberNode(e);
  }
}

bool Undefined(ObjHandle tree) {
  if (!tree || TypeOf(tree) == kObjUndefined || IsZeroDivision(tree)) return true;
  if (IsLeaf(tree)) return false;
  for (int i = FirstChildIndex(tree); i < ChildCount(tree); ++i)
    if (IsOperandSlot(tree, i) && Undefined(GetChild(tree, i))) return true;
  return false;
}

// The calculator's value: its message (0 when it calculates; the value may be NaN).
int Calculated(ObjHandle e, double* value) {
  int message = RunGuarded([&] { *value = CalcReal(e); });
  if (message == kMsgUserCancelled) RaiseError(message);
  if (message) ClearErrorFlag();
  return message;
}

bool Agrees(ObjHandle limit, ObjHandle value) {
  double expected = 0, got = 0;
  int message = Calculated(limit, &expected);
  if (message == kMsgUndefinedValue) return true;  // symbolic: the form alone decides
  if (message || !std::isfinite(expected)) return false;
  if (Calculated(value, &got) || !std::isfinite(got)) return false;
  return std::fabs(got - expected) <= 1e-6 * std::fmax(1.0, std::fmax(std::fabs(got), std::fabs(expected)));
}

// Whether the calculator's limit is a number that differs from the value (no number from it
// leaves the form to decide).
bool Contradicts(ObjHandle limit, ObjHandle value) {
  double expected = 0, got = 0;
  if (Calculated(limit, &expected) || !std::isfinite(expected)) return false;
  if (Calculated(value, &got) || !std::isfinite(got)) return true;
  return std::fabs(got - expected) > 1e-6 * std::fmax(1.0, std::fmax(std::fabs(got), std::fabs(expected)));
}

bool IsInfinitePoint(ObjHandle point) {
  if (TypeOf(point) == kObjNegate && ChildCount(point) == 1) point = GetChild(point, 0);
  return RefBuiltinCode(point) == kBuiltinInfinityCode;
}

}  // namespace

UniqueTree SimpLimit(UniqueTree owned) {
  SimpChildren(owned.get());
  ObjHandle node = owned.get();
  if (ChildCount(node) != 3) return owned;
  ObjHandle var = GetChild(node, 0), point = GetChild(node, 1), body = GetChild(node, 2);
  if (var && body && InfinityDirection(point)) {
    UniqueTree value(LimitAtInfinity(body, var, InfinityDirection(point)));
    if (!value || Undefined(value.get()) || Contradicts(node, value.get())) return owned;
    return value;
  }
  if (!var || !point || !body || IsInfinitePoint(point) || !IndepOf(point, var) ||
      TypeOf(point) == kObjPower || !ContinuousWhereDefined(body))
    return owned;
  UniqueTree value = SimpExpr(UniqueTree(ReplaceAll(DupObj(body), var, point)));
  if (Undefined(value.get()) || !Agrees(node, value.get())) return owned;
  return value;
}

}  // namespace calvora
