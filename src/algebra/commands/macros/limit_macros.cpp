#include "algebra/commands/macros/limit_macros.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "algebra/commands/macros/limit_forms.h"
#include "algebra/commands/macros/macro_install.h"
#include "algebra/commands/manipulations/apply_to_selection.h"
#include "algebra/engine/calculus/derivative.h"
#include "algebra/engine/factoring/linear_factor.h"
#include "algebra/engine/simplifier/simp.h"
#include "calc/calc_messages.h"
#include "calc/evaluator/calculator.h"
#include "core/knowledge/builtin_table.h"
#include "core/nodes/constructors.h"
#include "core/knowledge/declare.h"
#include "core/errors.h"
#include "core/knowledge/matcher.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/unique_tree.h"
#include "core/user_abort.h"

namespace calvora {
namespace {

constexpr int kMaxLHopitalRounds = 6;

bool HasType(ObjHandle tree, char type) {
  if (!tree) return false;
  if (TypeOf(tree) == type) return true;
  if (IsLeaf(tree)) return false;
  for (int i = FirstChildIndex(tree); i < ChildCount(tree); ++i)
    if (IsOperandSlot(tree, i) && HasType(GetChild(tree, i), type)) return true;
  return false;
}

// The side a point written a^+ or a^- (as the palette's one-sided limits insert it) stands
// for: '+', '-', or 0 for a plain point.
int SideOfPoint(ObjHandle point) {
  if (TypeOf(point) != kObjPower || ChildCount(point) != 2) return 0;
  ObjHandle side = GetChild(point, 1);
  if (TypeOf(side) != kObjName) return 0;
  std::string_view text = LeafText(side);
  return text == "+" ? '+' : text == "-" ? '-' : 0;
}

// The limit with a one-sided point a^+ or a^- written as the point a and the side word, as
// the calculator reads it (a new tree).
ObjHandle NormalizedLimit(ObjHandle part) {
  ObjHandle limit = DupObj(part);
  if (TypeOf(limit) != kObjLimit || ChildCount(limit) != 3 || !GetChild(limit, 1)) return limit;
  if (int side = SideOfPoint(GetChild(limit, 1))) {
    ObjHandle point = TakeChild(limit, 1);
    SetChild(limit, 1, TakeChild(point, 0));
    DisposeObj(point);
    SetTailWord(limit, side);
  }
  return limit;
}

// The limit's body with its point checked: a point that does not move with the variable.
ObjHandle CheckedBody(ObjHandle part) {
  if (TypeOf(part) != kObjLimit || ChildCount(part) != 3) RaiseError(kMsgNotZeroOverZero);
  ObjHandle var = GetChild(part, 0), point = GetChild(part, 1), body = GetChild(part, 2);
  if (!var || !point || !body) RaiseError(kMsgNotZeroOverZero);
  if (ContainsNode(point, var)) RaiseError(kMsgLimitNotFound);
  return body;
}

bool Close(double a, double b) {
  return std::fabs(a - b) <= 1e-4 * std::fmax(1.0, std::fmax(std::fabs(a), std::fabs(b)));
}

// The value found, when it is defined and the calculator agrees with it. Where the limit does
// not calculate, the value must be exact and have no value only for want of values of its
// names. Otherwise kMsgLimitNotFound.
ObjHandle CrossChecked(ObjHandle limit, ObjHandle value, bool numericGuess) {
  UniqueTree v(value);
  if (HasUndefinedPart(value)) RaiseError(kMsgLimitNotFound);
  double expected = 0, got = 0;
  if (!CalculatesTo(limit, &expected)) {
    int message = CalcMessageOf(value, &got);
    bool defined = message == 0 ? std::isfinite(got) : message == kMsgUndefinedValue;
    if (!defined || numericGuess || HasType(value, kObjReal)) RaiseError(kMsgLimitNotFound);
    return v.release();
  }
  if (!CalculatesTo(value, &got) || !Close(got, expected)) RaiseError(kMsgLimitNotFound);
  return v.release();
}

ObjHandle Simplified(ObjHandle e) { return LimitSimplified(e); }

ObjHandle Quotient(ObjHandle num, ObjHandle den) { return Simplified(MakeQuotient(num, den)); }

// The degree of p once coefficients that are zero are left out (-1 for zero).
int TrueDegree(const CoefPoly& p) {
  int d = p.Degree();
  while (d >= 0 && IsZeroExpression(p.Coef(d))) --d;
  return d;
}

// A rational expression at plus or minus infinity: 0 when the denominator has the higher
// degree, the quotient of the leading coefficients at equal degrees; no finite limit else.
ObjHandle RationalAtInfinity(ObjHandle part, const CoefPoly& num, const CoefPoly& den) {
  int dn = TrueDegree(num), dd = TrueDegree(den);
  if (dd < 0 || dn > dd) RaiseError(kMsgLimitNotFound);
  if (dn < dd) return CrossChecked(part, MakeZero(), false);
  return CrossChecked(part, Quotient(DupObj(num.Coef(dn)), DupObj(den.Coef(dd))), false);
}

// The body's polynomials over polynomials; a sum of fractions (infinity - infinity) is first
// put over one denominator. False when either is no polynomial in the variable.
bool RationalParts(ObjHandle body, ObjHandle var, CoefPoly* num, CoefPoly* den) {
  UniqueTree combined(TypeOf(body) == kObjSum ? SumOverOneDenominator(body) : kNoObj);
  if (combined) body = combined.get();
  if (TypeOf(body) != kObjQuotient || ChildCount(body) != 2) RaiseError(kMsgNotZeroOverZero);
  return num->FromExpression(GetChild(body, 0), var) && den->FromExpression(GetChild(body, 1), var) &&
         !den->IsZeroPoly();
}

ObjHandle ByFactoringNormalized(ObjHandle part) {
  ObjHandle body = CheckedBody(part);
  LimitPoint p = PointOfLimit(part);
  CoefPoly num, den;
  if (!RationalParts(body, p.var, &num, &den)) RaiseError(kMsgLimitNotFound);
  if (p.direction) return RationalAtInfinity(part, num, den);
  for (bool first = true;; first = false) {
    CheckUserAbort();
    UniqueTree na(num.ValueAt(p.point)), da(den.ValueAt(p.point));
    bool nz = IsZero(na.get()), dz = IsZero(da.get());
    if (first && !(nz && dz)) RaiseError(kMsgNotZeroOverZero);
    if (!dz) return CrossChecked(part, Quotient(na.release(), da.release()), false);
    // Zero over something that only the simplifier could not show to be non-zero, or an
    // infinite limit: no value.
    if (!nz || den.Degree() < 1) RaiseError(kMsgLimitNotFound);
    num.DivideByLinear(p.point);
    den.DivideByLinear(p.point);
  }
}

ObjHandle ByFactoring(ObjHandle part) {
  UniqueTree limit(NormalizedLimit(part));
  return ByFactoringNormalized(limit.get());
}

// The derivative; one that the rules could not form leaves the method without an answer.
ObjHandle Derived(ObjHandle e, ObjHandle var) {
  UniqueTree d(DerivativeOf(e, var));
  if (HasType(d.get(), kObjDerivative)) RaiseError(kMsgLimitNotFound);
  return d.release();
}

bool Indeterminate(const Tendency& f, const Tendency& g) {
  return (f.kind == Tends::kZero && g.kind == Tends::kZero) ||
         (f.kind == Tends::kInfinite && g.kind == Tends::kInfinite);
}

// lim f/g for the quotient 0/0 or infinity/infinity at the point (kMsgNotZeroOverZero when
// it is known to be neither): f and g are replaced by their derivatives, and their quotient
// simplified as a whole, until the form is no longer indeterminate.
ObjHandle QuotientByLHopital(ObjHandle num, ObjHandle den, const LimitPoint& p, bool* guess) {
  UniqueTree f(DupObj(num)), g(DupObj(den));
  for (int round = 0;; ++round) {
    CheckUserAbort();
    Tendency tf = TendencyAt(f.get(), p), tg = TendencyAt(g.get(), p);
    if (tf.kind == Tends::kUnknown || tg.kind == Tends::kUnknown) RaiseError(kMsgLimitNotFound);
    *guess = *guess || tf.guess || tg.guess;
    if (!Indeterminate(tf, tg)) {
      if (round == 0) RaiseError(kMsgNotZeroOverZero);
      if (tf.kind == Tends::kInfinite || tg.kind == Tends::kZero) RaiseError(kMsgLimitNotFound);
      if (tg.kind == Tends::kInfinite) return MakeZero();
      return Quotient(tf.value.release(), tg.value.release());
    }
    if (round == kMaxLHopitalRounds) RaiseError(kMsgLimitNotFound);
    UniqueTree q(Simplified(MakeQuotient(Derived(f.get(), p.var), Derived(g.get(), p.var))));
    bool negated = TypeOf(q.get()) == kObjNegate && ChildCount(q.get()) == 1;
    ObjHandle inner = negated ? GetChild(q.get(), 0) : q.get();
    bool quotient = TypeOf(inner) == kObjQuotient && ChildCount(inner) == 2;
    ObjHandle top = DupObj(quotient ? GetChild(inner, 0) : inner);
    f.reset(negated ? MakeNegate(top) : top);
    g.reset(quotient ? DupObj(GetChild(inner, 1)) : MakeOne());
  }
}

ObjHandle BodyByLHopital(ObjHandle body, const LimitPoint& p, bool* guess);

// 0 times infinity: the infinite factors over the reciprocal of the vanishing ones
// (infinity/infinity, which takes a logarithm down by one derivative), or else the vanishing
// factors over the reciprocal of the infinite ones (0/0); the factors with a finite value
// stay as factors of the answer.
ObjHandle ProductByLHopital(ObjHandle product, const LimitPoint& p, bool* guess) {
  std::vector<ObjHandle> zero, infinite, finite;
  for (int i = 0; i < ChildCount(product); ++i) {
    ObjHandle factor = GetChild(product, i);
    Tendency t = TendencyAt(factor, p);
    if (t.kind == Tends::kUnknown) RaiseError(kMsgLimitNotFound);
    *guess = *guess || t.guess;
    if (t.kind == Tends::kFinite) finite.push_back(t.value.release());
    else (t.kind == Tends::kZero ? zero : infinite).push_back(DupObj(factor));
  }
  UniqueTree constant(NaryOf(kObjProduct, std::move(finite)));
  bool indeterminate = !zero.empty() && !infinite.empty();
  UniqueTree vanishing(NaryOf(kObjProduct, std::move(zero))), growing(NaryOf(kObjProduct, std::move(infinite)));
  if (!indeterminate) RaiseError(kMsgNotZeroOverZero);
  ObjHandle value = kNoObj;
  for (bool growingOnTop : {true, false}) {
    ObjHandle top = growingOnTop ? growing.get() : vanishing.get();
    ObjHandle bottom = growingOnTop ? vanishing.get() : growing.get();
    UniqueTree reciprocal(MakeQuotient(MakeOne(), DupObj(bottom)));
    bool attemptGuess = *guess;
    int message = RunGuarded([&] { value = QuotientByLHopital(top, reciprocal.get(), p, &attemptGuess); });
    if (message == 0) {
      *guess = attemptGuess;
      break;
    }
    ClearErrorFlag();
    if (message != kMsgLimitNotFound || !growingOnTop) RaiseError(message);
  }
  return Simplified(MakeProduct(constant.release(), value));
}

// A power whose exponent moves with the variable (1^infinity, 0^0, infinity^0): e to the
// limit of exponent times the logarithm of the base.
ObjHandle PowerByLHopital(ObjHandle power, const LimitPoint& p, bool* guess) {
  ObjHandle base = GetChild(power, 0), exponent = GetChild(power, 1);
  if (!ContainsNode(exponent, p.var)) RaiseError(kMsgNotZeroOverZero);
  UniqueTree log(MakeProduct(DupObj(exponent), MakeBuiltinApply(kBuiltinLn, DupObj(base))));
  ObjHandle inner = BodyByLHopital(log.get(), p, guess);
  return Simplified(MakePower(GetBuiltin(kBuiltinE), inner));
}

// The body's limit by L'Hopital's rule, its form 0/0 or infinity/infinity, or rewritten
// into one: a sum of fractions over one denominator, a product 0 times infinity as a
// quotient, a variable power through its logarithm.
ObjHandle BodyByLHopital(ObjHandle body, const LimitPoint& p, bool* guess) {
  switch (TypeOf(body)) {
    case kObjQuotient:
      if (ChildCount(body) != 2) break;
      return QuotientByLHopital(GetChild(body, 0), GetChild(body, 1), p, guess);
    case kObjSum: {
      UniqueTree combined(SumOverOneDenominator(body));
      return QuotientByLHopital(GetChild(combined.get(), 0), GetChild(combined.get(), 1), p, guess);
    }
    case kObjProduct:
      return ProductByLHopital(body, p, guess);
    case kObjPower:
      if (ChildCount(body) != 2) break;
      return PowerByLHopital(body, p, guess);
    case kObjNegate:
      if (ChildCount(body) != 1) break;
      return Simplified(MakeNegate(BodyByLHopital(GetChild(body, 0), p, guess)));
    default:
      break;
  }
  RaiseError(kMsgNotZeroOverZero);
}

ObjHandle ByLHopitalNormalized(ObjHandle part) {
  ObjHandle body = CheckedBody(part);
  bool guess = false;
  ObjHandle value = BodyByLHopital(body, PointOfLimit(part), &guess);
  return CrossChecked(part, value, guess);
}

ObjHandle ByLHopital(ObjHandle part) {
  UniqueTree limit(NormalizedLimit(part));
  return ByLHopitalNormalized(limit.get());
}

}  // namespace

ObjHandle LimitByFactoringManip(ObjHandle part) { return ConsumingPart<ByFactoring>(part); }
ObjHandle LimitByLHopitalManip(ObjHandle part) { return ConsumingPart<ByLHopital>(part); }

void DoLimitByFactoring() { ApplyToSelection(LimitByFactoringManip, kStepLimitByFactoring); }
void DoLimitByLHopital() { ApplyToSelection(LimitByLHopitalManip, kStepLimitByLHopital); }

}  // namespace calvora
