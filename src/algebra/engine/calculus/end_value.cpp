#include "algebra/engine/calculus/end_value.h"

#include <cmath>
#include <utility>
#include <vector>

#include "algebra/engine/simplifier/depend.h"
#include "algebra/engine/simplifier/simp.h"
#include "calc/evaluator/calc_bindings.h"
#include "core/knowledge/binding.h"
#include "core/knowledge/builtin_table.h"
#include "core/nodes/constructors.h"
#include "core/errors.h"
#include "core/knowledge/matcher.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/knowledge/theory.h"
#include "core/nodes/unique_tree.h"

namespace calvora {
namespace {

constexpr int kArcTan = 274;
// How far from the end the side of a part is sampled (relative to the end's size).
constexpr double kNearStep = 1e-7;

class Limiter {
 public:
  Limiter(ObjHandle x, ObjHandle c, int side) : x_(x), c_(c), side_(side), at_(RealValueOrNaN(c)) {}

  LimitValue Of(ObjHandle e) {
    if (!std::isfinite(at_)) return LimitValue{};
    if (ObjHandle value = Substituted(e)) return FiniteLimit(value);
    switch (TypeOf(e)) {
      case kObjSum: return OfSum(e);
      case kObjNegate: return ChildCount(e) == 1 ? Negated(Of(GetChild(e, 0))) : LimitValue{};
      case kObjParens: return ChildCount(e) == 1 ? Of(GetChild(e, 0)) : LimitValue{};
      case kObjProduct: return OfProduct(e);
      case kObjQuotient: return ChildCount(e) == 2 ? OfQuotient(e) : LimitValue{};
      case kObjPower: return ChildCount(e) == 2 ? OfPower(e) : LimitValue{};
      case kObjApply: return ChildCount(e) == 2 ? OfApply(e) : LimitValue{};
      default: return LimitValue{};
    }
  }

 private:
  // e at the end, simplified, when that is a finite number; none otherwise.
  ObjHandle Substituted(ObjHandle e) {
    UniqueTree value(SimpExpr(UniqueTree(ReplaceAll(DupObj(e), x_, c_))));
    if (HoldsUndefined(value.get(), IsZero) || !std::isfinite(RealValueOrNaN(value.get()))) return kNoObj;
    return value.release();
  }

  // e's value just inside the interval, beside the end.
  double Near(ObjHandle e) {
    ScopedVarBinding binding(x_, RealValue(at_ + side_ * kNearStep * std::fmax(1.0, std::fabs(at_))));
    return RealValueOrNaN(e);
  }

  static LimitValue Negated(LimitValue v) {
    if (v.kind == LimitValue::kFinite) return FiniteLimit(SimpExpr(UniqueTree(MakeNegate(v.value.release()))).release());
    if (IsInfinite(v)) return InfiniteLimit(-SignOf(v));
    return v;
  }

  LimitValue OfSum(ObjHandle e) {
    std::vector<ObjHandle> finite;
    double infinity = 0;
    for (int i = 0; i < ChildCount(e); ++i) {
      LimitValue v = Of(GetChild(e, i));
      if (v.kind == LimitValue::kUnknown) return ReleaseAndUnknown(finite);
      if (IsInfinite(v)) {
        if (infinity != 0 && infinity != SignOf(v)) return ReleaseAndUnknown(finite);  // oo - oo
        infinity = SignOf(v);
      } else {
        finite.push_back(v.value.release());
      }
    }
    if (infinity != 0) {
      ReleaseAndUnknown(finite);
      return InfiniteLimit(infinity);
    }
    return FiniteLimit(SimpExpr(UniqueTree(NaryOf(kObjSum, std::move(finite)))).release());
  }

  static LimitValue ReleaseAndUnknown(std::vector<ObjHandle>& trees) {
    for (ObjHandle t : trees) DisposeObj(t);
    trees.clear();
    return LimitValue{};
  }

  LimitValue OfProduct(ObjHandle e) {
    std::vector<ObjHandle> finite;
    bool zero = false, infinite = false;
    for (int i = 0; i < ChildCount(e); ++i) {
      LimitValue v = Of(GetChild(e, i));
      if (v.kind == LimitValue::kUnknown) return ReleaseAndUnknown(finite);
      if (IsInfinite(v)) {
        infinite = true;
        continue;
      }
      zero = zero || IsZero(v.value.get());
      finite.push_back(v.value.release());
    }
    if (!infinite) return FiniteLimit(SimpExpr(UniqueTree(NaryOf(kObjProduct, std::move(finite)))).release());
    ReleaseAndUnknown(finite);
    if (!zero) return InfiniteLimit(Near(e));
    // 0 times infinity: a vanishing power times powers of logarithms tends to 0.
    if (PowerTimesLogarithms(e)) return FiniteLimit(MakeZero());
    return LimitValue{};
  }

  // Whether each factor of the product is a power of a logarithm, or has a value at the end
  // and vanishes there like a positive power (at least one does).
  bool PowerTimesLogarithms(ObjHandle e) {
    bool vanishing = false;
    for (int i = 0; i < ChildCount(e); ++i) {
      ObjHandle f = GetChild(e, i);
      if (LogarithmLike(f)) continue;
      UniqueTree value(Substituted(f));
      if (!value) return false;
      if (!IsZero(value.get())) continue;
      if (!VanishesAlgebraically(f)) return false;
      vanishing = true;
    }
    return vanishing;
  }

  // ln(u) with u tending to 0 (or a finite value), a sum of such and finite terms, or a
  // positive whole power of one: what grows no faster than a power of a logarithm.
  bool LogarithmLike(ObjHandle f) {
    switch (TypeOf(f)) {
      case kObjApply: {
        if (ChildCount(f) != 2) return false;
        int code = BuiltinCodeOf(GetChild(f, 0));
        if (code != kBuiltinLn && code != kBuiltinLog) return false;
        LimitValue u = Of(GetChild(f, 1));
        return u.kind == LimitValue::kFinite;
      }
      case kObjSum:
        for (int i = 0; i < ChildCount(f); ++i) {
          ObjHandle t = GetChild(f, i);
          if (LogarithmLike(t)) continue;
          UniqueTree value(Substituted(t));
          if (!value) return false;
        }
        return true;
      case kObjNegate:
        return ChildCount(f) == 1 && LogarithmLike(GetChild(f, 0));
      case kObjPower:
        return ChildCount(f) == 2 && TypeOf(GetChild(f, 1)) == kObjInteger && IntValue(GetChild(f, 1)) > 0 &&
               LogarithmLike(GetChild(f, 0));
      default:
        return false;
    }
  }

  // A polynomial in x, or a positive power or root of one: zero at the end, it vanishes
  // there like a positive power of x - c.
  bool VanishesAlgebraically(ObjHandle f) {
    switch (TypeOf(f)) {
      case kObjPower: {
        if (ChildCount(f) != 2 || !IndepOf(GetChild(f, 1), x_)) return false;
        double p = RealValueOrNaN(GetChild(f, 1));
        return p > 0 && Polynomial(GetChild(f, 0));
      }
      case kObjSqrt:
        return ChildCount(f) == 1 && Polynomial(GetChild(f, 0));
      default:
        return Polynomial(f);
    }
  }

  bool Polynomial(ObjHandle f) {
    if (IndepOf(f, x_)) return true;
    switch (TypeOf(f)) {
      case kObjSum: case kObjProduct: case kObjNegate: case kObjParens:
        for (int i = 0; i < ChildCount(f); ++i)
          if (!Polynomial(GetChild(f, i))) return false;
        return true;
      case kObjPower:
        return ChildCount(f) == 2 && TypeOf(GetChild(f, 1)) == kObjInteger && IntValue(GetChild(f, 1)) >= 0 &&
               Polynomial(GetChild(f, 0));
      default:
        return TypeOf(f) == kObjVarRef || TypeOf(f) == kObjName;
    }
  }

  LimitValue OfQuotient(ObjHandle e) {
    LimitValue n = Of(GetChild(e, 0)), d = Of(GetChild(e, 1));
    if (n.kind == LimitValue::kUnknown || d.kind == LimitValue::kUnknown) return LimitValue{};
    if (IsInfinite(d)) return IsInfinite(n) ? LimitValue{} : FiniteLimit(MakeZero());
    if (IsZero(d.value.get())) {
      if (IsInfinite(n) || IsZero(n.value.get())) return LimitValue{};
      return InfiniteLimit(Near(e));
    }
    if (IsInfinite(n)) return InfiniteLimit(Near(e));
    return FiniteLimit(SimpExpr(UniqueTree(MakeQuotient(n.value.release(), d.value.release()))).release());
  }

  LimitValue OfPower(ObjHandle e) {
    ObjHandle base = GetChild(e, 0), exponent = GetChild(e, 1);
    if (!IndepOf(exponent, x_)) return LimitValue{};
    LimitValue b = Of(base);
    if (BuiltinCodeOf(base) == kBuiltinE) return OfExp(Of(exponent));
    double p = RealValueOrNaN(exponent);
    if (b.kind == LimitValue::kUnknown || !std::isfinite(p)) return LimitValue{};
    if (IsInfinite(b)) return p > 0 ? InfiniteLimit(Near(e)) : p < 0 ? FiniteLimit(MakeZero()) : LimitValue{};
    if (IsZero(b.value.get()) && p < 0) return InfiniteLimit(Near(e));
    return LimitValue{};
  }

  static LimitValue OfExp(LimitValue u) {
    if (u.kind == LimitValue::kPlusInfinity) return InfiniteLimit(1);
    if (u.kind == LimitValue::kMinusInfinity) return FiniteLimit(MakeZero());
    return LimitValue{};
  }

  LimitValue OfApply(ObjHandle e) {
    int code = BuiltinCodeOf(GetChild(e, 0));
    LimitValue u = Of(GetChild(e, 1));
    if (u.kind == LimitValue::kUnknown) return u;
    switch (code) {
      case kBuiltinExp:
        return OfExp(std::move(u));
      case kBuiltinLn:
      case kBuiltinLog:
        if (u.kind == LimitValue::kPlusInfinity) return InfiniteLimit(1);
        if (u.kind == LimitValue::kFinite && IsZero(u.value.get()) && Near(GetChild(e, 1)) > 0) return InfiniteLimit(-1);
        return LimitValue{};
      case kArcTan: {
        if (!IsInfinite(u)) return LimitValue{};
        ObjHandle pi = FindBuiltinDecl(TheoryOrRoot(), kBuiltinPi);
        if (!pi) return LimitValue{};
        ObjHandle half = MakeQuotient(MakeVarRef(pi), MakeTwo());
        return FiniteLimit(SimpExpr(UniqueTree(SignOf(u) > 0 ? half : MakeNegate(half))).release());
      }
      case kBuiltinTan:
        // At a pole of the tangent: the side decides the sign of the infinity.
        if (u.kind == LimitValue::kFinite && std::fabs(std::cos(RealValueOrNaN(u.value.get()))) < 1e-12)
          return InfiniteLimit(Near(e));
        return LimitValue{};
      default:
        return LimitValue{};
    }
  }

  ObjHandle x_, c_;
  int side_;
  double at_;
};

}  // namespace

LimitValue OneSidedLimit(ObjHandle e, ObjHandle x, ObjHandle c, int side) {
  return Limiter(x, c, side).Of(e);
}

}  // namespace calvora
