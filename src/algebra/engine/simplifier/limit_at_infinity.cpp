#include "algebra/engine/simplifier/limit_at_infinity.h"

#include <cmath>
#include <utility>
#include <vector>

#include "algebra/engine/simplifier/depend.h"
#include "algebra/engine/simplifier/expand.h"
#include "algebra/engine/simplifier/simp.h"
#include "calc/evaluator/calculator.h"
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

// Where a part tends: an exact value, +infinity, -infinity, or not decided.
struct Tends {
  enum Kind { kUnknown, kFinite, kPlus, kMinus } kind = kUnknown;
  UniqueTree value;  // for kFinite
};

Tends Finite(ObjHandle value) {
  Tends t;
  t.kind = Tends::kFinite;
  t.value.reset(value);
  return t;
}
Tends Infinite(int sign) {
  Tends t;
  t.kind = sign > 0 ? Tends::kPlus : Tends::kMinus;
  return t;
}
bool IsInfinite(const Tends& t) { return t.kind == Tends::kPlus || t.kind == Tends::kMinus; }
int SignOf(const Tends& t) { return t.kind == Tends::kPlus ? 1 : -1; }

// The sign of an exact value by the calculator: 1, -1, 0 for zero, 2 when it has no real value.
int ValueSign(ObjHandle value) {
  double v = 0;
  int message = RunGuarded([&] { v = CalcReal(value); });
  if (message == kMsgUserCancelled) RaiseError(message);
  if (message) {
    ClearErrorFlag();
    return 2;
  }
  if (!std::isfinite(v)) return 2;
  return v > 0 ? 1 : v < 0 ? -1 : 0;
}

ObjHandle PiOver2(int sign) {
  ObjHandle pi = FindBuiltinDecl(TheoryOrRoot(), kBuiltinPi);
  if (!pi) return kNoObj;
  ObjHandle half = MakeQuotient(MakeVarRef(pi), MakeTwo());
  return sign > 0 ? half : MakeNegate(half);
}

Tends Of(ObjHandle e, ObjHandle x, int direction, int depth);

Tends OfSum(ObjHandle e, ObjHandle x, int direction, int depth) {
  std::vector<UniqueTree> values;
  int infinite = 0;  // the sign of the infinite terms; 2 once both signs are met
  for (int i = 0; i < ChildCount(e); ++i) {
    Tends t = Of(GetChild(e, i), x, direction, depth);
    if (t.kind == Tends::kUnknown) return {};
    if (t.kind == Tends::kFinite) {
      values.push_back(std::move(t.value));
    } else if (infinite == 0 || infinite == SignOf(t)) {
      infinite = SignOf(t);
    } else {
      infinite = 2;
    }
  }
  if (infinite == 1 || infinite == -1) return Infinite(infinite);
  if (infinite == 0) return Finite(NaryOf(kObjSum, ReleaseAll(values)));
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

Tends OfProduct(ObjHandle e, ObjHandle x, int direction, int depth) {
  std::vector<UniqueTree> values;
  int sign = 1;
  bool infinite = false;
  for (int i = 0; i < ChildCount(e); ++i) {
    Tends t = Of(GetChild(e, i), x, direction, depth);
    if (t.kind == Tends::kUnknown) return {};
    if (t.kind == Tends::kFinite) {
      values.push_back(std::move(t.value));
    } else {
      infinite = true;
      sign *= SignOf(t);
    }
  }
  ObjHandle product = NaryOf(kObjProduct, ReleaseAll(values));
  if (!infinite) return Finite(product);
  int s = ValueSign(SimpExpr(UniqueTree(product)).get());
  if (s == 0 || s == 2) return {};  // 0 times infinity, or no sign to give it
  return Infinite(sign * s);
}

Tends OfQuotient(ObjHandle e, ObjHandle x, int direction, int depth) {
  Tends n = Of(GetChild(e, 0), x, direction, depth);
  Tends d = Of(GetChild(e, 1), x, direction, depth);
  if (n.kind == Tends::kUnknown || d.kind == Tends::kUnknown) return {};
  if (n.kind == Tends::kFinite && IsInfinite(d)) return Finite(MakeZero());
  if (IsInfinite(n) && d.kind == Tends::kFinite) {
    int s = ValueSign(d.value.get());
    return s == 1 || s == -1 ? Infinite(SignOf(n) * s) : Tends{};
  }
  if (n.kind == Tends::kFinite && ValueSign(d.value.get()) != 0 && ValueSign(d.value.get()) != 2)
    return Finite(MakeQuotient(n.value.release(), d.value.release()));
  return {};
}

Tends OfPower(ObjHandle e, ObjHandle x, int direction, int depth) {
  ObjHandle base = GetChild(e, 0), exponent = GetChild(e, 1);
  if (BuiltinCodeOf(base) == kBuiltinE) {
    Tends u = Of(exponent, x, direction, depth);
    if (u.kind == Tends::kPlus) return Infinite(1);
    if (u.kind == Tends::kMinus) return Finite(MakeZero());
    if (u.kind == Tends::kFinite) return Finite(MakePower(DupObj(base), u.value.release()));
    return {};
  }
  if (!IndepOf(exponent, x)) return {};
  Tends b = Of(base, x, direction, depth);
  int s = ValueSign(exponent);
  if (b.kind == Tends::kFinite) {
    int bs = ValueSign(b.value.get());
    if (bs == 1 || (s == 1 && TypeOf(exponent) == kObjInteger)) return Finite(MakePower(b.value.release(), DupObj(exponent)));
    return {};
  }
  if (!IsInfinite(b)) return {};
  if (s == -1) return Finite(MakeZero());
  if (s != 1) return {};
  if (b.kind == Tends::kPlus) return Infinite(1);
  if (TypeOf(exponent) != kObjInteger) return {};
  return Infinite(IntValue(exponent) % 2 == 0 ? 1 : -1);
}

Tends OfApply(ObjHandle e, ObjHandle x, int direction, int depth) {
  int code = BuiltinCodeOf(GetChild(e, 0));
  Tends u = Of(GetChild(e, 1), x, direction, depth);
  if (u.kind == Tends::kUnknown) return {};
  if (u.kind == Tends::kFinite) {
    // A function of a finite limit: continuous where it has a value, which the caller checks.
    bool continuous = code == kBuiltinSin || code == kBuiltinCos || code == kBuiltinExp || code == kArcTan ||
                      code == kTanh || code == 288 || code == 289 ||
                      ((code == kBuiltinLn || code == kBuiltinLog) && ValueSign(u.value.get()) == 1);
    if (!continuous) return {};
    return Finite(MakeApply(DupObj(GetChild(e, 0)), u.value.release()));
  }
  int s = SignOf(u);
  switch (code) {
    case kArcTan:
      if (ObjHandle v = PiOver2(s)) return Finite(v);
      return {};
    case kArcCot:
      return s > 0 ? Finite(MakeZero()) : Tends{};
    case kTanh:
      return Finite(s > 0 ? MakeOne() : MakeMinusOne());
    case kBuiltinExp:
      return s > 0 ? Infinite(1) : Finite(MakeZero());
    case kBuiltinLn:
    case kBuiltinLog:
      return s > 0 ? Infinite(1) : Tends{};
    case 288:  // sinh
      return Infinite(s);
    case 289:  // cosh
      return Infinite(1);
    default:
      return {};
  }
}

Tends Of(ObjHandle e, ObjHandle x, int direction, int depth) {
  if (!e) return {};
  if (IsEqual(e, x)) return Infinite(direction);
  if (IndepOf(e, x)) return InfinityDirection(e) ? Tends{} : Finite(DupObj(e));
  switch (TypeOf(e)) {
    case kObjSum:
      return OfSum(e, x, direction, depth);
    case kObjProduct:
      return OfProduct(e, x, direction, depth);
    case kObjNegate:
    case kObjParens: {
      if (ChildCount(e) != 1) return {};
      Tends t = Of(GetChild(e, 0), x, direction, depth);
      if (TypeOf(e) == kObjParens || t.kind == Tends::kUnknown) return t;
      if (t.kind == Tends::kFinite) return Finite(MakeNegate(t.value.release()));
      return Infinite(-SignOf(t));
    }
    case kObjQuotient:
      return ChildCount(e) == 2 ? OfQuotient(e, x, direction, depth) : Tends{};
    case kObjPower:
      return ChildCount(e) == 2 ? OfPower(e, x, direction, depth) : Tends{};
    case kObjSqrt: {
      Tends t = Of(GetChild(e, 0), x, direction, depth);
      if (t.kind == Tends::kPlus) return Infinite(1);
      if (t.kind == Tends::kFinite && ValueSign(t.value.get()) != -1 && ValueSign(t.value.get()) != 2)
        return Finite(MakeSqrt(t.value.release()));
      return {};
    }
    case kObjApply:
      return ChildCount(e) == 2 ? OfApply(e, x, direction, depth) : Tends{};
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
  Tends t = Of(expression, variable, direction, 0);
  if (t.kind != Tends::kFinite) return kNoObj;
  return SimpExpr(UniqueTree(t.value.release())).release();
}

}  // namespace calvora
