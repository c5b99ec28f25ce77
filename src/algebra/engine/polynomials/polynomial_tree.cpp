#include "algebra/engine/polynomials/polynomial_tree.h"

#include <utility>
#include <vector>

#include <algorithm>

#include "algebra/engine/numbers/number_form.h"
#include "algebra/engine/numbers/order.h"
#include "algebra/engine/simplifier/depend.h"
#include "algebra/record/switches.h"
#include "core/nodes/constructors.h"
#include "core/nodes/equality.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/obj_types.h"

namespace calvora {

bool TreeToQPoly(ObjHandle expression, ObjHandle variable, int maxDegree, QPoly* out) {
  std::vector<ObjHandle> c;
  SwitchScope simplify(AutoSimplifyFlag(), 1);
  if (!PolyCoeffs(expression, variable, maxDegree, &c)) return false;
  std::vector<ExactNum> values;
  bool ok = true;
  for (ObjHandle node : c) {
    ExactNum v;
    ok = ok && NumFromNode(node, &v) && v.IsExact();
    values.push_back(v);
  }
  DisposeCoeffs(&c);
  if (ok) *out = QPoly(std::move(values));
  return ok;
}

ObjHandle PowerTree(ObjHandle variable, int k) {
  if (k == 0) return MakeOne();
  if (k == 1) return DupObj(variable);
  return MakePower(DupObj(variable), MakeInteger(k));
}

ObjHandle TermTree(const ExactNum& c, ObjHandle variable, int k) {
  ExactNum m = c.Abs();
  ObjHandle term;
  if (k == 0) {
    term = MakeNumNode(m);
  } else {
    ObjHandle top = PowerTree(variable, k);
    if (!m.Num().is_zero() && m.Num() != 1) top = MakeProduct(MakeNumNode(ExactNum::Integer(m.Num())), top);
    term = m.Den() == 1 ? top : MakeQuotient(top, MakeNumNode(ExactNum::Integer(m.Den())));
  }
  return c.IsNegative() ? MakeNegate(term) : term;
}

ObjHandle QPolyToTree(const QPoly& p, ObjHandle variable) {
  std::vector<ObjHandle> terms;
  for (int k = p.Degree(); k >= 0; --k)
    if (!p.Coeff(k).IsZero()) terms.push_back(TermTree(p.Coeff(k), variable, k));
  return NaryOf(kObjSum, std::move(terms));
}

std::vector<ObjHandle> PolynomialVariables(ObjHandle expression) {
  std::vector<ObjHandle> found;
  CollectVariables(expression, &found);
  std::stable_sort(found.begin(), found.end(), [](ObjHandle a, ObjHandle b) { return OrderLess(a, b); });
  return found;
}

ObjHandle VariableOfDegree(ObjHandle expression, int degree) {
  for (ObjHandle v : PolynomialVariables(expression)) {
    std::vector<ObjHandle> c;
    SwitchScope simplify(AutoSimplifyFlag(), 1);
    bool ok = PolyCoeffs(expression, v, degree, &c) && static_cast<int>(c.size()) == degree + 1;
    DisposeCoeffs(&c);
    if (ok) return v;
  }
  return kNoObj;
}

}  // namespace calvora
