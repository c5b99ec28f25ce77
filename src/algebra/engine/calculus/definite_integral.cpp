#include "algebra/engine/calculus/definite_integral.h"

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "algebra/engine/calculus/end_value.h"
#include "algebra/engine/calculus/integrate.h"
#include "algebra/engine/simplifier/depend.h"
#include "algebra/engine/simplifier/limit_at_infinity.h"
#include "algebra/engine/simplifier/simp.h"
#include "algebra/record/switches.h"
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
namespace {

constexpr int kSinh = 288, kCosh = 289, kArcTan = 274;
constexpr double kPi = 3.14159265358979323846;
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

// The real value of e with x bound to t; NaN when it has none.
double ValueAt(ObjHandle e, ScopedVarBinding& binding, double t) {
  binding.set(t);
  return RealValueOrNaN(e);
}

// Whether F has a value at every sample of [a, b] and grows over each step as the integrand
// says it must (Simpson's rule): a jump of F, or a pole inside, fails the check.
// A term k atan(u) of an antiderivative, k a number: where u passes through a pole the term
// jumps by k pi, and the antiderivative over an interval is corrected by those jumps.
struct ArcTanTerm {
  ObjHandle arcTan;   // borrowed: the atan(u) node inside the antiderivative
  UniqueTree factor;  // k
  double k = 0;
  long jumps = 0;     // the jumps over the interval, in units of k pi, to take back
  double last = std::nan("");
};

// Whether node stands in term only as a factor (through products, numerators and negations
// whose other parts do not depend on x).
bool FactorOf(ObjHandle term, ObjHandle node, ObjHandle x) {
  if (term == node) return true;
  switch (TypeOf(term)) {
    case kObjNegate: case kObjParens:
      return ChildCount(term) == 1 && FactorOf(GetChild(term, 0), node, x);
    case kObjQuotient:
      return ChildCount(term) == 2 && IndepOf(GetChild(term, 1), x) && FactorOf(GetChild(term, 0), node, x);
    case kObjProduct: {
      int holding = -1;
      for (int i = 0; i < ChildCount(term); ++i) {
        if (IndepOf(GetChild(term, i), x)) continue;
        if (holding >= 0) return false;
        holding = i;
      }
      return holding >= 0 && FactorOf(GetChild(term, holding), node, x);
    }
    default:
      return false;
  }
}

ObjHandle FirstArcTan(ObjHandle tree, ObjHandle x) {
  if (!tree || IsLeaf(tree)) return kNoObj;
  if (TypeOf(tree) == kObjApply && ChildCount(tree) == 2 && BuiltinCodeOf(GetChild(tree, 0)) == kArcTan &&
      !IndepOf(GetChild(tree, 1), x))
    return tree;
  for (int i = FirstChildIndex(tree); i < ChildCount(tree); ++i)
    if (IsOperandSlot(tree, i))
      if (ObjHandle found = FirstArcTan(GetChild(tree, i), x)) return found;
  return kNoObj;
}

std::vector<ArcTanTerm> ArcTanTerms(ObjHandle F, ObjHandle x) {
  std::vector<ArcTanTerm> terms;
  int n = TypeOf(F) == kObjSum ? ChildCount(F) : 1;
  for (int i = 0; i < n; ++i) {
    ObjHandle term = TypeOf(F) == kObjSum ? GetChild(F, i) : F;
    ObjHandle arcTan = FirstArcTan(term, x);
    if (!arcTan || !FactorOf(term, arcTan, x)) continue;
    UniqueTree one(MakeOne());
    UniqueTree factor(SimpExpr(UniqueTree(ReplaceAll(DupObj(term), arcTan, one.get()))));
    double k = RealValueOrNaN(factor.get());
    if (!IndepOf(factor.get(), x) || !std::isfinite(k)) continue;
    ArcTanTerm t;
    t.arcTan = arcTan;
    t.factor = std::move(factor);
    t.k = k;
    terms.push_back(std::move(t));
  }
  return terms;
}

// F at t with the jumps of its arc tangent terms so far taken back.
double Unwrapped(ObjHandle F, std::vector<ArcTanTerm>& terms, ScopedVarBinding& binding, double t, double given) {
  double value = std::isnan(given) ? ValueAt(F, binding, t) : given;
  for (ArcTanTerm& term : terms) {
    double angle = RealValueOrNaN(term.arcTan);
    if (std::isfinite(angle) && std::isfinite(term.last) && std::fabs(angle - term.last) > kPi / 2)
      term.jumps += std::lround((angle - term.last) / kPi);
    if (std::isfinite(angle)) term.last = angle;
    value -= term.k * kPi * static_cast<double>(term.jumps);
  }
  return value;
}

// F's values at a and b are Fa and Fb when those are numbers (its limits there, where it
// has no value of its own); the jumps of its arc tangent terms are counted in `terms`.
bool ContinuousBetween(ObjHandle F, ObjHandle f, ObjHandle x, double a, double b, double Fa, double Fb,
                       std::vector<ArcTanTerm>& terms) {
  ScopedVarBinding binding(x, RealValue(0.0));
  double h = (b - a) / kCheckSteps;
  double previous = Unwrapped(F, terms, binding, a, Fa), fPrevious = ValueAt(f, binding, a);
  if (!std::isfinite(previous)) return false;
  for (int i = 1; i <= kCheckSteps; ++i) {
    double t = a + h * i;
    double next = Unwrapped(F, terms, binding, t, i == kCheckSteps ? Fb : std::nan(""));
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
  *a = lo ? 0 : RealValueOrNaN(lower);
  *b = hi ? 0 : RealValueOrNaN(upper);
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
  if (std::isfinite(RealValueOrNaN(F))) return end;
  LimitValue limit = OneSidedLimit(F, x, bound, side);
  if (limit.kind != LimitValue::kFinite) {
    end.failed = true;
    return end;
  }
  end.number = RealValueOrNaN(limit.value.get());
  end.value = std::move(limit.value);
  end.failed = !std::isfinite(end.number);
  return end;
}

// The sum of -k pi n over the arc tangent terms that jumped n times (k pi each) between the
// bounds, times the direction of the integral; none when nothing jumped.
ObjHandle JumpCorrection(const std::vector<ArcTanTerm>& terms, int direction) {
  std::vector<ObjHandle> parts;
  ObjHandle pi = FindBuiltinDecl(TheoryOrRoot(), kBuiltinPi);
  for (const ArcTanTerm& t : terms) {
    if (t.jumps == 0 || !pi) continue;
    parts.push_back(MakeProduct3(MakeInteger(static_cast<std::int32_t>(-t.jumps * direction)),
                                 DupObj(t.factor.get()), MakeVarRef(pi)));
  }
  if (parts.empty()) return kNoObj;
  return NaryOf(kObjSum, std::move(parts));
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
    F = SimpExpr(UniqueTree(indefinite.release()));
  }
  if (HoldsIntegral(F.get()) || TypeOf(F.get()) == kObjConditional) return kNoObj;
  EndLimit lowerEnd, upperEnd;
  UniqueTree jumps;  // what the jumps of F between the bounds add to F(upper) - F(lower)
  if (!ContinuousEverywhere(F.get(), variable.get())) {
    double a = 0, b = 0;
    if (!CheckInterval(lower, upper, &a, &b)) return kNoObj;
    int inward = a <= b ? 1 : -1;  // the side of each bound that lies inside the interval
    lowerEnd = LimitAtEnd(F.get(), variable.get(), lower, a, inward);
    upperEnd = LimitAtEnd(F.get(), variable.get(), upper, b, -inward);
    if (lowerEnd.failed || upperEnd.failed) return kNoObj;
    double Fa = a <= b ? lowerEnd.number : upperEnd.number, Fb = a <= b ? upperEnd.number : lowerEnd.number;
    std::vector<ArcTanTerm> terms = ArcTanTerms(F.get(), variable.get());
    if (!ContinuousBetween(F.get(), integrand.get(), variable.get(), std::fmin(a, b), std::fmax(a, b), Fa, Fb,
                           terms))
      return kNoObj;
    jumps.reset(JumpCorrection(terms, a <= b ? 1 : -1));
  }
  UniqueTree atUpper(upperEnd.value ? upperEnd.value.release() : ValueAtBound(F.get(), variable.get(), upper));
  UniqueTree atLower(lowerEnd.value ? lowerEnd.value.release() : ValueAtBound(F.get(), variable.get(), lower));
  if (!atUpper || !atLower) return kNoObj;
  ObjHandle value = MakeDifference(atUpper.release(), atLower.release());
  if (jumps) value = MakeSum(value, jumps.release());
  return SimpExpr(UniqueTree(value)).release();
}

}  // namespace calvora
