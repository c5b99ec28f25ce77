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

UniqueTree DerivSum(ObjHandle e, const DerivCtx& ctx) {
  UniqueTree sum(MakeZero());
  for (int i = 0; i < ChildCount(e); ++i) sum = DSum(std::move(sum), Deriv(GetChild(e, i), ctx));
  return sum;
}

UniqueTree DerivNegate(ObjHandle e, const DerivCtx& ctx) {
  if (ChildCount(e) != 1) return UnDeriv(e, ctx);
  return UniqueTree(MakeNegate(Deriv(GetChild(e, 0), ctx).release()));
}

UniqueTree DerivParens(ObjHandle e, const DerivCtx& ctx) {
  if (ChildCount(e) != 1) return UnDeriv(e, ctx);
  return Deriv(GetChild(e, 0), ctx);
}

// The product rule; each term keeps the factors in their order, so that matrices stay right.
UniqueTree DerivProduct(ObjHandle e, const DerivCtx& ctx) {
  int n = ChildCount(e);
  for (int i = 0; i < n; ++i)
    if (IsOperatorFactor(GetChild(e, i))) return UnDeriv(e, ctx);
  UniqueTree sum(MakeZero());
  for (int i = 0; i < n; ++i) {
    UniqueTree d = Deriv(GetChild(e, i), ctx);
    if (IsZero(d.get())) continue;
    UniqueTree term(DupObj(e));
    SetChild(term.get(), i, d.release());
    sum = DSum(std::move(sum), std::move(term));
  }
  return sum;
}

UniqueTree DerivQuotient(ObjHandle e, const DerivCtx& ctx) {
  if (ChildCount(e) != 2) return UnDeriv(e, ctx);
  ObjHandle u = GetChild(e, 0), v = GetChild(e, 1);
  UniqueTree du = Deriv(u, ctx);
  UniqueTree dv = Deriv(v, ctx);
  if (IsZero(dv.get())) return UniqueTree(MakeQuotient(du.release(), DupObj(v)));
  UniqueTree top = DSum(DProduct(std::move(du), UniqueTree(DupObj(v))),
                        UniqueTree(MakeNegate(DProduct(UniqueTree(DupObj(u)), std::move(dv)).release())));
  return UniqueTree(MakeQuotient(top.release(), MakePower(DupObj(v), MakeTwo())));
}

// u^w: the power rule for a constant exponent, the exponential rule for a constant base,
// and u^w (w' ln u + w u'/u) otherwise. Matrix powers do not commute with their
// derivative and stay unevaluated.
UniqueTree DerivPower(ObjHandle e, const DerivCtx& ctx) {
  if (ChildCount(e) != 2 || GetClass(GetChild(e, 0)) == kClassMatrix) return UnDeriv(e, ctx);
  ObjHandle u = GetChild(e, 0), w = GetChild(e, 1);
  if (IsConstant(w, ctx)) {
    UniqueTree factor(MakeProduct(DupObj(w), MakePower(DupObj(u), MakeSum(DupObj(w), MakeMinusOne()))));
    return DProduct(std::move(factor), Deriv(u, ctx));
  }
  bool baseE = RefBuiltinCode(u) == kBuiltinE;
  UniqueTree ln(baseE ? MakeOne() : LnOf(u));
  if (!ln) return UnDeriv(e, ctx);
  UniqueTree inner = DProduct(Deriv(w, ctx), std::move(ln));
  if (!IsConstant(u, ctx))
    inner = DSum(std::move(inner), DProduct(UniqueTree(MakeQuotient(DupObj(w), DupObj(u))), Deriv(u, ctx)));
  return DProduct(UniqueTree(DupObj(e)), std::move(inner));
}

UniqueTree DerivSqrt(ObjHandle e, const DerivCtx& ctx) {
  if (ChildCount(e) != 1) return UnDeriv(e, ctx);
  UniqueTree du = Deriv(GetChild(e, 0), ctx);
  return UniqueTree(MakeQuotient(du.release(), MakeProduct(MakeTwo(), DupObj(e))));
}

// root(u, k) = u^(1/k): u' / (k root(u, k)^(k - 1)), which holds for odd k below zero too.
UniqueTree DerivRoot(ObjHandle e, const DerivCtx& ctx) {
  if (ChildCount(e) != 2 || !IsConstant(GetChild(e, 1), ctx)) return UnDeriv(e, ctx);
  ObjHandle k = GetChild(e, 1);
  UniqueTree du = Deriv(GetChild(e, 0), ctx);
  ObjHandle power = MakePower(DupObj(e), MakeSum(DupObj(k), MakeMinusOne()));
  return UniqueTree(MakeQuotient(du.release(), MakeProduct(DupObj(k), power)));
}

// |u|' = u u' / |u|: undefined where u = 0, as it should be.
UniqueTree DerivAbs(ObjHandle e, const DerivCtx& ctx) {
  if (ChildCount(e) != 1) return UnDeriv(e, ctx);
  ObjHandle u = GetChild(e, 0);
  UniqueTree top = DProduct(UniqueTree(DupObj(u)), Deriv(u, ctx));
  return UniqueTree(MakeQuotient(top.release(), DupObj(e)));
}

UniqueTree DerivElementwise(ObjHandle e, const DerivCtx& ctx) {
  UniqueTree result(DupObj(e));
  for (int i = FirstChildIndex(e); i < ChildCount(e); ++i)
    if (IsOperandSlot(e, i)) SetChild(result.get(), i, Deriv(GetChild(e, i), ctx).release());
  return result;
}

// An identity in the variable stays one when both sides are differentiated; an inequality
// does not, so only equations go side by side.
UniqueTree DerivEquation(ObjHandle e, const DerivCtx& ctx) {
  if (ChildCount(e) != 2) return UnDeriv(e, ctx);
  UniqueTree left = Deriv(GetChild(e, 0), ctx);
  UniqueTree right = Deriv(GetChild(e, 1), ctx);
  return UniqueTree(MakeEquation(left.release(), right.release()));
}

// d/dx of the indefinite integral in x is its integrand; a definite integral whose integrand
// depends on x only through the variable of integration t gives f(b) b' - f(a) a'.
UniqueTree DerivIntegral(ObjHandle e, const DerivCtx& ctx) {
  int n = ChildCount(e);
  ObjHandle split, t;
  if ((n != 1 && n != 3) || !SplitIntegrand(GetChild(e, 0), &split, &t)) return UnDeriv(e, ctx);
  UniqueTree body(split);
  if (n == 1) return IsEqual(t, ctx.var) ? std::move(body) : UnDeriv(e, ctx);
  if (!ConstantButFor(body.get(), t, ctx)) return UnDeriv(e, ctx);
  ObjHandle lower = GetChild(e, 1), upper = GetChild(e, 2);
  UniqueTree up = DProduct(UniqueTree(BodyAt(body.get(), t, upper)), Deriv(upper, ctx));
  UniqueTree down = DProduct(UniqueTree(BodyAt(body.get(), t, lower)), Deriv(lower, ctx));
  if (IsZero(down.get())) return up;
  return DSum(std::move(up), UniqueTree(MakeNegate(down.release())));
}

}  // namespace calvora
