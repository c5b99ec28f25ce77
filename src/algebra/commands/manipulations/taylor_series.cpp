// The Taylor expansion: derivatives in the variable, each taken at the point and folded to
// an exact coefficient.
#include <vector>

#include "algebra/commands/manipulations/taylor.h"
#include "algebra/engine/calculus/derivative.h"
#include "algebra/engine/calculus/derivative_internal.h"
#include "algebra/engine/numbers/exact_number.h"
#include "algebra/engine/numbers/number_form.h"
#include "algebra/engine/rewrites/manip.h"
#include "algebra/engine/simplifier/simp.h"
#include "algebra/record/switches.h"
#include "core/knowledge/builtin_table.h"
#include "core/nodes/constructors.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/unique_tree.h"
#include "core/user_abort.h"

namespace calvora {
namespace {

ObjHandle Simplified(ObjHandle e) {
  SwitchScope on(AutoSimplifyFlag(), 1);
  return SimpExpr(UniqueTree(e)).release();
}

bool IsExactValue(ObjHandle e, int value) {
  ExactNum n;
  return NumFromNode(e, &n) && n.IsInteger() && n.Num() == value;
}

enum class Fold { kKeep, kZero, kOne, kSingular };

// What a built-in gives at 0 and at 1 when the value is a plain number (or has none).
Fold FoldAt(int code, ObjHandle arg) {
  if (IsExactValue(arg, 0)) {
    switch (code) {
      case 256: case 258: case 272: case 274: case 288: case 290: case 304: case 306: case 50:
        return Fold::kZero;
      case 257: case 261: case 289: case 293: case 291:
        return Fold::kOne;
      case 307: case 32: case 260: case 262: case 292: case 294: case 308: case 309: case 310:
        return Fold::kSingular;
      default:
        return Fold::kKeep;
    }
  }
  if (IsExactValue(arg, 1)) {
    switch (code) {
      case 307: case 32: case 273: case 305: case 309: return Fold::kZero;
      case 306: case 310: return Fold::kSingular;
      default: return Fold::kKeep;
    }
  }
  return Fold::kKeep;
}

// Built-ins of numbers folded where their value is a small integer, bottom up (consumes).
ObjHandle FoldValues(ObjHandle e, bool* singular) {
  if (IsLeaf(e)) return e;
  for (int i = FirstChildIndex(e); i < ChildCount(e); ++i)
    if (IsOperandSlot(e, i)) SetChild(e, i, FoldValues(TakeChild(e, i), singular));
  if (TypeOf(e) != kObjApply || ChildCount(e) != 2) return e;
  int code = RefBuiltinCode(GetChild(e, 0));
  if (!code) return e;
  ObjHandle arg = Simplified(DupObj(GetChild(e, 1)));
  Fold fold = FoldAt(code, arg);
  DisposeObj(arg);
  if (fold == Fold::kSingular) *singular = true;
  if (fold != Fold::kZero && fold != Fold::kOne) return e;
  DisposeObj(e);
  return fold == Fold::kZero ? MakeZero() : MakeOne();
}

bool IsZeroValue(ObjHandle e) {
  ObjHandle v = Simplified(DupObj(e));
  bool zero = IsZero(v);
  DisposeObj(v);
  return zero;
}

// A coefficient with no value: the undefined node, a division by zero or zero to a
// negative power.
bool HasNoValue(ObjHandle e) {
  switch (TypeOf(e)) {
    case kObjUndefined:
      return true;
    case kObjQuotient:
      if (ChildCount(e) == 2 && IsZeroValue(GetChild(e, 1))) return true;
      break;
    case kObjPower: {
      ExactNum k;
      if (ChildCount(e) == 2 && NumFromNode(GetChild(e, 1), &k) && k.IsNegative() && IsZeroValue(GetChild(e, 0)))
        return true;
      break;
    }
    default:
      break;
  }
  if (IsLeaf(e)) return false;
  for (int i = FirstChildIndex(e); i < ChildCount(e); ++i)
    if (IsOperandSlot(e, i) && HasNoValue(GetChild(e, i))) return true;
  return false;
}

// Whether a derivative in the variable stayed unevaluated (no rule could give it).
bool HoldsDerivativeIn(ObjHandle e, ObjHandle variable) {
  if (TypeOf(e) == kObjDerivative) return !ConstantIn(e, variable, true);
  if (IsLeaf(e)) return false;
  for (int i = FirstChildIndex(e); i < ChildCount(e); ++i)
    if (IsOperandSlot(e, i) && HoldsDerivativeIn(GetChild(e, i), variable)) return true;
  return false;
}

// f(point) exactly, or none when it has no value there.
ObjHandle ValueAt(ObjHandle f, ObjHandle variable, ObjHandle point) {
  ObjHandle eq = MakeEquation(DupObj(variable), DupObj(point));
  ObjHandle at = Substitute(DupObj(f), {eq});
  DisposeObj(eq);
  bool singular = false;
  at = Simplified(FoldValues(at, &singular));
  if (singular || HasNoValue(at)) {
    DisposeObj(at);
    return kNoObj;
  }
  return at;
}

// (variable - point)^k
ObjHandle Power(ObjHandle variable, ObjHandle point, int k) {
  ObjHandle base = IsZero(point) ? DupObj(variable) : MakeDifference(DupObj(variable), DupObj(point));
  return k == 1 ? base : MakePower(base, MakeInteger(k));
}

// The coefficients f^(k)(point) / k! for k < count; false when one has no value there.
bool SeriesCoefficients(ObjHandle f, ObjHandle variable, ObjHandle point, int count,
                        std::vector<UniqueTree>* out) {
  UniqueTree derivative(Simplified(DupObj(f)));
  BigInt factorial = 1;
  for (int k = 0; k < count; ++k) {
    CheckUserAbort();
    if (k > 0) {
      factorial *= k;
      derivative.reset(PartialDerivativeOf(derivative.get(), variable));
    }
    if (HoldsDerivativeIn(derivative.get(), variable)) return false;
    ObjHandle c = ValueAt(derivative.get(), variable, point);
    if (!c) return false;
    out->emplace_back(Simplified(MakeQuotient(c, MakeNumNode(ExactNum::Integer(factorial)))));
  }
  return true;
}

// A quotient whose denominator vanishes at the point to order m while the numerator vanishes
// to at least that order (a removable singularity, (e^x - 1)/x): the series of numerator and
// denominator, each divided by (x - a)^m, divided as power series. None otherwise.
ObjHandle RemovableQuotientSeries(ObjHandle f, ObjHandle variable, ObjHandle point, int terms) {
  constexpr int kMaxOrder = 4;
  if (TypeOf(f) == kObjNegate && ChildCount(f) == 1) {
    ObjHandle series = RemovableQuotientSeries(GetChild(f, 0), variable, point, terms);
    return series ? Simplified(MakeNegate(series)) : kNoObj;
  }
  if (TypeOf(f) != kObjQuotient || ChildCount(f) != 2) return kNoObj;
  std::vector<UniqueTree> n, d;
  int count = terms + kMaxOrder;
  if (!SeriesCoefficients(GetChild(f, 0), variable, point, count, &n) ||
      !SeriesCoefficients(GetChild(f, 1), variable, point, count, &d))
    return kNoObj;
  int m = 0;
  while (m <= kMaxOrder && IsZero(d[m].get())) ++m;
  if (m == 0 || m > kMaxOrder) return kNoObj;
  for (int k = 0; k < m; ++k)
    if (!IsZero(n[k].get())) return kNoObj;  // a pole: no series
  std::vector<UniqueTree> q;
  UniqueTree sum(MakeZero());
  for (int k = 0; k < terms; ++k) {
    ObjHandle top = DupObj(n[k + m].get());
    for (int j = 1; j <= k; ++j)
      top = MakeDifference(top, MakeProduct(DupObj(d[j + m].get()), DupObj(q[k - j].get())));
    q.emplace_back(Simplified(MakeQuotient(top, DupObj(d[m].get()))));
    if (IsZero(q.back().get())) continue;
    ObjHandle coef = DupObj(q.back().get());
    sum = DSum(std::move(sum), UniqueTree(k == 0 ? coef : MakeProduct(coef, Power(variable, point, k))));
  }
  return Simplified(sum.release());
}

class Expansion {
 public:
  Expansion(ObjHandle variable, ObjHandle point) : var_(variable), point_(point) {}

  ObjHandle Run(ObjHandle expression, int terms) {
    f_.reset(Simplified(DupObj(expression)));
    if (UniqueTree at(ValueAt(f_.get(), var_, point_)); !at)
      if (ObjHandle series = RemovableQuotientSeries(f_.get(), var_, point_, terms)) return series;
    BigInt factorial = 1;
    for (int k = 0; k < terms; ++k) {
      CheckUserAbort();
      if (k > 0) {
        factorial *= k;
        f_.reset(PartialDerivativeOf(f_.get(), var_));
      }
      if (IsZero(f_.get())) break;  // a polynomial ends here
      if (HoldsDerivativeIn(f_.get(), var_)) RaiseError(kMsgTaylorNoSeries);
      AddTerm(k, factorial);
    }
    return Simplified(sum_.release());
  }

 private:
  void AddTerm(int k, const BigInt& factorial) {
    UniqueTree c(ValueAt(f_.get(), var_, point_));
    if (!c) RaiseError(kMsgTaylorNoSeries);
    if (IsZero(c.get())) return;
    ObjHandle coef = Simplified(MakeQuotient(c.release(), MakeNumNode(ExactNum::Integer(factorial))));
    ObjHandle term = k == 0 ? coef : MakeProduct(coef, Power(var_, point_, k));
    sum_ = DSum(std::move(sum_), UniqueTree(term));
  }

  ObjHandle var_, point_;
  UniqueTree sum_{MakeZero()};
  UniqueTree f_;
};

}  // namespace

ObjHandle TaylorSeries(ObjHandle expression, ObjHandle variable, ObjHandle point, int terms) {
  Expansion expansion(variable, point);
  return expansion.Run(expression, terms);
}

}  // namespace calvora
