// The derivative rules of the operators: sums, products, quotients, powers, roots, absolute
// values, matrices and lists cell by cell, equations side by side, and integrals by the
// fundamental theorem.
#include <vector>

#include "algebra/engine/calculus/derivative.h"
#include "algebra/engine/calculus/derivative_internal.h"
#include "algebra/engine/rewrites/manip.h"
#include "core/knowledge/builtin_table.h"
#include "core/nodes/constructors.h"
#include "core/knowledge/decl.h"
#include "core/nodes/equality.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_class.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"

namespace calvora {
namespace {

// A factor that acts on the factors after it: a summation, or the operator form of 'p'.
bool IsOperatorFactor(ObjHandle f) {
  if (TypeOf(f) == kObjSummation) return true;
  if (TypeOf(f) != kObjDerivative || ChildCount(f) != 1) return false;
  std::int32_t kind = TailWord(f);
  return kind != 'u' && kind != 'v';
}

bool IsConstant(ObjHandle e, const DerivCtx& ctx) { return ConstantIn(e, ctx.var, ctx.partial); }

// The natural logarithm of a copy of u, or none when ln is not declared.
ObjHandle LnOf(ObjHandle u) {
  ObjHandle ln = BuiltinRefIfDeclared(kBuiltinLn);
  return ln ? MakeApply(ln, DupObj(u)) : kNoObj;
}

// The integrand's factors before the differential (their product, or the one factor, or 1)
// and the variable of integration; false when it does not end in d times a variable.
bool SplitIntegrand(ObjHandle integrand, ObjHandle* body, ObjHandle* t) {
  if (TypeOf(integrand) != kObjProduct) return false;
  int n = ChildCount(integrand);
  int bodyEnd = -1;
  ObjHandle last = GetChild(integrand, n - 1);
  if (n >= 2 && IsDifferentialD(GetChild(integrand, n - 2))) {
    *t = last;
    bodyEnd = n - 2;
  } else if (TypeOf(last) == kObjProduct && ChildCount(last) == 2 && IsDifferentialD(GetChild(last, 0))) {
    *t = GetChild(last, 1);
    bodyEnd = n - 1;
  }
  if (bodyEnd < 0 || !IsVariable(*t)) return false;
  *body = bodyEnd == 0 ? MakeOne() : CopyChildRange(integrand, 0, bodyEnd);
  return true;
}

// Whether the body depends on the variable only through the variable of integration t.
bool ConstantButFor(ObjHandle body, ObjHandle t, const DerivCtx& ctx) {
  if (IsEqual(body, t)) return true;
  if (IsEqual(body, ctx.var)) return false;
  if (IsLeaf(body) || IsVariable(body)) return IsConstant(body, ctx);
  if (TypeOf(body) == kObjApply && ChildCount(body) == 2 && IsFunctionHead(GetChild(body, 0)))
    return ConstantButFor(GetChild(body, 1), t, ctx);
  for (int i = FirstChildIndex(body); i < ChildCount(body); ++i)
    if (IsOperandSlot(body, i) && !ConstantButFor(GetChild(body, i), t, ctx)) return false;
  return true;
}

// The body with the variable of integration replaced by a copy of the bound.
ObjHandle BodyAt(ObjHandle body, ObjHandle t, ObjHandle bound) {
  ObjHandle eq = MakeEquation(DupObj(t), DupObj(bound));
  ObjHandle at = Substitute(DupObj(body), {eq});
  DisposeObj(eq);
  return at;
}

}  // namespace

ObjHandle DerivSum(ObjHandle e, const DerivCtx& ctx) {
  ObjHandle sum = MakeZero();
  for (int i = 0; i < ChildCount(e); ++i) sum = DSum(sum, Deriv(GetChild(e, i), ctx));
  return sum;
}

ObjHandle DerivNegate(ObjHandle e, const DerivCtx& ctx) {
  if (ChildCount(e) != 1) return UnDeriv(e, ctx);
  return MakeNegate(Deriv(GetChild(e, 0), ctx));
}

ObjHandle DerivParens(ObjHandle e, const DerivCtx& ctx) {
  if (ChildCount(e) != 1) return UnDeriv(e, ctx);
  return Deriv(GetChild(e, 0), ctx);
}

// The product rule; each term keeps the factors in their order, so that matrices stay right.
ObjHandle DerivProduct(ObjHandle e, const DerivCtx& ctx) {
  int n = ChildCount(e);
  for (int i = 0; i < n; ++i)
    if (IsOperatorFactor(GetChild(e, i))) return UnDeriv(e, ctx);
  ObjHandle sum = MakeZero();
  for (int i = 0; i < n; ++i) {
    ObjHandle d = Deriv(GetChild(e, i), ctx);
    if (IsZero(d)) {
      DisposeObj(d);
      continue;
    }
    ObjHandle term = DupObj(e);
    SetChild(term, i, d);
    sum = DSum(sum, term);
  }
  return sum;
}

ObjHandle DerivQuotient(ObjHandle e, const DerivCtx& ctx) {
  if (ChildCount(e) != 2) return UnDeriv(e, ctx);
  ObjHandle u = GetChild(e, 0), v = GetChild(e, 1);
  ObjHandle du = Deriv(u, ctx);
  ObjHandle dv = Deriv(v, ctx);
  if (IsZero(dv)) {
    DisposeObj(dv);
    return MakeQuotient(du, DupObj(v));
  }
  ObjHandle top = DSum(DProduct(du, DupObj(v)), MakeNegate(DProduct(DupObj(u), dv)));
  return MakeQuotient(top, MakePower(DupObj(v), MakeTwo()));
}

// u^w: the power rule for a constant exponent, the exponential rule for a constant base,
// and u^w (w' ln u + w u'/u) otherwise. Matrix powers do not commute with their
// derivative and stay unevaluated.
ObjHandle DerivPower(ObjHandle e, const DerivCtx& ctx) {
  if (ChildCount(e) != 2 || GetClass(GetChild(e, 0)) == kClassMatrix) return UnDeriv(e, ctx);
  ObjHandle u = GetChild(e, 0), w = GetChild(e, 1);
  if (IsConstant(w, ctx)) {
    ObjHandle lowered = MakePower(DupObj(u), MakeSum(DupObj(w), MakeMinusOne()));
    return DProduct(MakeProduct(DupObj(w), lowered), Deriv(u, ctx));
  }
  bool baseE = RefBuiltinCode(u) == kBuiltinE;
  ObjHandle ln = baseE ? MakeOne() : LnOf(u);
  if (!ln) return UnDeriv(e, ctx);
  ObjHandle inner = DProduct(Deriv(w, ctx), ln);
  if (!IsConstant(u, ctx))
    inner = DSum(inner, DProduct(MakeQuotient(DupObj(w), DupObj(u)), Deriv(u, ctx)));
  return DProduct(DupObj(e), inner);
}

ObjHandle DerivSqrt(ObjHandle e, const DerivCtx& ctx) {
  if (ChildCount(e) != 1) return UnDeriv(e, ctx);
  ObjHandle du = Deriv(GetChild(e, 0), ctx);
  return MakeQuotient(du, MakeProduct(MakeTwo(), DupObj(e)));
}

// root(u, k) = u^(1/k): u' / (k root(u, k)^(k - 1)), which holds for odd k below zero too.
ObjHandle DerivRoot(ObjHandle e, const DerivCtx& ctx) {
  if (ChildCount(e) != 2 || !IsConstant(GetChild(e, 1), ctx)) return UnDeriv(e, ctx);
  ObjHandle k = GetChild(e, 1);
  ObjHandle du = Deriv(GetChild(e, 0), ctx);
  ObjHandle power = MakePower(DupObj(e), MakeSum(DupObj(k), MakeMinusOne()));
  return MakeQuotient(du, MakeProduct(DupObj(k), power));
}

// |u|' = u u' / |u|: undefined where u = 0, as it should be.
ObjHandle DerivAbs(ObjHandle e, const DerivCtx& ctx) {
  if (ChildCount(e) != 1) return UnDeriv(e, ctx);
  ObjHandle u = GetChild(e, 0);
  return MakeQuotient(DProduct(DupObj(u), Deriv(u, ctx)), DupObj(e));
}

ObjHandle DerivElementwise(ObjHandle e, const DerivCtx& ctx) {
  ObjHandle result = DupObj(e);
  for (int i = FirstChildIndex(e); i < ChildCount(e); ++i)
    if (IsOperandSlot(e, i)) SetChild(result, i, Deriv(GetChild(e, i), ctx));
  return result;
}

// An identity in the variable stays one when both sides are differentiated; an inequality
// does not, so only equations go side by side.
ObjHandle DerivEquation(ObjHandle e, const DerivCtx& ctx) {
  if (ChildCount(e) != 2) return UnDeriv(e, ctx);
  return MakeEquation(Deriv(GetChild(e, 0), ctx), Deriv(GetChild(e, 1), ctx));
}

// d/dx of the indefinite integral in x is its integrand; a definite integral whose integrand
// depends on x only through the variable of integration t gives f(b) b' - f(a) a'.
ObjHandle DerivIntegral(ObjHandle e, const DerivCtx& ctx) {
  int n = ChildCount(e);
  ObjHandle body, t;
  if ((n != 1 && n != 3) || !SplitIntegrand(GetChild(e, 0), &body, &t)) return UnDeriv(e, ctx);
  if (n == 1) {
    if (IsEqual(t, ctx.var)) return body;
    DisposeObj(body);
    return UnDeriv(e, ctx);
  }
  if (!ConstantButFor(body, t, ctx)) {
    DisposeObj(body);
    return UnDeriv(e, ctx);
  }
  ObjHandle lower = GetChild(e, 1), upper = GetChild(e, 2);
  ObjHandle up = DProduct(BodyAt(body, t, upper), Deriv(upper, ctx));
  ObjHandle down = DProduct(BodyAt(body, t, lower), Deriv(lower, ctx));
  DisposeObj(body);
  if (IsZero(down)) {
    DisposeObj(down);
    return up;
  }
  return DSum(up, MakeNegate(down));
}

}  // namespace calvora
