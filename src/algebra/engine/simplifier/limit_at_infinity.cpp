#include "algebra/engine/simplifier/limit_at_infinity.h"

#include <cmath>
#include <utility>
#include <vector>

#include "algebra/engine/simplifier/depend.h"
#include "algebra/engine/simplifier/expand.h"
#include "algebra/engine/simplifier/limit_value.h"
#include "algebra/engine/simplifier/simp.h"
#include "core/knowledge/binding.h"
#include "core/knowledge/builtin_table.h"
#include "core/nodes/constructors.h"
#include "core/nodes/equality.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/obj_types.h"
#include "core/knowledge/theory.h"
#include "core/nodes/unique_tree.h"

namespace calvora {
namespace {

constexpr int kArcTan = 274, kArcCot = 276, kTanh = 290;

// The sign of an exact value by the calculator: 1, -1, 0 for zero, 2 when it has no real value.
int ValueSign(ObjHandle value) {
  const double v = RealValueOrNaN(value);
  if (!std::isfinite(v)) return 2;
  return v > 0 ? 1 : v < 0 ? -1 : 0;
}

ObjHandle PiOver2(int sign) {
  ObjHandle pi = FindBuiltinDecl(TheoryOrRoot(), kBuiltinPi);
  if (!pi) return kNoObj;
  ObjHandle half = MakeQuotient(MakeVarRef(pi), MakeTwo());
  return sign > 0 ? half : MakeNegate(half);
}

LimitValue Of(ObjHandle e, ObjHandle x, int direction, int depth);

LimitValue OfSum(ObjHandle e, ObjHandle x, int direction, int depth) {
  std::vector<UniqueTree> values;
  int infinite = 0;  // the sign of the infinite terms; 2 once both signs are met
  for (int i = 0; i < ChildCount(e); ++i) {
    LimitValue t = Of(GetChild(e, i), x, direction, depth);
    if (t.kind == LimitValue::kUnknown) return {};
    if (t.kind == LimitValue::kFinite) {
      values.push_back(std::move(t.value));
    } else if (infinite == 0 || infinite == SignOf(t)) {
      infinite = SignOf(t);
    } else {
      infinite = 2;
    }
  }
  if (infinite == 1 || infinite == -1) return InfiniteLimit(infinite);
  if (infinite == 0) return FiniteLimit(NaryOf(kObjSum, ReleaseAll(values)));
  // Infinity minus infinity: a - b = (a^2 - b^2) / (a + b) for two terms, one a square root.
  if (ChildCount(e) != 2 || depth > 2) return {};
  ObjHandle a = GetChild(e, 0), b = GetChild(e, 1);
  auto isRoot = [](ObjHandle t) {
    if (TypeOf(t) == kObjNegate) t = GetChild(t, 0);
    return TypeOf(t) == kObjSqrt;
  };
  if (!isRoot(a) && !isRoot(b)) return {};
  ObjHandle numerator = MakeDifference(MakePower(DupObj(a), MakeTwo()), MakePower(DupObj(b), MakeTwo()));
  ObjHandle denominator = MakeDifference(DupObj(a), DupObj(b));
  // Not simplified as a whole: the simplifier would take the root out of the denominator.
  UniqueTree rewritten(MakeQuotient(ExpandExpr(UniqueTree(numerator)).release(), denominator));
  return Of(rewritten.get(), x, direction, depth + 1);
}

LimitValue OfProduct(ObjHandle e, ObjHandle x, int direction, int depth) {
  std::vector<UniqueTree> values;
  int sign = 1;
  bool infinite = false;
  for (int i = 0; i < ChildCount(e); ++i) {
    LimitValue t = Of(GetChild(e, i), x, direction, depth);
    if (t.kind == LimitValue::kUnknown) return {};
    if (t.kind == LimitValue::kFinite) {
      values.push_back(std::move(t.value));
    } else {
      infinite = true;
      sign *= SignOf(t);
    }
  }
  ObjHandle product = NaryOf(kObjProduct, ReleaseAll(values));
  if (!infinite) return FiniteLimit(product);
  int s = ValueSign(SimpExpr(UniqueTree(product)).get());
  if (s == 0 || s == 2) return {};  // 0 times infinity, or no sign to give it
  return InfiniteLimit(sign * s);
}

LimitValue OfQuotient(ObjHandle e, ObjHandle x, int direction, int depth) {
  LimitValue n = Of(GetChild(e, 0), x, direction, depth);
  LimitValue d = Of(GetChild(e, 1), x, direction, depth);
  if (n.kind == LimitValue::kUnknown || d.kind == LimitValue::kUnknown) return {};
  if (n.kind == LimitValue::kFinite && IsInfinite(d)) return FiniteLimit(MakeZero());
  if (IsInfinite(n) && d.kind == LimitValue::kFinite) {
    int s = ValueSign(d.value.get());
    return s == 1 || s == -1 ? InfiniteLimit(SignOf(n) * s) : LimitValue{};
  }
  if (n.kind == LimitValue::kFinite && ValueSign(d.value.get()) != 0 && ValueSign(d.value.get()) != 2)
    return FiniteLimit(MakeQuotient(n.value.release(), d.value.release()));
  return {};
}

LimitValue OfPower(ObjHandle e, ObjHandle x, int direction, int depth) {
  ObjHandle base = GetChild(e, 0), exponent = GetChild(e, 1);
  if (BuiltinCodeOf(base) == kBuiltinE) {
    LimitValue u = Of(exponent, x, direction, depth);
    if (u.kind == LimitValue::kPlusInfinity) return InfiniteLimit(1);
    if (u.kind == LimitValue::kMinusInfinity) return FiniteLimit(MakeZero());
    if (u.kind == LimitValue::kFinite) return FiniteLimit(MakePower(DupObj(base), u.value.release()));
    return {};
  }
  if (!IndepOf(exponent, x)) return {};
  LimitValue b = Of(base, x, direction, depth);
  int s = ValueSign(exponent);
  if (b.kind == LimitValue::kFinite) {
    int bs = ValueSign(b.value.get());
    if (bs == 1 || (s == 1 && TypeOf(exponent) == kObjInteger)) return FiniteLimit(MakePower(b.value.release(), DupObj(exponent)));
    return {};
  }
  if (!IsInfinite(b)) return {};
  if (s == -1) return FiniteLimit(MakeZero());
  if (s != 1) return {};
  if (b.kind == LimitValue::kPlusInfinity) return InfiniteLimit(1);
  if (TypeOf(exponent) != kObjInteger) return {};
  return InfiniteLimit(IntValue(exponent) % 2 == 0 ? 1 : -1);
}

LimitValue OfApply(ObjHandle e, ObjHandle x, int direction, int depth) {
  int code = BuiltinCodeOf(GetChild(e, 0));
  LimitValue u = Of(GetChild(e, 1), x, direction, depth);
  if (u.kind == LimitValue::kUnknown) return {};
  if (u.kind == LimitValue::kFinite) {
    // A function of a finite limit: continuous where it has a value, which the caller checks.
    bool continuous = code == kBuiltinSin || code == kBuiltinCos || code == kBuiltinExp || code == kArcTan ||
                      code == kTanh || code == 288 || code == 289 ||
                      ((code == kBuiltinLn || code == kBuiltinLog) && ValueSign(u.value.get()) == 1);
    if (!continuous) return {};
    return FiniteLimit(MakeApply(DupObj(GetChild(e, 0)), u.value.release()));
  }
  int s = SignOf(u);
  switch (code) {
    case kArcTan:
      if (ObjHandle v = PiOver2(s)) return FiniteLimit(v);
      return {};
    case kArcCot:
      return s > 0 ? FiniteLimit(MakeZero()) : LimitValue{};
    case kTanh:
      return FiniteLimit(s > 0 ? MakeOne() : MakeMinusOne());
    case kBuiltinExp:
      return s > 0 ? InfiniteLimit(1) : FiniteLimit(MakeZero());
    case kBuiltinLn:
    case kBuiltinLog:
      return s > 0 ? InfiniteLimit(1) : LimitValue{};
    case 288:  // sinh
      return InfiniteLimit(s);
    case 289:  // cosh
      return InfiniteLimit(1);
    default:
      return {};
  }
}

LimitValue Of(ObjHandle e, ObjHandle x, int direction, int depth) {
  if (!e) return {};
  if (IsEqual(e, x)) return InfiniteLimit(direction);
  if (IndepOf(e, x)) return InfinityDirection(e) ? LimitValue{} : FiniteLimit(DupObj(e));
  switch (TypeOf(e)) {
    case kObjSum:
      return OfSum(e, x, direction, depth);
    case kObjProduct:
      return OfProduct(e, x, direction, depth);
    case kObjNegate:
    case kObjParens: {
      if (ChildCount(e) != 1) return {};
      LimitValue t = Of(GetChild(e, 0), x, direction, depth);
      if (TypeOf(e) == kObjParens || t.kind == LimitValue::kUnknown) return t;
      if (t.kind == LimitValue::kFinite) return FiniteLimit(MakeNegate(t.value.release()));
      return InfiniteLimit(-SignOf(t));
    }
    case kObjQuotient:
      return ChildCount(e) == 2 ? OfQuotient(e, x, direction, depth) : LimitValue{};
    case kObjPower:
      return ChildCount(e) == 2 ? OfPower(e, x, direction, depth) : LimitValue{};
    case kObjSqrt: {
      LimitValue t = Of(GetChild(e, 0), x, direction, depth);
      if (t.kind == LimitValue::kPlusInfinity) return InfiniteLimit(1);
      if (t.kind == LimitValue::kFinite && ValueSign(t.value.get()) != -1 && ValueSign(t.value.get()) != 2)
        return FiniteLimit(MakeSqrt(t.value.release()));
      return {};
    }
    case kObjApply:
      return ChildCount(e) == 2 ? OfApply(e, x, direction, depth) : LimitValue{};
    default:
      return {};
  }
}

}  // namespace

int InfinityDirection(ObjHandle node) {
  if (!node) return 0;
  int sign = 1;
  while (TypeOf(node) == kObjNegate && ChildCount(node) == 1) {
    sign = -sign;
    node = GetChild(node, 0);
  }
  return RefBuiltinCode(node) == kBuiltinInfinityCode ? sign : 0;
}

ObjHandle LimitAtInfinity(ObjHandle expression, ObjHandle variable, int direction) {
  LimitValue t = Of(expression, variable, direction, 0);
  if (t.kind != LimitValue::kFinite) return kNoObj;
  return SimpExpr(UniqueTree(t.value.release())).release();
}

}  // namespace calvora
