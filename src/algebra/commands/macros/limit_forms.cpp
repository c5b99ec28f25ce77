#include "algebra/commands/macros/limit_forms.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "algebra/engine/factoring/linear_factor.h"
#include "algebra/engine/simplifier/limit_at_infinity.h"
#include "algebra/engine/simplifier/limit_value.h"
#include "algebra/engine/simplifier/simp.h"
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

bool InfiniteExactly(ObjHandle e, const LimitPoint& p);

// A tree is undefined when it or an operand is undefined or a quotient by what expands to 0.
bool HasUndefinedPart(ObjHandle tree) { return HoldsUndefined(tree, IsZeroExpression); }

namespace {

constexpr double kNumericZero = 1e-12;

// A built-in function at an integer whose value is exactly an integer (cos 0, ln 1) becomes
// that integer; any other application stays as it is. Consumes the tree.
ObjHandle FoldIntegerValues(ObjHandle tree) {
  if (!tree || IsLeaf(tree)) return tree;
  for (int i = FirstChildIndex(tree); i < ChildCount(tree); ++i)
    if (IsOperandSlot(tree, i) && GetChild(tree, i))
      SetChild(tree, i, FoldIntegerValues(TakeChild(tree, i)));
  if (TypeOf(tree) != kObjApply || ChildCount(tree) != 2 || !RefBuiltinCode(GetChild(tree, 0)) ||
      !IsSignedInt(GetChild(tree, 1)))
    return tree;
  double v = 0;
  if (!CalculatesTo(tree, &v) || v != std::trunc(v) || std::fabs(v) > 1e9) return tree;
  DisposeObj(tree);
  return MakeInteger(static_cast<std::int32_t>(v));
}

// The expression's value with the variable at x (NaN where it has none).
double SampleAt(ObjHandle e, ObjHandle var, double x) {
  UniqueTree at(ReplaceAll(DupObj(e), var, UniqueTree(MakeReal(x)).get()));
  double v = NAN;
  if (!CalculatesTo(at.get(), &v)) return NAN;
  return v;
}

// What samples approaching the point from one side (+1 above, -1 below; at infinity the
// direction) show: values shrinking to zero, growing without bound (the magnitudes rising
// by steps that do not die away, as a logarithm's do), or neither.
Tends SampledFromSide(ObjHandle e, const LimitPoint& p, double at, int toward) {
  constexpr int kSamples = 6;
  double v[kSamples];
  for (int k = 0; k < kSamples; ++k) {
    double step = std::pow(10.0, -2.0 * (k + 1));
    double x = p.direction ? p.direction / step : at + toward * step * std::fmax(1.0, std::fabs(at));
    v[k] = SampleAt(e, p.var, x);
    if (!std::isfinite(v[k])) return Tends::kUnknown;
  }
  bool shrinking = true, growing = true;
  for (int k = 1; k < kSamples; ++k) {
    double before = std::fabs(v[k - 1]), now = std::fabs(v[k]);
    if (now >= before) shrinking = false;
    if (now <= before || (v[k] > 0) != (v[k - 1] > 0)) growing = false;
    if (k >= 2 && now - before < 0.5 * (before - std::fabs(v[k - 2]))) growing = false;
  }
  if (shrinking && std::fabs(v[kSamples - 1]) < 1e-8) return Tends::kZero;
  if (growing && std::fabs(v[kSamples - 1]) > 10) return Tends::kInfinite;
  return Tends::kUnknown;
}

// Both sides of a finite point must agree; a side where the expression has no values (its
// domain ends at the point) leaves the other side to decide.
Tends Sampled(ObjHandle e, const LimitPoint& p) {
  if (p.direction) return SampledFromSide(e, p, 0, p.direction);
  double at = 0;
  if (!CalculatesTo(p.point, &at)) return Tends::kUnknown;
  if (p.side) return SampledFromSide(e, p, at, p.side == '+' ? 1 : -1);
  Tends above = SampledFromSide(e, p, at, 1), below = SampledFromSide(e, p, at, -1);
  if (above == below) return above;
  bool aboveEmpty = std::isnan(SampleAt(e, p.var, at + 1e-6)), belowEmpty = std::isnan(SampleAt(e, p.var, at - 1e-6));
  if (belowEmpty && !aboveEmpty) return above;
  if (aboveEmpty && !belowEmpty) return below;
  return Tends::kUnknown;
}

// Whether the exact value stands for a finite number: it calculates, or has no value only for
// want of values of its names.
bool FiniteValue(ObjHandle value) {
  if (HasUndefinedPart(value)) return false;
  double v = 0;
  int message = CalcMessageOf(value, &v);
  return message == 0 ? std::isfinite(v) : message == kMsgUndefinedValue;
}

bool NumericallyZero(ObjHandle value) {
  double v = 0;
  return CalculatesTo(value, &v) && std::fabs(v) <= kNumericZero;
}

}  // namespace

// Infinite by form: the reciprocal tends to exactly zero, or a logarithm's argument does.
bool InfiniteExactly(ObjHandle e, const LimitPoint& p) {
  if (TypeOf(e) == kObjApply && ChildCount(e) == 2 &&
      (BuiltinCodeOf(GetChild(e, 0)) == kBuiltinLn || BuiltinCodeOf(GetChild(e, 0)) == kBuiltinLog)) {
    UniqueTree argument(LimitValueAt(GetChild(e, 1), p));
    if (argument && IsZeroExpression(argument.get())) return true;
  }
  UniqueTree reciprocal(LimitSimplified(MakeQuotient(MakeOne(), DupObj(e))));
  UniqueTree value(LimitValueAt(reciprocal.get(), p));
  return value && IsZeroExpression(value.get());
}

int CalcMessageOf(ObjHandle e, double* value) {
  int message = RunGuarded([&] { *value = CalcReal(e); });
  if (message == kMsgUserCancelled) RaiseError(message);
  if (message) ClearErrorFlag();
  return message;
}

bool CalculatesTo(ObjHandle e, double* value) {
  return CalcMessageOf(e, value) == 0 && std::isfinite(*value);
}

LimitPoint PointOfLimit(ObjHandle limit) {
  LimitPoint p;
  p.var = GetChild(limit, 0);
  p.point = GetChild(limit, 1);
  p.direction = InfinityDirection(p.point);
  std::int32_t side = TailWord(limit);
  p.side = side == '+' || side == '-' ? side : 0;
  return p;
}

ObjHandle LimitSimplified(ObjHandle e) { return SimpExpr(UniqueTree(FoldIntegerValues(SimpExpr(UniqueTree(e)).release()))).release(); }

ObjHandle LimitValueAt(ObjHandle e, const LimitPoint& p) {
  if (p.direction) {
    ObjHandle value = LimitAtInfinity(e, p.var, p.direction);
    return value ? LimitSimplified(value) : kNoObj;
  }
  return LimitSimplified(ReplaceAll(DupObj(e), p.var, p.point));
}

Tendency TendencyAt(ObjHandle e, const LimitPoint& p) {
  Tendency t;
  UniqueTree value(LimitValueAt(e, p));
  if (value && FiniteValue(value.get())) {
    bool zero = IsZeroExpression(value.get());
    t.guess = !zero && NumericallyZero(value.get());
    t.kind = zero || t.guess ? Tends::kZero : Tends::kFinite;
    t.value = std::move(value);
    return t;
  }
  if (InfiniteExactly(e, p)) {
    t.kind = Tends::kInfinite;
    return t;
  }
  t.kind = Sampled(e, p);
  t.guess = t.kind != Tends::kUnknown;
  return t;
}

ObjHandle SumOverOneDenominator(ObjHandle sum) {
  std::vector<ObjHandle> nums, dens;  // borrowed; no denominator for a term that is no quotient
  std::vector<bool> negated;
  for (int i = 0; i < ChildCount(sum); ++i) {
    ObjHandle term = GetChild(sum, i);
    negated.push_back(TypeOf(term) == kObjNegate && ChildCount(term) == 1);
    ObjHandle inner = negated.back() ? GetChild(term, 0) : term;
    bool quotient = TypeOf(inner) == kObjQuotient && ChildCount(inner) == 2;
    nums.push_back(quotient ? GetChild(inner, 0) : inner);
    dens.push_back(quotient ? GetChild(inner, 1) : kNoObj);
  }
  std::vector<ObjHandle> top, bottom;
  for (std::size_t i = 0; i < nums.size(); ++i) {
    std::vector<ObjHandle> factors{DupObj(nums[i])};
    for (std::size_t j = 0; j < dens.size(); ++j)
      if (j != i && dens[j]) factors.push_back(DupObj(dens[j]));
    ObjHandle term = NaryOf(kObjProduct, std::move(factors));
    top.push_back(negated[i] ? MakeNegate(term) : term);
    if (dens[i]) bottom.push_back(DupObj(dens[i]));
  }
  return MakeQuotient(NaryOf(kObjSum, std::move(top)), NaryOf(kObjProduct, std::move(bottom)));
}

}  // namespace calvora
