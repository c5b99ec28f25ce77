// Sums of fractions in one variable over one denominator: 1/(x+1) + 1/(x-1) becomes
// 2 x/(x^2 - 1), and x/(x+1) + 1/(x+1) becomes 1. Terms over one and the same denominator
// (as Expand splits a quotient) are put together only where a factor then cancels. Only sums of at least two terms whose
// denominators hold the variable are put together, and only where every term is a
// polynomial or a quotient of polynomials with exact coefficients: the denominator is the
// least common multiple of the denominators, and the common factors of the numerator and
// denominator cancel.
#include <vector>

#include "algebra/engine/polynomials/polynomial.h"
#include "algebra/engine/polynomials/polynomial_tree.h"
#include "algebra/engine/simplifier/simp.h"
#include "algebra/engine/simplifier/simp_internal.h"
#include "core/nodes/constructors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/unique_tree.h"

namespace calvora {
namespace {

constexpr int kMaxFractionDegree = 20;

struct Fraction {
  QPoly num, den;
};

bool AsFraction(ObjHandle term, ObjHandle variable, Fraction* f) {
  bool negated = TypeOf(term) == kObjNegate && ChildCount(term) == 1;
  if (negated) term = GetChild(term, 0);
  bool quotient = TypeOf(term) == kObjQuotient && ChildCount(term) == 2;
  if (!TreeToQPoly(quotient ? GetChild(term, 0) : term, variable, kMaxFractionDegree, &f->num)) return false;
  f->den = QPoly::Constant(ExactNum::Integer(1));
  if (quotient && !TreeToQPoly(GetChild(term, 1), variable, kMaxFractionDegree, &f->den)) return false;
  if (f->den.IsZero()) return false;
  if (negated) f->num = -f->num;
  return true;
}

// lcm(a, b), monic.
QPoly Lcm(const QPoly& a, const QPoly& b) {
  QPoly q, r;
  DivMod(a * b, Gcd(a, b), &q, &r);
  return q.Monic();
}

}  // namespace

ObjHandle CombineFractions(ObjHandle sum) {
  if (TypeOf(sum) != kObjSum || ChildCount(sum) < 2) return kNoObj;
  std::vector<ObjHandle> variables = PolynomialVariables(sum);
  if (variables.size() != 1) return kNoObj;
  ObjHandle variable = variables[0];
  std::vector<Fraction> terms(ChildCount(sum));
  int withDenominator = 0;
  bool oneDenominator = true;  // every denominator the same (as Expand leaves a quotient)
  QPoly first;
  QPoly common = QPoly::Constant(ExactNum::Integer(1));
  for (int i = 0; i < ChildCount(sum); ++i) {
    if (!AsFraction(GetChild(sum, i), variable, &terms[i])) return kNoObj;
    if (terms[i].den.Degree() < 1) continue;
    ++withDenominator;
    if (first.IsZero()) first = terms[i].den.Monic();
    else if (!(first == terms[i].den.Monic())) oneDenominator = false;
    common = Lcm(common, terms[i].den);
  }
  if (withDenominator < 2) return kNoObj;
  QPoly num;
  for (const Fraction& f : terms) {
    QPoly cofactor, r;
    DivMod(common, f.den, &cofactor, &r);
    num = num + f.num * cofactor;
  }
  QPoly g = Gcd(num, common);
  bool cancels = num.IsZero() || g.Degree() > 0;
  if (oneDenominator && !cancels) return kNoObj;
  if (!num.IsZero() && g.Degree() > 0) {
    QPoly q, r;
    DivMod(num, g, &q, &r);
    num = q;
    DivMod(common, g, &q, &r);
    common = q;
  }
  // A constant denominator left after cancelling divides the coefficients.
  if (common.Degree() < 1) {
    QPoly scaled = num.Scaled(ExactNum::Integer(1) / common.Coeff(0));
    return SimpNode(UniqueTree(QPolyToTree(scaled, variable))).release();
  }
  return SimpNode(UniqueTree(MakeQuotient(QPolyToTree(num, variable), QPolyToTree(common, variable)))).release();
}

}  // namespace calvora
