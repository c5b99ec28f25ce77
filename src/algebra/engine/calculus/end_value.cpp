#include "algebra/engine/calculus/end_value.h"

#include <cmath>
#include <utility>
#include <vector>

#include "algebra/engine/simplifier/depend.h"
#include "algebra/engine/simplifier/simp.h"
#include "calc/evaluator/calc_bindings.h"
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
#include "core/knowledge/theory.h"
#include "core/nodes/unique_tree.h"

namespace calvora {

// The real value of e; NaN when it has none (a cancel by the user still raises).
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

namespace {

constexpr int kArcTan = 274;
// How far from the end the side of a part is sampled (relative to the end's size).
constexpr double kNearStep = 1e-7;

bool HoldsUndefined(ObjHandle tree) {
  if (!tree || TypeOf(tree) == kObjUndefined) return true;
  if (TypeOf(tree) == kObjQuotient && ChildCount(tree) == 2 && IsZero(GetChild(tree, 1))) return true;
  if (IsLeaf(tree)) return false;
  for (int i = FirstChildIndex(tree); i < ChildCount(tree); ++i)
    if (IsOperandSlot(tree, i) && HoldsUndefined(GetChild(tree, i))) return true;
  return false;
}

EndValue Finite(ObjHandle value) {
  EndValue v;
  v.kind = EndValue::kFinite;
  v.value.reset(value);
  return v;
}

EndValue Infinite(double sign) {
  EndValue v;
  v.kind = sign > 0 ? EndValue::kPlusInfinity : sign < 0 ? EndValue::kMinusInfinity : EndValue::kUnknown;
  return v;
}

bool IsInfinite(const EndValue& v) {
  return v.kind == EndValue::kPlusInfinity || v.kind == EndValue::kMinusInfinity;
}
double SignOf(const EndValue& v) { return v.kind == EndValue::kPlusInfinity ? 1 : -1; }

class Limiter {
 public:
  Limiter(ObjHandle x, ObjHandle c, int side) : x_(x), c_(c), side_(side), at_(RealValueOrNaN(c)) {}

  EndValue Of(ObjHandle e) {
    if (!std::isfinite(at_)) return EndValue{};
    if (ObjHandle value = Substituted(e)) return Finite(value);
    switch (TypeOf(e)) {
      case kObjSum: return OfSum(e);
      case kObjNegate: return ChildCount(e) == 1 ? Negated(Of(GetChild(e, 0))) : EndValue{};
      case kObjParens: return ChildCount(e) == 1 ? Of(GetChild(e, 0)) : EndValue{};
      case kObjProduct: return OfProduct(e);
      case kObjQuotient: return ChildCount(e) == 2 ? OfQuotient(e) : EndValue{};
      case kObjPower: return ChildCount(e) == 2 ? OfPower(e) : EndValue{};
      case kObjApply: return ChildCount(e) == 2 ? OfApply(e) : EndValue{};
      default: return EndValue{};
    }
  }

 private:
  // e at the end, simplified, when that is a finite number; none otherwise.
  ObjHandle Substituted(ObjHandle e) {
    UniqueTree value(SimpExpr(UniqueTree(ReplaceAll(DupObj(e), x_, c_))));
    if (HoldsUndefined(value.get()) || !std::isfinite(RealValueOrNaN(value.get()))) return kNoObj;
    return value.release();
  }

  // e's value just inside the interval, beside the end.
  double Near(ObjHandle e) {
    ScopedVarBinding binding(x_, RealValue(at_ + side_ * kNearStep * std::fmax(1.0, std::fabs(at_))));
    return RealValueOrNaN(e);
  }

  static EndValue Negated(EndValue v) {
    if (v.kind == EndValue::kFinite) return Finite(SimpExpr(UniqueTree(MakeNegate(v.value.release()))).release());
    if (IsInfinite(v)) return Infinite(-SignOf(v));
    return v;
  }

  EndValue OfSum(ObjHandle e) {
    std::vector<ObjHandle> finite;
    double infinity = 0;
    for (int i = 0; i < ChildCount(e); ++i) {
      EndValue v = Of(GetChild(e, i));
      if (v.kind == EndValue::kUnknown) return ReleaseAndUnknown(finite);
      if (IsInfinite(v)) {
        if (infinity != 0 && infinity != SignOf(v)) return ReleaseAndUnknown(finite);  // oo - oo
        infinity = SignOf(v);
      } else {
        finite.push_back(v.value.release());
      }
    }
    if (infinity != 0) {
      ReleaseAndUnknown(finite);
      return Infinite(infinity);
    }
    return Finite(SimpExpr(UniqueTree(NaryOf(kObjSum, std::move(finite)))).release());
  }

  static EndValue ReleaseAndUnknown(std::vector<ObjHandle>& trees) {
    for (ObjHandle t : trees) DisposeObj(t);
    trees.clear();
    return EndValue{};
  }

  EndValue OfProduct(ObjHandle e) {
    std::vector<ObjHandle> finite;
    bool zero = false, infinite = false;
    for (int i = 0; i < ChildCount(e); ++i) {
      EndValue v = Of(GetChild(e, i));
      if (v.kind == EndValue::kUnknown) return ReleaseAndUnknown(finite);
      if (IsInfinite(v)) {
        infinite = true;
        continue;
      }
      zero = zero || IsZero(v.value.get());
      finite.push_back(v.value.release());
    }
    if (!infinite) return Finite(SimpExpr(UniqueTree(NaryOf(kObjProduct, std::move(finite)))).release());
    ReleaseAndUnknown(finite);
    if (!zero) return Infinite(Near(e));
    // 0 times infinity: a vanishing power times powers of logarithms tends to 0.
    if (PowerTimesLogarithms(e)) return Finite(MakeZero());
    return EndValue{};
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
        EndValue u = Of(GetChild(f, 1));
        return u.kind == EndValue::kFinite;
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

  EndValue OfQuotient(ObjHandle e) {
    EndValue n = Of(GetChild(e, 0)), d = Of(GetChild(e, 1));
    if (n.kind == EndValue::kUnknown || d.kind == EndValue::kUnknown) return EndValue{};
    if (IsInfinite(d)) return IsInfinite(n) ? EndValue{} : Finite(MakeZero());
    if (IsZero(d.value.get())) {
      if (IsInfinite(n) || IsZero(n.value.get())) return EndValue{};
      return Infinite(Near(e));
    }
    if (IsInfinite(n)) return Infinite(Near(e));
    return Finite(SimpExpr(UniqueTree(MakeQuotient(n.value.release(), d.value.release()))).release());
  }

  EndValue OfPower(ObjHandle e) {
    ObjHandle base = GetChild(e, 0), exponent = GetChild(e, 1);
    if (!IndepOf(exponent, x_)) return EndValue{};
    EndValue b = Of(base);
    if (BuiltinCodeOf(base) == kBuiltinE) return OfExp(Of(exponent));
    double p = RealValueOrNaN(exponent);
    if (b.kind == EndValue::kUnknown || !std::isfinite(p)) return EndValue{};
    if (IsInfinite(b)) return p > 0 ? Infinite(Near(e)) : p < 0 ? Finite(MakeZero()) : EndValue{};
    if (IsZero(b.value.get()) && p < 0) return Infinite(Near(e));
    return EndValue{};
  }

  static EndValue OfExp(EndValue u) {
    if (u.kind == EndValue::kPlusInfinity) return Infinite(1);
    if (u.kind == EndValue::kMinusInfinity) return Finite(MakeZero());
    return EndValue{};
  }

  EndValue OfApply(ObjHandle e) {
    int code = BuiltinCodeOf(GetChild(e, 0));
    EndValue u = Of(GetChild(e, 1));
    if (u.kind == EndValue::kUnknown) return u;
    switch (code) {
      case kBuiltinExp:
        return OfExp(std::move(u));
      case kBuiltinLn:
      case kBuiltinLog:
        if (u.kind == EndValue::kPlusInfinity) return Infinite(1);
        if (u.kind == EndValue::kFinite && IsZero(u.value.get()) && Near(GetChild(e, 1)) > 0) return Infinite(-1);
        return EndValue{};
      case kArcTan: {
        if (!IsInfinite(u)) return EndValue{};
        ObjHandle pi = FindBuiltinDecl(TheoryOrRoot(), kBuiltinPi);
        if (!pi) return EndValue{};
        ObjHandle half = MakeQuotient(MakeVarRef(pi), MakeTwo());
        return Finite(SimpExpr(UniqueTree(SignOf(u) > 0 ? half : MakeNegate(half))).release());
      }
      case kBuiltinTan:
        // At a pole of the tangent: the side decides the sign of the infinity.
        if (u.kind == EndValue::kFinite && std::fabs(std::cos(RealValueOrNaN(u.value.get()))) < 1e-12)
          return Infinite(Near(e));
        return EndValue{};
      default:
        return EndValue{};
    }
  }

  ObjHandle x_, c_;
  int side_;
  double at_;
};

}  // namespace

EndValue OneSidedLimit(ObjHandle e, ObjHandle x, ObjHandle c, int side) {
  return Limiter(x, c, side).Of(e);
}

}  // namespace calvora
