// A quotient of polynomials loses the factors its numerator and denominator share: their
// greatest common divisor, through FLINT, divides both.
#include "algebra/engine/multipoly/poly_tree.h"
#include "algebra/engine/simplifier/simp.h"
#include "algebra/engine/simplifier/simp_internal.h"
#include "core/nodes/constructors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_types.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/unique_tree.h"

namespace calvora {
namespace {

// A sum, or a product or power with a sum among its factors or as its base: a polynomial
// factor the collector does not cancel (2(x^2 + 2x + 1) over (x + 1)^2).
bool HoldsSumFactor(ObjHandle e) {
  switch (TypeOf(e)) {
    case kObjSum:
      return true;
    case kObjPower:
      return ChildCount(e) == 2 && HoldsSumFactor(GetChild(e, 0));
    case kObjProduct:
    case kObjNegate:
      for (int i = 0; i < ChildCount(e); ++i)
        if (HoldsSumFactor(GetChild(e, i))) return true;
      return false;
    default:
      return false;
  }
}

}  // namespace

ObjHandle CancelCommonFactors(ObjHandle node) {
  if (TypeOf(node) != kObjQuotient || ChildCount(node) != 2) return node;
  ObjHandle num = GetChild(node, 0), den = GetChild(node, 1);
  // Factors that are not sums were cancelled by the collector already.
  if (!HoldsSumFactor(num) && !HoldsSumFactor(den)) return node;
  PolyReader reader;
  if (!reader.Collect(num) || !reader.Collect(den)) return node;
  RationalPoly p = reader.ToPoly(num), q = reader.ToPoly(den);
  if (q.IsZero()) return node;
  RationalPoly g(reader.Ring());
  if (!PolyGcd(p, q, &g) || g.TotalDegree() <= 0) return node;
  if (!p.DivideExactly(g) || !q.DivideExactly(g)) return node;
  ObjHandle result = MakeQuotient(reader.ToTree(p), reader.ToTree(q));
  DisposeObj(node);
  return SimpNode(UniqueTree(result)).release();
}

}  // namespace calvora
