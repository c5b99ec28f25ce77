#include "algebra/engine/calculus/definite_integral.h"

#include <cmath>
#include <utility>

#include "algebra/engine/calculus/end_value.h"
#include "algebra/engine/calculus/integrate.h"
#include "algebra/engine/simplifier/depend.h"
#include "algebra/engine/simplifier/limit_at_infinity.h"
#include "algebra/engine/simplifier/simp.h"
#include "algebra/record/switches.h"
#include "calc/calc_bindings.h"
#include "calc/calculator.h"
#include "core/binding.h"
#include "core/builtin_table.h"
#include "core/constructors.h"
#include "core/errors.h"
#include "core/matcher.h"
#include "core/obj.h"
#include "core/obj_lifetime.h"
#include "core/obj_traits.h"
#include "core/obj_tree.h"
#include "core/unique_tree.h"

namespace calvora {
namespace {

constexpr int kSinh = 288, kCosh = 289, kArcTan = 274;
// Sub-intervals of the numeric check of continuity.
constexpr int kCheckSteps = 256;

bool HoldsIntegral(ObjHandle node) {
  if (!node) return false;
  if (TypeOf(node) == kObjIntegral) return true;
  if (IsLeaf(node)) return false;
  for (int i = FirstChildIndex(node); i < ChildCount(node); ++i)
    if (IsOperandSlot(node, i) && HoldsIntegral(GetChild(node, i))) return true;
  return false;
}

// Whether F is continuous in x everywhere by its form: sums, products and natural powers of
// continuous parts, quotients by what does not depend on x, e^u and the functions that are
// continuous on the whole line.
bool ContinuousEverywhere(ObjHandle f, ObjHandle x) {
  if (IndepOf(f, x)) return true;
  switch (TypeOf(f)) {
    case kObjSum:
    case kObjProduct:
      for (int i = 0; i < ChildCount(f); ++i)
        if (!ContinuousEverywhere(GetChild(f, i), x)) return false;
      return true;
    case kObjNegate:
    case kObjParens:
      return ChildCount(f) == 1 && ContinuousEverywhere(GetChild(f, 0), x);
    case kObjQuotient:
      return ChildCount(f) == 2 && IndepOf(GetChild(f, 1), x) && ContinuousEverywhere(GetChild(f, 0), x);
    case kObjPower: {
      if (ChildCount(f) != 2) return false;
      ObjHandle base = GetChild(f, 0), exponent = GetChild(f, 1);
      if (BuiltinCodeOf(base) == kBuiltinE) return ContinuousEverywhere(exponent, x);
      return IndepOf(exponent, x) && TypeOf(exponent) == kObjInteger && IntValue(exponent) >= 0 &&
             ContinuousEverywhere(base, x);
    }
    case kObjApply: {
      if (ChildCount(f) != 2) return false;
      int code = BuiltinCodeOf(GetChild(f, 0));
      bool entire = code == kBuiltinSin || code == kBuiltinCos || code == kBuiltinExp || code == kSinh ||
                    code == kCosh || code == kArcTan;
      return entire && ContinuousEverywhere(GetChild(f, 1), x);
    }
    default:
      return TypeOf(f) == kObjVarRef || TypeOf(f) == kObjName;
  }
}

// The real value of e; NaN when it has none (a cancel by the user still raises).
double NumberOf(ObjHandle e) {
  double v = 0;
  int message = RunGuarded([&] { v = CalcReal(e); });
  if (message == kMsgUserCancelled) RaiseError(message);
  if (message) {
    ClearErrorFlag();
    return std::nan("");
  }
  return v;
}

// The real value of e with x bound to t; NaN when it has none.
double ValueAt(ObjHandle e, ScopedVarBinding& binding, double t) {
  binding.set(t);
  return NumberOf(e);
}

// Whether F has a value at every sample of [a, b] and grows over each step as the integrand
// says it must (Simpson's rule): a jump of F, or a pole inside, fails the check.
// F's values at a and b are Fa and Fb when those are numbers (its limits there, where it
// has no value of its own).
bool ContinuousBetween(ObjHandle F, ObjHandle f, ObjHandle x, double a, double b, double Fa, double Fb) {
  ScopedVarBinding binding(x, RealValue(0.0));
  double h = (b - a) / kCheckSteps;
  double previous = std::isnan(Fa) ? ValueAt(F, binding, a) : Fa, fPrevious = ValueAt(f, binding, a);
  if (!std::isfinite(previous)) return false;
  for (int i = 1; i <= kCheckSteps; ++i) {
    double t = a + h * i;
    double next = i == kCheckSteps && !std::isnan(Fb) ? Fb : ValueAt(F, binding, t);
    double fNext = ValueAt(f, binding, t);
    double fMid = ValueAt(f, binding, t - h / 2);
    if (!std::isfinite(next)) return false;
    if (std::isfinite(fPrevious) && std::isfinite(fMid) && std::isfinite(fNext)) {
      double simpson = h / 6 * (fPrevious + 4 * fMid + fNext);
      double rise = next - previous;
      if (std::fabs(rise - simpson) > 1e-3 * std::fmax(std::fabs(h), std::fmax(std::fabs(rise), std::fabs(simpson))))
        return false;
    } else if (!std::isfinite(fMid)) {
      return false;
    }
    previous = next;
    fPrevious = fNext;
  }
  return true;
}

// An infinite bound is checked for continuity over this far from the finite one.
constexpr double kInfiniteReach = 64;

// The numeric interval over which continuity is checked: the bounds, an infinite bound
// brought within reach of the other.
bool CheckInterval(ObjHandle lower, ObjHandle upper, double* a, double* b) {
  int lo = InfinityDirection(lower), hi = InfinityDirection(upper);
  *a = lo ? 0 : NumberOf(lower);
  *b = hi ? 0 : NumberOf(upper);
  if (lo && hi) {
    *a = lo * kInfiniteReach;
    *b = hi * kInfiniteReach;
  } else if (lo) {
    *a = *b + lo * kInfiniteReach;
  } else if (hi) {
    *b = *a + hi * kInfiniteReach;
  }
  return std::isfinite(*a) && std::isfinite(*b);
}

// F at the bound: its limit at an infinite bound (none when infinite or not decided).
ObjHandle ValueAtBound(ObjHandle F, ObjHandle x, ObjHandle bound) {
  if (int direction = InfinityDirection(bound)) return LimitAtInfinity(F, x, direction);
  return ReplaceAll(DupObj(F), x, bound);
}

// F's value at a finite numeric bound where it has none itself: its limit from inside the
// interval (side +1 at the lower end, -1 at the upper), with its number. None when F has a
// value there, or when the limit is not finite (the integral then diverges or is not decided).
struct EndLimit {
  UniqueTree value;
  double number = std::nan("");
  bool failed = false;
};

EndLimit LimitAtEnd(ObjHandle F, ObjHandle x, ObjHandle bound, double at, int side) {
  EndLimit end;
  if (InfinityDirection(bound)) return end;
  ScopedVarBinding binding(x, RealValue(at));
  if (std::isfinite(NumberOf(F))) return end;
  EndValue limit = OneSidedLimit(F, x, bound, side);
  if (limit.kind != EndValue::kFinite) {
    end.failed = true;
    return end;
  }
  end.number = NumberOf(limit.value.get());
  end.value = std::move(limit.value);
  end.failed = !std::isfinite(end.number);
  return end;
}

}  // namespace

ObjHandle DefiniteIntegralValue(ObjHandle definite) {
  if (TypeOf(definite) != kObjIntegral || ChildCount(definite) != 3) return kNoObj;
  ObjHandle lower = GetChild(definite, 1), upper = GetChild(definite, 2);
  if (!lower || !upper) return kNoObj;
  UniqueTree indefinite(MakeUnary(kObjIntegral, DupObj(GetChild(definite, 0))));
  IntegralForm form;
  if (!GetIntegralForm(indefinite.get(), &form)) return kNoObj;
  ObjHandle x = form.variable;
  UniqueTree integrand(IntegrandCopy(form));
  UniqueTree variable(DupObj(x));
  if (!IndepOf(lower, x) || !IndepOf(upper, x)) return kNoObj;
  UniqueTree F;
  {
    // The constant term of the antiderivative cancels: no arbitrary constant is declared.
    SwitchScope noCasing(AutoCasingFlag(), 0);
    F.reset(SimpExpr(indefinite.release(), true));
  }
  if (HoldsIntegral(F.get()) || TypeOf(F.get()) == kObjConditional) return kNoObj;
  EndLimit lowerEnd, upperEnd;
  if (!ContinuousEverywhere(F.get(), variable.get())) {
    double a = 0, b = 0;
    if (!CheckInterval(lower, upper, &a, &b)) return kNoObj;
    int inward = a <= b ? 1 : -1;  // the side of each bound that lies inside the interval
    lowerEnd = LimitAtEnd(F.get(), variable.get(), lower, a, inward);
    upperEnd = LimitAtEnd(F.get(), variable.get(), upper, b, -inward);
    if (lowerEnd.failed || upperEnd.failed) return kNoObj;
    double Fa = a <= b ? lowerEnd.number : upperEnd.number, Fb = a <= b ? upperEnd.number : lowerEnd.number;
    if (!ContinuousBetween(F.get(), integrand.get(), variable.get(), std::fmin(a, b), std::fmax(a, b), Fa, Fb))
      return kNoObj;
  }
  UniqueTree atUpper(upperEnd.value ? upperEnd.value.release() : ValueAtBound(F.get(), variable.get(), upper));
  UniqueTree atLower(lowerEnd.value ? lowerEnd.value.release() : ValueAtBound(F.get(), variable.get(), lower));
  if (!atUpper || !atLower) return kNoObj;
  return SimpExpr(MakeDifference(atUpper.release(), atLower.release()), true);
}

}  // namespace calvora
