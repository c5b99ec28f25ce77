// Antiderivatives of 1/q and 1/sqrt(q) for a quadratic q: the forms 1 + u^2, 1 - u^2 and
// u^2 + 1 of a linear u (any coefficients), and c2 x^2 + c1 x + c0 with number coefficients,
// by the sign of c2 and of the discriminant c1^2 - 4 c0 c2. Apart, for what the integral
// table leaves: 1/q with parameter coefficients in its arctangent form.
#include <vector>

#include "algebra/engine/calculus/integrate_internal.h"
#include "algebra/engine/simplifier/depend.h"
#include "core/nodes/constructors.h"
#include "core/knowledge/independence.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_types.h"

namespace calvora::integ {
namespace {

bool IsHalfNegative(const ExactNum& e) { return SameValue(e, -ExactNum::Rational(1, 2)); }

// q = 1 + u^2 (sign 1) or 1 - u^2 (sign -1), the operands in either order; u borrowed.
bool OnePlusSquare(ObjHandle q, ObjHandle* u, int* sign) {
  if (TypeOf(q) != kObjSum || ChildCount(q) != 2) return false;
  for (int i = 0; i < 2; ++i) {
    ExactNum one;
    if (!NumberValue(GetChild(q, i), &one) || !one.IsExact() || !one.IsOne()) continue;
    ObjHandle t = GetChild(q, 1 - i);
    *sign = 1;
    if (TypeOf(t) == kObjNegate && ChildCount(t) == 1) {
      t = GetChild(t, 0);
      *sign = -1;
    }
    ExactNum two;
    if (TypeOf(t) != kObjPower || ChildCount(t) != 2 || !NumberValue(GetChild(t, 1), &two) ||
        !SameValue(two, ExactNum::Integer(2)))
      return false;
    *u = GetChild(t, 0);
    return true;
  }
  return false;
}

ObjHandle SymbolicForm(ObjHandle q, const ExactNum& e, ObjHandle x) {
  ObjHandle u, a;
  int sign = 0;
  if (!OnePlusSquare(q, &u, &sign) || !LinearSlope(u, x, &a)) return kNoObj;
  ObjHandle F;
  if (e.IsMinusOne() && sign > 0) {
    F = Call(kArctan, Dup(u));
  } else if (e.IsMinusOne()) {
    // 1/(1 - u^2) = (ln|1 + u| - ln|1 - u|) / 2
    F = Over(Minus(LnAbs(Plus(Int(1), Dup(u))), LnAbs(Minus(Int(1), Dup(u)))), Int(2));
  } else if (sign < 0) {
    F = Call(kArcsin, Dup(u));
  } else {
    F = Call(kArcsinh, Dup(u));
  }
  return Over(F, a);
}

struct Quadratic {
  ExactNum c0, c1, c2;
};

bool NumberQuadratic(ObjHandle q, ObjHandle x, Quadratic* out) {
  std::vector<ObjHandle> c;
  if (!PolyCoeffs(q, x, 2, &c)) return false;
  bool ok = c.size() == 3;
  ExactNum* v[3] = {&out->c0, &out->c1, &out->c2};
  for (std::size_t k = 0; ok && k < 3; ++k) {
    *v[k] = ExactNum::Integer(0);
    ok = !c[k] || NumberValue(c[k], v[k]);
  }
  DisposeCoeffs(&c);
  return ok && !out->c2.IsZero();
}

ObjHandle SqrtOf(const ExactNum& v) { return MakeSqrt(Num(v)); }

// 2 c2 x + c1
ObjHandle Derivative(const Quadratic& q, ObjHandle x) {
  return Plus(Times(Num(ExactNum::Integer(2) * q.c2), Dup(x)), Num(q.c1));
}

ObjHandle Reciprocal(const Quadratic& q, ObjHandle x) {
  ExactNum disc = q.c1 * q.c1 - ExactNum::Integer(4) * q.c0 * q.c2;
  if (disc.Sign() < 0) {
    ExactNum m = -disc;
    return Times(Over(Int(2), SqrtOf(m)), Call(kArctan, Over(Derivative(q, x), SqrtOf(m))));
  }
  if (disc.Sign() > 0) {
    ObjHandle ratio = Over(Minus(Derivative(q, x), SqrtOf(disc)), Plus(Derivative(q, x), SqrtOf(disc)));
    return Times(Over(Int(1), SqrtOf(disc)), LnAbs(ratio));
  }
  return Over(Int(-2), Derivative(q, x));
}

ObjHandle ReciprocalSqrt(ObjHandle qNode, const Quadratic& q, ObjHandle x) {
  if (q.c2.Sign() > 0) {
    // ln|2 sqrt(c2) sqrt(q) + 2 c2 x + c1| / sqrt(c2)
    ObjHandle inner = Plus(Times(Times(Int(2), SqrtOf(q.c2)), MakeSqrt(Dup(qNode))), Derivative(q, x));
    return Over(LnAbs(inner), SqrtOf(q.c2));
  }
  ExactNum disc = q.c1 * q.c1 - ExactNum::Integer(4) * q.c0 * q.c2;
  if (disc.Sign() <= 0) return kNoObj;  // q is nowhere positive
  // -arcsin((2 c2 x + c1) / sqrt(disc)) / sqrt(-c2)
  ObjHandle arcsin = Call(kArcsin, Over(Derivative(q, x), SqrtOf(disc)));
  return MakeNegate(Over(arcsin, SqrtOf(-q.c2)));
}

// 1/q for q = c2 x^2 + c1 x + c0 whose coefficients are parameters (constants, or variables
// independent of x) and not all numbers: 2/s arctan((2 c2 x + c1)/s) with s = sqrt(4 c2 c0 -
// c1^2), whose derivative is 1/q wherever s is not zero. A q without c0 has no such form.
ObjHandle ParameterReciprocalOf(ObjHandle q, ObjHandle x) {
  std::vector<ObjHandle> c;
  if (!PolyCoeffs(q, x, 2, &c)) return kNoObj;
  bool ok = c.size() == 3 && c[0] && c[2];
  bool allNumbers = true;
  for (ObjHandle k : c) {
    ExactNum v;
    if (k && !NumberValue(k, &v)) allNumbers = false;
    if (k && !IsConstantFor(k, x)) ok = false;
  }
  ObjHandle F = kNoObj;
  if (ok && !allNumbers) {
    ObjHandle c1 = c[1] ? Dup(c[1]) : Int(0);
    ObjHandle disc = Minus(Times(Times(Int(4), Dup(c[2])), Dup(c[0])), MakePower(Dup(c1), Int(2)));
    ObjHandle s = MakeSqrt(disc);
    ObjHandle u = Plus(Times(Times(Int(2), Dup(c[2])), Dup(x)), c1);
    F = Times(Over(Int(2), Dup(s)), Call(kArctan, Over(u, s)));
  }
  DisposeCoeffs(&c);
  return F;
}

}  // namespace

ObjHandle ParameterReciprocal(ObjHandle integrand, ObjHandle x) {
  ExactNum v;
  ObjHandle q = kNoObj;
  if (TypeOf(integrand) == kObjQuotient && ChildCount(integrand) == 2 &&
      NumberValue(GetChild(integrand, 0), &v) && v.IsExact() && v.IsOne())
    q = GetChild(integrand, 1);
  if (TypeOf(integrand) == kObjPower && ChildCount(integrand) == 2 &&
      NumberValue(GetChild(integrand, 1), &v) && v.IsExact() && v.IsMinusOne())
    q = GetChild(integrand, 0);
  return q ? ParameterReciprocalOf(q, x) : kNoObj;
}

ObjHandle QuadraticAntiderivative(ObjHandle q, const ExactNum& e, ObjHandle x) {
  if (!e.IsMinusOne() && !IsHalfNegative(e)) return kNoObj;
  if (ObjHandle F = SymbolicForm(q, e, x)) return F;
  Quadratic c;
  if (!NumberQuadratic(q, x, &c)) return kNoObj;
  return e.IsMinusOne() ? Reciprocal(c, x) : ReciprocalSqrt(q, c, x);
}

}  // namespace calvora::integ
