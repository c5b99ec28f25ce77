#include "algebra/engine/calculus/integrate_types.h"

#include <utility>
#include <vector>

#include "algebra/engine/calculus/integrate_internal.h"
#include "algebra/engine/calculus/integrate_table.h"
#include "algebra/engine/numbers/number_form.h"
#include "algebra/engine/simplifier/depend.h"
#include "algebra/record/step_context.h"
#include "core/knowledge/binding.h"
#include "core/knowledge/builtin_table.h"
#include "core/nodes/constructors.h"
#include "core/nodes/equality.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/obj_types.h"
#include "core/nodes/unique_tree.h"

namespace calvora {
namespace integ {
namespace {

// Constant factors and factors that depend on the variable (borrowed).
struct Factors {
  std::vector<ObjHandle> constant, dependent;
};

Factors SplitFactors(ObjHandle node, ObjHandle x) {
  Factors f;
  if (TypeOf(node) == kObjProduct) {
    for (int i = 0; i < ChildCount(node); ++i) {
      ObjHandle c = GetChild(node, i);
      (Depends(c, x) ? f.dependent : f.constant).push_back(c);
    }
  } else {
    (Depends(node, x) ? f.dependent : f.constant).push_back(node);
  }
  return f;
}

// A new product of copies of the factors (1 for none, the copy itself for one).
ObjHandle ProductOfCopies(const std::vector<ObjHandle>& factors) {
  std::vector<UniqueTree> copies;
  for (ObjHandle f : factors) copies.emplace_back(Dup(f));
  return NaryOf(kObjProduct, ReleaseAll(copies));
}

ObjHandle IntegrateSum(ObjHandle sum, ObjHandle x) {
  std::vector<UniqueTree> parts;
  for (int i = 0; i < ChildCount(sum); ++i) {
    UniqueTree f(Antiderivative(GetChild(sum, i), x));
    if (!f) return kNoObj;
    parts.push_back(std::move(f));
  }
  return NaryOf(kObjSum, ReleaseAll(parts));
}

ObjHandle IntegrateNegate(ObjHandle node, ObjHandle x) {
  if (ChildCount(node) != 1) return kNoObj;
  ObjHandle f = Antiderivative(GetChild(node, 0), x);
  return f ? MakeNegate(f) : kNoObj;
}

ObjHandle IntegrateParens(ObjHandle node, ObjHandle x) {
  return ChildCount(node) == 1 ? Antiderivative(GetChild(node, 0), x) : kNoObj;
}

// c * f: the constant factors stay, the one dependent factor is integrated.
ObjHandle IntegrateProduct(ObjHandle product, ObjHandle x) {
  Factors f = SplitFactors(product, x);
  if (f.dependent.size() != 1) return kNoObj;
  ObjHandle F = Antiderivative(f.dependent[0], x);
  if (!F) return kNoObj;
  return f.constant.empty() ? F : Times(ProductOfCopies(f.constant), F);
}

// The antiderivative of 1/d.
ObjHandle ReciprocalAntiderivative(ObjHandle d, ObjHandle x) {
  ExactNum e;
  if (TypeOf(d) == kObjPower && ChildCount(d) == 2 && NumberValue(GetChild(d, 1), &e))
    return PowerAntiderivative(GetChild(d, 0), -e, x);
  if (TypeOf(d) == kObjSqrt && ChildCount(d) == 1)
    return PowerAntiderivative(GetChild(d, 0), -ExactNum::Rational(1, 2), x);
  return PowerAntiderivative(d, ExactNum::Integer(-1), x);
}

// x^k (k a positive integer, k = 1 for x itself), else 0.
int MonomialDegree(ObjHandle d, ObjHandle x) {
  if (IsEqual(d, x)) return 1;
  ExactNum k;
  std::int32_t n = 0;
  if (TypeOf(d) == kObjPower && ChildCount(d) == 2 && IsEqual(GetChild(d, 0), x) &&
      NumberValue(GetChild(d, 1), &k) && k.FitsInt32(&n) && n > 0 && n <= 64)
    return n;
  return 0;
}

// p(x) / x^k for a polynomial p: term by term.
ObjHandle LaurentAntiderivative(ObjHandle p, int k, ObjHandle x) {
  std::vector<ObjHandle> c;
  if (!PolyCoeffs(p, x, 64, &c)) return kNoObj;
  ObjHandle sum = MakeNary(kObjSum, 0);
  int at = 0;
  for (std::size_t i = 0; i < c.size(); ++i) {
    if (!c[i]) continue;
    ObjHandle term = PowerAntiderivative(x, ExactNum::Integer(static_cast<int>(i) - k), x);
    InsertChild(sum, at++, Times(c[i], term));
    c[i] = kNoObj;
  }
  if (at == 0) InsertChild(sum, at++, Int(0));
  return sum;
}

ObjHandle IntegrateQuotient(ObjHandle q, ObjHandle x) {
  if (ChildCount(q) != 2) return kNoObj;
  ObjHandle n = GetChild(q, 0), d = GetChild(q, 1);
  if (!Depends(d, x)) {
    ObjHandle F = Antiderivative(n, x);
    return F ? Over(F, Dup(d)) : kNoObj;
  }
  Factors nf = SplitFactors(n, x), df = SplitFactors(d, x);
  if (df.dependent.size() != 1) return kNoObj;
  ObjHandle F;
  if (nf.dependent.empty()) {
    F = ReciprocalAntiderivative(df.dependent[0], x);
  } else if (int k = MonomialDegree(df.dependent[0], x)) {
    ObjHandle p = ProductOfCopies(nf.dependent);
    F = LaurentAntiderivative(p, k, x);
    DisposeObj(p);
  }
  if (!F) return kNoObj;
  return Over(Times(ProductOfCopies(nf.constant), F), ProductOfCopies(df.constant));
}

ObjHandle IntegratePower(ObjHandle power, ObjHandle x) {
  if (ChildCount(power) != 2) return kNoObj;
  ObjHandle base = GetChild(power, 0), exponent = GetChild(power, 1);
  ExactNum e;
  if (NumberValue(exponent, &e)) return PowerAntiderivative(base, e, x);
  ObjHandle a;
  // u^n for a linear u and an exponent free of x: u^(n + 1)/((n + 1) a) when n is not -1,
  // ln|u| / a when it is.
  if (!Depends(exponent, x) && LinearSlope(base, x, &a)) {
    ObjHandle n1 = MakeSum(Dup(exponent), Int(1));
    ObjHandle general = Over(MakePower(Dup(base), Dup(n1)), Times(n1, Dup(a)));
    ObjHandle logCase = Over(LnAbs(Dup(base)), a);
    return MakeCases2(general, MakeBinary(kObjNotEqual, Dup(exponent), MakeMinusOne()), logCase,
                      MakeBinary(kObjEqual, Dup(exponent), MakeMinusOne()));
  }
  if (Depends(base, x) || !LinearSlope(exponent, x, &a)) return kNoObj;
  // c^u = e^(u ln c): c^u / (a ln c); e^u / a.
  if (BuiltinCodeOf(base) == kBuiltinE) return Over(Dup(power), a);
  return Over(Dup(power), Times(a, Call(kLn, Dup(base))));
}

ObjHandle IntegrateSqrt(ObjHandle node, ObjHandle x) {
  if (ChildCount(node) != 1) return kNoObj;
  return PowerAntiderivative(GetChild(node, 0), ExactNum::Rational(1, 2), x);
}

// The n-th root of a linear u, for every real u: n/((n + 1) a) * u * root(u, n).
ObjHandle IntegrateRoot(ObjHandle node, ObjHandle x) {
  ExactNum n;
  std::int32_t k = 0;
  ObjHandle a;
  if (ChildCount(node) != 2 || !NumberValue(GetChild(node, 1), &n) || !n.FitsInt32(&k) || k < 2 ||
      !LinearSlope(GetChild(node, 0), x, &a))
    return kNoObj;
  ObjHandle coef = Over(Frac(k, k + 1), a);
  return Times(coef, Times(Dup(GetChild(node, 0)), Dup(node)));
}

ObjHandle IntegrateApply(ObjHandle node, ObjHandle x) {
  if (ChildCount(node) != 2) return kNoObj;
  int code = BuiltinCodeOf(GetChild(node, 0));
  ObjHandle a;
  if (code <= 0 || !LinearSlope(GetChild(node, 1), x, &a)) return kNoObj;
  return FunctionAntiderivative(code, GetChild(node, 0), GetChild(node, 1), a, x);
}

constinit ObjTypeTable<IntegrateFn> gIntegrateTable{
    UnIntegrate,
    {{kObjSum, IntegrateSum}, {kObjNegate, IntegrateNegate}, {kObjParens, IntegrateParens},
     {kObjProduct, IntegrateProduct}, {kObjQuotient, IntegrateQuotient},
     {kObjPower, IntegratePower}, {kObjSqrt, IntegrateSqrt}, {kObjRoot, IntegrateRoot},
     {kObjApply, IntegrateApply}}};

}  // namespace

ObjHandle Antiderivative(ObjHandle f, ObjHandle x) {
  if (!f) return kNoObj;
  if (!Depends(f, x)) return Times(Dup(f), Dup(x));
  if (IsEqual(f, x)) return Over(MakePower(Dup(x), Int(2)), Int(2));
  char t = TypeOf(f);
  if (t == kObjSum || t == kObjProduct || t == kObjNegate)
    if (ObjHandle p = PolynomialAntiderivative(f, x)) return p;
  return gIntegrateTable[t](f, x);
}

ObjHandle PolynomialAntiderivative(ObjHandle f, ObjHandle x) {
  std::vector<ObjHandle> c;
  if (!PolyCoeffs(f, x, 64, &c)) return kNoObj;
  ObjHandle sum = MakeNary(kObjSum, 0);
  int at = 0;
  for (std::size_t k = 0; k < c.size(); ++k) {
    if (!c[k]) continue;
    int n = static_cast<int>(k) + 1;
    ObjHandle xn = n == 1 ? Dup(x) : MakePower(Dup(x), Int(n));
    InsertChild(sum, at++, Times(c[k], Over(xn, Int(n))));
    c[k] = kNoObj;
  }
  if (at == 0) InsertChild(sum, at++, Int(0));
  return sum;
}

ObjHandle PowerAntiderivative(ObjHandle base, const ExactNum& e, ObjHandle x) {
  if (e.IsZero()) return Dup(x);
  ObjHandle a;
  if (LinearSlope(base, x, &a)) {
    if (e.IsMinusOne()) return Over(LnAbs(Dup(base)), a);
    ExactNum n = e + ExactNum::Integer(1);
    return Over(MakePower(Dup(base), Num(n)), Times(Num(n), a));
  }
  if (TypeOf(base) == kObjApply && ChildCount(base) == 2) {
    int code = BuiltinCodeOf(GetChild(base, 0));
    if (code > 0 && LinearSlope(GetChild(base, 1), x, &a))
      return FunctionPowerAntiderivative(code, GetChild(base, 1), e, a, x);
  }
  if (e.IsMinusOne() || SameValue(e, -ExactNum::Rational(1, 2)))
    if (ObjHandle q = QuadraticAntiderivative(base, e, x)) return q;
  std::int32_t k = 0;
  if (e.IsInteger() && e.FitsInt32(&k) && k > 1 && k <= 16) {
    ObjHandle power = MakePower(Dup(base), Int(k));
    ObjHandle p = PolynomialAntiderivative(power, x);
    DisposeObj(power);
    return p;
  }
  return kNoObj;
}

}  // namespace integ

ObjHandle UnIntegrate(ObjHandle, ObjHandle) { return kNoObj; }

bool InstallIntegrateHandler(char type, IntegrateFn fn) {
  return integ::gIntegrateTable.Install(type, fn);
}

ObjHandle AntiderivativeOf(ObjHandle integrand, ObjHandle variable) {
  ObjHandle f = integ::Antiderivative(integrand, variable);
  if (!f) return kNoObj;
  // A replay asks for no declaration: a result that needs one is no result.
  f = ResolvePlaceholders(f, MayAskForDeclarations());
  if (HoldsPlaceholder(f)) {
    DisposeObj(f);
    return kNoObj;
  }
  return f;
}

}  // namespace calvora
